#pragma once
#include <cstdint>

#include "engine/core/Runtime.h"

namespace Framework {

/// A singleton's "the application is quitting" mark: set by its quit hook, it holds until the next
/// runtime starts (runs its first frame), so a later runtime of the same process can create the
/// singleton again.
class QuitFlag {
public:
    void Set() {
        _set = true;
        _startCount = Engine::Runtime::StartCount();
    }
    bool IsSet() const { return _set && _startCount == Engine::Runtime::StartCount(); }

private:
    bool _set = false;
    std::uint64_t _startCount = 0;
};

}  // namespace Framework
