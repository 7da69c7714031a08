#pragma once

#include <type_traits>

namespace Engine::Detail {

// GCC 12 destroys a closure object built inside a co_await expression twice when its captures
// need destruction (a shared_ptr captured by copy is released twice: a use after free, whether the
// wait resumes or its coroutine is destroyed while it waits). The same release destroys an
// aggregate temporary of the operand twice, which is why the waits have constructors. No awaitable
// design can reach the closure itself, so predicates that own something must be named first; a
// named one is only copied. Captures by reference, `this`, and plain values are safe as they are.

/// A predicate of type F may be handed to a wait as it is.
template <class F>
inline constexpr bool kIsSafeWaitPredicate =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

/// Refuses, at compile time, a temporary predicate that owns captures.
template <class F>
constexpr void CheckWaitPredicate() {
    static_assert(kIsSafeWaitPredicate<F>,
                  "a temporary wait predicate must not own captures (shared_ptr, string, function...): "
                  "GCC 12 destroys such a temporary twice inside co_await. Name it first: "
                  "`auto done = [p] { return p->IsDone(); }; co_await WaitUntil{done};`");
}

}  // namespace Engine::Detail
