/*
 * Resolves bindings into instances, building them on demand and tearing them down in reverse. A
 * lookup matches type and id, then InstanceFor reuses or creates the object; creation can resolve
 * further dependencies through the same path, so the build stack tracks the nesting. Finished
 * instances are recorded in creation order, which Dispose walks backwards. Bindings have to be
 * added before anything that needs them is resolved.
 */
#include "engine/di/DiContainer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/di/Installer.h"

namespace Engine {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer is freed, and the raw name stands in when demangling
    // fails.
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

namespace {
std::string Describe(const std::string& name, std::string_view id) {
    return id.empty() ? "'" + name + "'" : "'" + name + "' with id \"" + std::string(id) + "\"";
}
}  // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

DiContainer::~DiContainer() { Dispose(); }

void DiContainer::Install(Installer& installer) {
    // Set before the call because Container() dereferences this pointer.
    installer._container = this;
    installer.InstallBindings();
}

void DiContainer::Build() {
    if (_isBuilt) return;
    // Set before any work, so a nested or repeated Build returns at once.
    _isBuilt = true;
    // Indexed rather than iterated, so bindings added while an instance is being built don't
    // invalidate the loop, and eager ones among them are built too. The BindingData objects stay
    // put because the vector holds pointers to them.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        BindingData& binding = *_bindings[i];
        if (binding.isEager && !binding.contracts.empty()) InstanceFor(binding, binding.contracts.front().type);
    }
    InjectScene();
}

bool DiContainer::HasBinding(const std::type_info& type, std::string_view id) const {
    if (!Find(type, id).empty()) return true;
    return _parent && _parent->HasBinding(type, id);
}

std::vector<DiContainer::BindingData*> DiContainer::Find(std::type_index type, std::string_view id) const {
    std::vector<BindingData*> found;
    for (const auto& binding : _bindings) {
        if (binding->id != id) continue;
        for (const auto& contract : binding->contracts)
            if (contract.type == type) {
                found.push_back(binding.get());
                // One match is enough: a binding that lists the type twice still counts once.
                break;
            }
    }
    return found;
}

void* DiContainer::TryResolveOne(const std::type_info& type, std::string_view id) {
    // A lookup runs every frame in places; it finds the one binding without building a list.
    const std::type_index index(type);
    BindingData* first = nullptr;
    for (const auto& binding : _bindings) {
        if (binding->id != id) continue;
        for (const auto& contract : binding->contracts)
            if (contract.type == index) {
                if (first) {
                    const auto count = Find(index, id).size();
                    throw DiError("Cannot resolve " + Describe(DemangledTypeName(type), id) + ": it has " +
                                  std::to_string(count) + " bindings; use ResolveAll or give them ids");
                }
                first = binding.get();
                break;
            }
    }
    // The parent is asked only when nothing matches here, so a local binding hides the parent's.
    // The parent builds the instance itself, with dependencies looked up from the parent.
    if (!first) return _parent ? _parent->TryResolveOne(type, id) : nullptr;
    return InstanceFor(*first, index);
}

void* DiContainer::ResolveOne(const std::type_info& type, std::string_view id) {
    if (void* p = TryResolveOne(type, id)) return p;
    throw DiError("Cannot resolve " + Describe(DemangledTypeName(type), id) + ": no binding" + BuildChain());
}

std::vector<void*> DiContainer::ResolveEvery(std::type_index type, std::string_view id) {
    std::vector<void*> out;
    for (BindingData* binding : Find(type, id)) out.push_back(InstanceFor(*binding, type));
    // Unlike a single lookup, local matches don't hide the parent's; both sets are returned.
    if (_parent) {
        auto inherited = _parent->ResolveEvery(type, id);
        out.insert(out.end(), inherited.begin(), inherited.end());
    }
    return out;
}

