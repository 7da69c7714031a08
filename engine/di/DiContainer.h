#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Inject.h"
#include "engine/reactive/IDisposable.h"

namespace Engine {

class Installer;
template <class T>
class Binding;

/// A binding that cannot be resolved or built: no binding, several where one was asked for,
/// a dependency cycle, or a failing source. The message names the type (and the id).
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The readable name of a type, e.g. "Vorn::Controllers::Controller_Game".
std::string DemangledTypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

/// Dependency injection: installers add bindings, Build makes the eager instances (each after
/// the instances it depends on) and injects the scene's objects; the container owns every plain
/// object it builds and disposes the disposable ones when it ends. Main thread only.
///
///   container.BindInterfacesTo<Controller_Arcade_Levels>().AsSingle().NonLazy();
///   container.Bind<Transform>().WithId("ShowParent").FromInstance(showParent);
///   container.Install(installer);  container.Build();
class DiContainer {
public:
    /// Lookups that find nothing here go on to `parent` (e.g. the process-wide container).
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // bindings
    /// T under its own type.
    template <class T>
    Binding<T> Bind();
    /// T under each type of its `Interfaces` list, not under T.
    template <class T>
    Binding<T> BindInterfacesTo();
    /// T under its `Interfaces` and under T.
    template <class T>
    Binding<T> BindInterfacesAndSelfTo();

    /// Calls the installer's InstallBindings with this container.
    void Install(Installer& installer);
    /// Builds every eager binding, in binding order, each dependency first; then injects the
    /// scene's injectable components not injected yet (inactive objects included).
    /// Throws DiError; the container is then unusable.
    void Build();
    bool IsBuilt() const { return _isBuilt; }

    // resolution
    /// The one binding of T (with `id`), built on first use. Throws DiError naming T when there
    /// is none here or in the parent, or when there are several.
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(ResolveOne(typeid(T), id));
    }
    /// Null instead of the missing-binding error.
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(TryResolveOne(typeid(T), id));
    }
    /// Every binding of T, here then in the parent, in binding order.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {}) {
        std::vector<T*> out;
        for (void* p : ResolveEvery(typeid(T), id)) out.push_back(static_cast<T*>(p));
        return out;
    }
    bool HasBinding(const std::type_info& type, std::string_view id = {}) const;

    // injection
    /// Calls `method` on `target` with each parameter resolved (see Dependencies for the kinds).
    template <class T, class R, class... A>
    R Call(T& target, R (T::*method)(A...)) {
        // A braced list resolves the parameters left to right, so they are built in that order.
        std::tuple<decltype(Argument<A>())...> args{Argument<A>()...};
        return std::apply([&](auto&&... a) -> R { return (target.*method)(std::forward<decltype(a)>(a)...); },
                          std::move(args));
    }
    /// Injects an object once; later calls do nothing.
    void Inject(IInjectable& target);
    /// Injects every injectable component of the object and its children, inactive ones included.
    void InjectSceneObject(SceneObject& object);
    /// A copy of `original` under `parent` with its components injected.
    SceneObject& InstantiatePrefab(const SceneObject& original, Transform* parent = nullptr);

    // end
    /// Disposes the disposable instances (reverse order of creation), then frees what it built.
    /// Idempotent; the destructor calls it.
    void Dispose();

    /// One binding's state. Public for Binding<T>; not for game code.
    struct BindingData;

private:
    template <class T>
    friend class Binding;

    template <class T, bool AsSelf, bool AsInterfaces>
    BindingData& AddBinding();
    template <class T, class I>
    void AddContract(BindingData& data);
    template <class T, class... I>
    void AddContracts(BindingData& data, Interfaces<I...>*) {
        (AddContract<T, I>(data), ...);
    }

    template <class A>
    decltype(auto) Argument();
    template <class T, class... A>
    T* ConstructWith(Dependencies<A...>*) {
        std::tuple<decltype(Argument<A>())...> args{Argument<A>()...};
        return std::apply([](auto&&... a) { return new T(std::forward<decltype(a)>(a)...); }, std::move(args));
    }
    template <class T>
    static void* CreatePlain(DiContainer& c);

    // The type's name is spelt out only for an error message.
    void* ResolveOne(const std::type_info& type, std::string_view id);
    void* TryResolveOne(const std::type_info& type, std::string_view id);
    std::vector<void*> ResolveEvery(std::type_index type, std::string_view id);
    void* InstanceFor(BindingData& binding, std::type_index contract);
    std::vector<BindingData*> Find(std::type_index type, std::string_view id) const;
    /// Takes ownership of a built object; freed after disposal, last built first.
    void Own(std::shared_ptr<void> object) { _owned.push_back(std::move(object)); }
    std::string BuildChain() const;
    void InjectScene();

    DiContainer* _parent;
    std::vector<std::unique_ptr<BindingData>> _bindings;
    std::vector<BindingData*> _building;                   // the resolution in progress, for cycle messages
    std::vector<std::pair<BindingData*, void*>> _created;  // in order of creation
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<const IInjectable*> _injected;
    bool _isBuilt = false;
    bool _isDisposed = false;
};

