#pragma once

namespace Framework {

/// Raised when a second manager of a class is created while one is cached.
[[noreturn]] void ThrowDuplicatedManager();

}  // namespace Framework
