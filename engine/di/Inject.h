#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Engine {

class DiContainer;

/// The interfaces a type is bound under by BindInterfacesTo / BindInterfacesAndSelfTo:
/// `using Interfaces = Engine::Interfaces<IController_Level, Engine::IDisposable>;`
template <class... I>
struct Interfaces {};

/// The constructor parameters the container passes to a plain object it builds, as the
/// constructor takes them: `using Dependencies = Engine::Dependencies<IProvider_Stages&, IProvider_Npc&>;`
/// Supported parameter kinds: `T&`, `T*`, `std::vector<T*>` (every binding of T),
/// `Named<T, "id">` and `DiContainer&`.
template <class... A>
struct Dependencies {};

/// A compile-time text, so ids can be written into types: `Named<Transform, "ShowParent">`.
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

/// A dependency bound with an id. Converts to the reference it holds.
template <class T, FixedString Id>
struct Named {
    static constexpr std::string_view kId = Id.View();
    T& value;
    operator T&() const { return value; }
    T* operator->() const { return &value; }
};

/// Scene objects receive their services through a construct method. Implement this by
/// forwarding to it: `void InjectDependencies(DiContainer& c) override { c.Call(*this, &Self::Construct); }`
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(DiContainer& container) = 0;
};

}  // namespace Engine