struct DiContainer::BindingData {
    struct Contract {
        std::type_index type;
        std::string name;
        std::function<void*(void*)> upcast;  // concrete pointer → contract pointer
    };
    enum class Scope { Transient, Single };

    std::string concreteName;
    std::vector<Contract> contracts;
    std::string id;
    Scope scope = Scope::Transient;
    bool isEager = false;
    bool isOwnedInstance = false;
    std::function<void*(DiContainer&)> create;        // returns the concrete object
    std::function<void(DiContainer&, void*)> inject;  // construct-method injection, when the type has one
    std::function<IDisposable*(void*)> disposable;    // set when bound under IDisposable
    void* instance = nullptr;
};

/// Fluent set-up of one binding; every call returns the binding again.
template <class T>
class Binding {
public:
    Binding(DiContainer& container, DiContainer::BindingData& data) : _container(container), _data(data) {}

    // sources (default: a new plain object built with constructor injection)
    /// The object itself (an asset or a scene object); the caller keeps it alive.
    Binding& FromInstance(T& instance) {
        T* p = &instance;
        _data.create = [p](DiContainer&) -> void* { return p; };
        _data.scope = DiContainer::BindingData::Scope::Single;
        return *this;
    }
    Binding& FromNew() {
        _data.create = &DiContainer::CreatePlain<T>;
        return *this;
    }
    /// Built by `factory`; the container takes ownership of what it returns.
    Binding& FromMethod(std::function<std::unique_ptr<T>(DiContainer&)> factory) {
        _data.create = [factory](DiContainer& c) -> void* {
            std::shared_ptr<T> made(factory(c));
            if (!made) throw DiError("The factory of " + TypeName<T>() + " returned null");
            c.Own(made);
            return made.get();
        };
        return *this;
    }
    /// The one T among the scene's components, inactive objects included.
    Binding& FromComponentInHierarchy();
    /// A new T on a new root object named after the type.
    Binding& FromNewComponentOnNewGameObject();
    /// A copy of `original` made when first resolved (its components injected); its first T.
    Binding& FromComponentInNewPrefab(const SceneObject& original);

    // lookup
    Binding& WithId(std::string id) {
        _data.id = std::move(id);
        return *this;
    }

    // scope
    /// One instance for the container, shared by the binding's types.
    Binding& AsSingle() {
        _data.scope = DiContainer::BindingData::Scope::Single;
        return *this;
    }
    /// One instance for this binding (several bindings of one type each keep their own).
    Binding& AsCached() { return AsSingle(); }
    /// A new instance for every resolution.
    Binding& AsTransient() {
        _data.scope = DiContainer::BindingData::Scope::Transient;
        return *this;
    }
    /// Built by Build rather than on first use.
    Binding& NonLazy() {
        _data.isEager = true;
        return *this;
    }

private:
    DiContainer& _container;
    DiContainer::BindingData& _data;
};

// ---- templates ----

namespace DiDetail {
template <class T>
struct IsVectorOfPointers : std::false_type {};
template <class T>
struct IsVectorOfPointers<std::vector<T*>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsNamed : std::false_type {};
template <class T, FixedString Id>
struct IsNamed<Named<T, Id>> : std::true_type {
    using Element = T;
};
}  // namespace DiDetail

