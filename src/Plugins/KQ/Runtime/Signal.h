#pragma once
#include <utility>

namespace KQ {

/// A signal of the bus. `Signal<>` is the base of every signal and carries nothing;
/// `Signal<T>` carries one value.
template <class T = void>
class Signal;

template <>
class Signal<void> {
public:
    virtual ~Signal() = default;
};

template <class T>
class Signal : public Signal<void> {
public:
    explicit Signal(T value_) : value(std::move(value_)) {}
    T value;
};

}  // namespace KQ
