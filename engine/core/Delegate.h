#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callable with identity. Two delegates compare equal when they bind the same member function to
/// the same object, or the same free function; a delegate made from a lambda equals only its copies.
/// A delegate bound to an engine object reads as dead (and is skipped by events) once it is destroyed.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    /// A free or static function; identity is the function.
    Delegate(R (*function)(Args...)) : _call(function) {  // NOLINT: implicit, as callers pass function names
        std::memcpy(_method.data(), &function, sizeof(function));
    }

    /// A lambda or other callable; identity is this delegate and its copies.
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                       !std::is_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F&& callable)  // NOLINT: implicit so lambdas convert
        : _call(std::forward<F>(callable)), _target(NextLambdaId()) {}

    /// `target.*method`; the target is not owned and must outlive the delegate unless it is an
    /// engine object, in which case the delegate goes dead with it.
    template <class T, class M>
    static Delegate Bind(T* target, M method) {
        Delegate d;
        d._call = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        d._target = reinterpret_cast<std::uintptr_t>(target);
        static_assert(sizeof(M) <= sizeof(d._method), "member pointer too large");
        std::memcpy(d._method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) {
            d._alive = Handle<Object>(target);
            d._tracksObject = true;
        }
        return d;
    }

    /// False for an empty delegate or one whose engine-object target was destroyed.
    bool IsAlive() const { return _call && (!_tracksObject || _alive.IsAlive()); }
    explicit operator bool() const { return static_cast<bool>(_call); }

    /// Calls the target. Calling a dead delegate is a contract violation and throws bad_function_call.
    R operator()(Args... args) const {
        if (!IsAlive()) throw std::bad_function_call();
        return _call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return static_cast<bool>(a._call) == static_cast<bool>(b._call) && a._target == b._target &&
               a._method == b._method;
    }

private:
    static std::uintptr_t NextLambdaId() {
        // Odd numbers never collide with object addresses, which are aligned.
        static std::atomic<std::uintptr_t> next{1};
        return next.fetch_add(2);
    }

    std::function<R(Args...)> _call;
    std::uintptr_t _target = 0;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    Handle<Object> _alive;
    bool _tracksObject = false;
};

}  // namespace Engine