std::string DiContainer::BuildChain() const {
    if (_building.empty()) return "";
    std::string chain = " (while building ";
    // With A building B, this yields " (while building A -> B)".
    for (std::size_t i = 0; i < _building.size(); ++i) chain += (i ? " -> " : "") + _building[i]->concreteName;
    return chain + ")";
}

void* DiContainer::InstanceFor(BindingData& binding, std::type_index contract) {
    if (_isDisposed) throw DiError("Cannot resolve " + binding.concreteName + ": the container was disposed");
    const bool isSingle = binding.scope == BindingData::Scope::Single;
    void* concrete = isSingle ? binding.instance : nullptr;
    if (!concrete) {
        if (!binding.create) throw DiError("The binding of '" + binding.concreteName + "' has no source");
        // Still being on the stack means this binding's creation led back to itself. If A needs B
        // and B needs A, the second request for A throws here instead of recursing forever.
        if (std::find(_building.begin(), _building.end(), &binding) != _building.end())
            throw DiError("Dependency cycle: '" + binding.concreteName + "' depends on itself" + BuildChain());
        _building.push_back(&binding);
        // Pops on every exit from this block, including a throw, so a failed build leaves no stale
        // entry on the stack.
        struct Pop {
            std::vector<BindingData*>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{_building};
        concrete = binding.create(*this);
        if (!concrete) throw DiError("The source of '" + binding.concreteName + "' gave nothing" + BuildChain());
        // Stored before injection, so two single instances may refer to each other through their
        // construct methods: the nested request finds this pointer and skips the cycle check.
        // Constructor cycles still throw.
        if (isSingle) binding.instance = concrete;
        if (binding.inject) binding.inject(*this, concrete);
        // Recorded last, after the dependencies built along the way, so the reverse walk in
        // Dispose reaches this object before them.
        _created.emplace_back(&binding, concrete);
    }
    for (const auto& c : binding.contracts)
        if (c.type == contract) return c.upcast(concrete);
    return concrete;  // unreachable: Find matched the contract
}

void DiContainer::Inject(IInjectable& target) {
    if (std::find(_injected.begin(), _injected.end(), &target) != _injected.end()) return;
    // Recorded before the call, so an injection that leads back to the same target stops here.
    _injected.push_back(&target);
    target.InjectDependencies(*this);
}

void DiContainer::InjectSceneObject(SceneObject& object) {
    for (Component* component : object.GetComponentsInChildren<Component>(true))
        if (auto* injectable = dynamic_cast<IInjectable*>(component)) Inject(*injectable);
}

void DiContainer::InjectScene() {
    if (!Runtime::Exists()) return;
    // Copied first: a construct method may create objects.
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : Runtime::Current().Roots()) roots.emplace_back(root.get());
    // A handle whose object was destroyed by an earlier injection gives null and is skipped.
    for (const auto& root : roots)
        if (SceneObject* object = root.Get()) InjectSceneObject(*object);
}

SceneObject& DiContainer::InstantiatePrefab(const SceneObject& original, Transform* parent) {
    SceneObject* copy = Runtime::Current().Instantiate(original, parent);
    if (!copy) throw DiError("Could not copy the template '" + original.Name() + "'");
    InjectSceneObject(*copy);
    return *copy;
}

void DiContainer::Dispose() {
    if (_isDisposed) return;
    // Set first, so a nested Dispose returns and any resolution that reaches InstanceFor during
    // teardown throws.
    _isDisposed = true;
    // Each disposable instance once, newest first, so nothing outlives what it was built from.
    std::vector<IDisposable*> done;
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        auto& [binding, concrete] = *it;
        if (!binding->disposable) continue;
        IDisposable* d = binding->disposable(concrete);
        // Several bindings can yield the same object, for example one instance bound twice; it is
        // disposed only once.
        if (std::find(done.begin(), done.end(), d) != done.end()) continue;
        done.push_back(d);
        d->Dispose();
    }
    _created.clear();
    while (!_owned.empty()) _owned.pop_back();
}

}  // namespace Engine