template <class A>
decltype(auto) DiContainer::Argument() {
    using Bare = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Bare, DiContainer>) {
        return static_cast<DiContainer&>(*this);
    } else if constexpr (DiDetail::IsNamed<Bare>::value) {
        using E = typename DiDetail::IsNamed<Bare>::Element;
        return Bare{Resolve<E>(Bare::kId)};
    } else if constexpr (DiDetail::IsVectorOfPointers<Bare>::value) {
        return ResolveAll<typename DiDetail::IsVectorOfPointers<Bare>::Element>();
    } else if constexpr (std::is_pointer_v<Bare>) {
        return &Resolve<std::remove_cv_t<std::remove_pointer_t<Bare>>>();
    } else {
        static_assert(std::is_lvalue_reference_v<A>,
                      "inject services by reference, pointer, vector of pointers or Named");
        return static_cast<A>(Resolve<Bare>());
    }
}

template <class T>
void* DiContainer::CreatePlain(DiContainer& c) {
    T* made;
    if constexpr (requires { typename T::Dependencies; }) {
        made = c.ConstructWith<T>(static_cast<typename T::Dependencies*>(nullptr));
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "a type built by the container needs a default constructor or a Dependencies list");
        made = new T();
    }
    c.Own(std::shared_ptr<T>(made));
    return made;
}

template <class T, class I>
void DiContainer::AddContract(BindingData& data) {
    static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "a type can only be bound under its own bases");
    data.contracts.push_back(
        {typeid(I), TypeName<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }});
    if constexpr (std::is_same_v<I, IDisposable>)
        data.disposable = [](void* p) -> IDisposable* { return static_cast<IDisposable*>(static_cast<T*>(p)); };
}

template <class T, bool AsSelf, bool AsInterfaces>
DiContainer::BindingData& DiContainer::AddBinding() {
    auto data = std::make_unique<BindingData>();
    data->concreteName = TypeName<T>();
    if constexpr (AsSelf) AddContract<T, T>(*data);
    if constexpr (AsInterfaces) {
        static_assert(
            requires { typename T::Interfaces; },
            "BindInterfacesTo needs `using Interfaces = Engine::Interfaces<...>;` in the type");
        AddContracts<T>(*data, static_cast<typename T::Interfaces*>(nullptr));
    }
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (requires { typename T::Dependencies; } || std::is_default_constructible_v<T>)
            data->create = &DiContainer::CreatePlain<T>;
    }
    if constexpr (std::is_base_of_v<IInjectable, T>)
        data->inject = [](DiContainer& c, void* p) { c.Inject(*static_cast<IInjectable*>(static_cast<T*>(p))); };
    _bindings.push_back(std::move(data));
    return *_bindings.back();
}

template <class T>
Binding<T> DiContainer::Bind() {
    return Binding<T>(*this, AddBinding<T, true, false>());
}
template <class T>
Binding<T> DiContainer::BindInterfacesTo() {
    return Binding<T>(*this, AddBinding<T, false, true>());
}
template <class T>
Binding<T> DiContainer::BindInterfacesAndSelfTo() {
    return Binding<T>(*this, AddBinding<T, true, true>());
}

template <class T>
Binding<T>& Binding<T>::FromComponentInHierarchy() {
    static_assert(std::is_base_of_v<Component, T>, "FromComponentInHierarchy needs a component type");
    _data.create = [](DiContainer&) -> void* {
        for (const auto& root : Runtime::Current().Roots())
            if (T* found = root->template GetComponentInChildren<T>(true)) return found;
        throw DiError("No component '" + TypeName<T>() + "' in the scene (inactive objects included)");
    };
    return *this;
}

template <class T>
Binding<T>& Binding<T>::FromNewComponentOnNewGameObject() {
    static_assert(std::is_base_of_v<Component, T>, "FromNewComponentOnNewGameObject needs a component type");
    _data.create = [](DiContainer&) -> void* {
        std::string name = TypeName<T>();
        if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
        return &SceneObject::Create(name).template AddComponent<T>();
    };
    return *this;
}

template <class T>
Binding<T>& Binding<T>::FromComponentInNewPrefab(const SceneObject& original) {
    static_assert(std::is_base_of_v<Component, T>, "FromComponentInNewPrefab needs a component type");
    Handle<SceneObject> source(&original);
    _data.create = [source](DiContainer& c) -> void* {
        const SceneObject* from = source.Get();
        if (!from) throw DiError("The template of '" + TypeName<T>() + "' was destroyed");
        SceneObject& copy = c.InstantiatePrefab(*from);
        if (T* found = copy.template GetComponentInChildren<T>(true)) return found;
        throw DiError("The template '" + from->Name() + "' has no component '" + TypeName<T>() + "'");
    };
    return *this;
}

}  // namespace Engine
