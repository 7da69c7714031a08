// Compiled by the UnsafeWait tests only, never linked: FORM picks one use of a wait.
// 0 is the safe spelling of each and must compile; every other form must be refused with the
// message of engine/core/WaitPredicate.h.
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Tasks.h"

namespace {

struct Operation {
    bool IsDone() const { return true; }
};

Engine::Routine InRoutine(std::shared_ptr<Operation> op) {
#if FORM == 0
    auto done = [op] { return op->IsDone(); };
    co_await Engine::WaitUntil{done};
    co_await Engine::WaitWhile{[&op] { return !op->IsDone(); }};
    std::function<bool()> named = [op] { return op->IsDone(); };
    co_await Engine::WaitUntil{named};
    const std::function<bool()> constant = named;
    co_await Engine::WaitWhile{constant};
#elif FORM == 1
    co_await Engine::WaitUntil{[op] { return op->IsDone(); }};
#elif FORM == 2
    co_await Engine::WaitWhile{[op] { return !op->IsDone(); }};
#elif FORM == 4
    co_await Engine::WaitUntil{std::function<bool()>([op] { return op->IsDone(); })};
#elif FORM == 5
    co_await Engine::WaitWhile{std::function<bool()>([op] { return !op->IsDone(); })};
#endif
}

Engine::Task<> InTask(std::shared_ptr<Operation> op) {
#if FORM == 0
    auto done = [op] { return op->IsDone(); };
    co_await Engine::Tasks::WaitUntil(done);
    std::function<bool()> named = done;
    co_await Engine::Tasks::WaitUntil(named);
#elif FORM == 3
    co_await Engine::Tasks::WaitUntil([op] { return op->IsDone(); });
#elif FORM == 6
    co_await Engine::Tasks::WaitUntil(std::function<bool()>([op] { return op->IsDone(); }));
#endif
    co_return;
}

}  // namespace

void UseTheForms() {
    (void)InRoutine(nullptr);
    InTask(nullptr).Forget();
}
