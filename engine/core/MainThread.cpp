#include "engine/core/MainThread.h"

#include <atomic>
#include <thread>

namespace Engine {
namespace {
std::atomic<std::thread::id> gMainThread{};
}

void MainThread::MarkCurrent() { gMainThread = std::this_thread::get_id(); }

bool MainThread::IsMainThread() {
    std::thread::id none{};
    std::thread::id self = std::this_thread::get_id();
    // The first thread to ask becomes the main thread when nobody marked one.
    gMainThread.compare_exchange_strong(none, self);
    return gMainThread.load() == self;
}

}  // namespace Engine
