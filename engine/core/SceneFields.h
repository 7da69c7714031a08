#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// Maps the objects of a copied tree to their copies, and knows the originals that were left out
/// (components that are not clonable). Handed to Component::OnCloned.
class CloneMap {
public:
    /// The copy of `original` when it lies inside the copied tree; otherwise `original` itself.
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        return static_cast<T*>(RemapObject(static_cast<const Object*>(original)));
    }
    template <class T>
    Handle<T> Remap(const Handle<T>& original) const {
        return Handle<T>(Remap(original.Get()));
    }
    Object* RemapObject(const Object* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? const_cast<Object*>(original) : it->second;
    }

    /// `object` belongs to the tree that was copied (copied or left out).
    bool IsInOriginal(const Object* object) const { return _copies.count(object) || _leftOut.count(object); }
    bool IsLeftOut(const Object* object) const { return _leftOut.count(object) != 0; }

    void Add(const Object* original, Object* copy) { _copies[original] = copy; }
    void AddLeftOut(const Object* original) { _leftOut.insert(original); }

private:
    std::unordered_map<const Object*, Object*> _copies;
    std::unordered_set<const Object*> _leftOut;
};

/// One scene reference of a component: the declared field and the object it points at.
struct SceneReference {
    const char* field = nullptr;
    const Object* target = nullptr;
};

namespace Detail {

/// The handle's object without naming its type, so that fields of forward-declared types work.
struct HandleAccess {
    template <class T>
    static Object* Target(const Handle<T>& handle) {
        return handle._generation == 0 ? nullptr : LookUpObject(handle._slot, handle._generation);
    }
    /// Points `handle` at `object`, which has the handle's type (it is the copy of its target).
    template <class T>
    static void Point(Handle<T>& handle, const Object* object) {
        handle._slot = object ? object->SlotIndex() : 0;
        handle._generation = object ? object->SlotGeneration() : 0;
    }
};

/// The scene object a transform belongs to; out of line because Transform is incomplete here.
const Object* OwnerOf(const Transform& transform);
Transform* TransformOf(Object& sceneObject);

/// Recognises a scene reference inside a type this machinery does not know how to re-point.
template <class T>
struct MentionsHandle : std::false_type {};
template <class T>
struct MentionsHandle<Handle<T>> : std::true_type {};
template <template <class...> class C, class... A>
struct MentionsHandle<C<A...>> : std::disjunction<MentionsHandle<A>...> {};

/// How one field type is copied, re-pointed and read for references. A struct with its own
/// (public) VORN_SCENE_FIELDS list is copied and walked field by field; anything else not
/// specialised below is a plain value, copied as is.
template <class T, class = void>
struct SceneField {
    static constexpr bool kIsListedStruct = requires { &T::template VisitOwnSceneFields<int>; };
    static_assert(kIsListedStruct || !MentionsHandle<T>::value,
                  "a scene field holds handles in a type the copy cannot re-point; use a vector, array, map, "
                  "optional or a struct with its own VORN_SCENE_FIELDS");
    static constexpr bool kHasReferences = kIsListedStruct;
    /// Copying needs more than the type's assignment (only the listed fields of a struct are taken).
    static constexpr bool kFieldWise = kIsListedStruct;

    static void Copy(const T& from, T& to) {
        if constexpr (kIsListedStruct) {
            to = T{};
            auto visit = [&](const char*, auto member) {
                using Inner = std::remove_cvref_t<decltype(from.*member)>;
                SceneField<Inner>::Copy(from.*member, to.*member);
            };
            from.VisitOwnSceneFields(visit);
        } else {
            to = from;
        }
    }
    static void Remap(T& value, const CloneMap& map) {
        if constexpr (kIsListedStruct) {
            auto visit = [&](const char*, auto member) {
                using Inner = std::remove_cvref_t<decltype(value.*member)>;
                SceneField<Inner>::Remap(value.*member, map);
            };
            value.VisitOwnSceneFields(visit);
        }
    }
    template <class F>
    static void References(const T& value, F&& f) {
        if constexpr (kIsListedStruct) {
            auto visit = [&](const char*, auto member) {
                using Inner = std::remove_cvref_t<decltype(value.*member)>;
                SceneField<Inner>::References(value.*member, f);
            };
            value.VisitOwnSceneFields(visit);
        }
    }
};

/// A reference: copied as is, then re-pointed.
template <class T>
struct SceneReferenceField {
    static constexpr bool kHasReferences = true;
    static constexpr bool kFieldWise = false;
    static void Copy(const T& from, T& to) { to = from; }
};

template <class T>
struct SceneField<Handle<T>> : SceneReferenceField<Handle<T>> {
    static void Remap(Handle<T>& handle, const CloneMap& map) {
        const Object* target = HandleAccess::Target(handle);
        HandleAccess::Point(handle, target ? map.RemapObject(target) : nullptr);
    }
    template <class F>
    static void References(const Handle<T>& handle, F&& f) {
        if (const Object* target = HandleAccess::Target(handle)) f(target);
    }
};

template <class T>
struct SceneField<T*, std::enable_if_t<std::is_class_v<T>>> : SceneReferenceField<T*> {
    static_assert(sizeof(T) > 0, "include the header of a pointed-at type in the source of the list");
    static_assert(std::is_base_of_v<Object, std::remove_cv_t<T>> || std::is_same_v<std::remove_cv_t<T>, Transform>,
                  "a pointer in a scene field must point at a scene object, a component or a transform");
    static constexpr bool kIsTransform = std::is_same_v<std::remove_cv_t<T>, Transform>;
    static void Remap(T*& pointer, const CloneMap& map) {
        if constexpr (kIsTransform) {
            if (pointer) pointer = TransformOf(*map.RemapObject(OwnerOf(*pointer)));
        } else {
            pointer = map.Remap(pointer);
        }
    }
    template <class F>
    static void References(T* pointer, F&& f) {
        if (!pointer) return;
        if constexpr (kIsTransform) f(OwnerOf(*pointer));
        else f(static_cast<const Object*>(pointer));
    }
};

/// Vectors and arrays: element by element.
template <class Container, class Element>
struct SceneFieldRange {
    using E = SceneField<Element>;
    static constexpr bool kHasReferences = E::kHasReferences;
    static constexpr bool kFieldWise = E::kFieldWise;
    static void Copy(const Container& from, Container& to) {
        if constexpr (kFieldWise) {
            if constexpr (requires { to.resize(from.size()); }) {
                to.clear();
                to.resize(from.size());
            }
            auto out = to.begin();
            for (const auto& e : from) E::Copy(e, *out++);
        } else {
            to = from;
        }
    }
    static void Remap(Container& range, const CloneMap& map) {
        if constexpr (kHasReferences)
            for (auto& e : range) E::Remap(e, map);
    }
    template <class F>
    static void References(const Container& range, F&& f) {
        if constexpr (kHasReferences)
            for (const auto& e : range) E::References(e, f);
    }
};
template <class T, class A>
struct SceneField<std::vector<T, A>> : SceneFieldRange<std::vector<T, A>, T> {};
template <class T, std::size_t N>
struct SceneField<std::array<T, N>> : SceneFieldRange<std::array<T, N>, T> {};

/// Maps: value by value; keys stay as they are.
template <class Map, class Key, class Value>
struct SceneFieldMap {
    static_assert(!SceneField<Key>::kHasReferences, "map keys cannot be scene references");
    using V = SceneField<Value>;
    static constexpr bool kHasReferences = V::kHasReferences;
    static constexpr bool kFieldWise = V::kFieldWise;
    static void Copy(const Map& from, Map& to) {
        if constexpr (kFieldWise) {
            to.clear();
            for (const auto& [key, value] : from) V::Copy(value, to[key]);
        } else {
            to = from;
        }
    }
    static void Remap(Map& entries, const CloneMap& map) {
        if constexpr (kHasReferences)
            for (auto& [key, value] : entries) V::Remap(value, map);
    }
    template <class F>
    static void References(const Map& entries, F&& f) {
        if constexpr (kHasReferences)
            for (const auto& [key, value] : entries) V::References(value, f);
    }
};
template <class K, class V, class C, class A>
struct SceneField<std::map<K, V, C, A>> : SceneFieldMap<std::map<K, V, C, A>, K, V> {};
template <class K, class V, class H, class E, class A>
struct SceneField<std::unordered_map<K, V, H, E, A>> : SceneFieldMap<std::unordered_map<K, V, H, E, A>, K, V> {};

template <class T>
struct SceneField<std::optional<T>> {
    using E = SceneField<T>;
    static constexpr bool kHasReferences = E::kHasReferences;
    static constexpr bool kFieldWise = E::kFieldWise;
    static void Copy(const std::optional<T>& from, std::optional<T>& to) {
        if constexpr (kFieldWise) {
            to.reset();
            if (from) E::Copy(*from, to.emplace());
        } else {
            to = from;
        }
    }
    static void Remap(std::optional<T>& value, const CloneMap& map) {
        if (value) E::Remap(*value, map);
    }
    template <class F>
    static void References(const std::optional<T>& value, F&& f) {
        if (value) E::References(*value, f);
    }
};

}  // namespace Detail

/// Reads the lists that VORN_SCENE_FIELDS declares: copies, re-points and reports the fields of a
/// component along its chain of base classes. A friend of every class with a list, so lists may
/// sit in any section. Used by Clonable and the copy check; not for game code.
struct SceneFieldAccess {
    /// T or one of its bases declares scene fields.
    template <class T>
    static constexpr bool IsListed() {
        return requires { &T::template VisitOwnSceneFields<int>; };
    }

    /// A component with a list derives from Clonable<Self, Base>, which names the next link of its
    /// chain of lists; a struct needs nothing.
    template <class T, class Dependent>
    static constexpr bool NamesItsBase() {
        if constexpr (std::is_base_of_v<Component, T>) {
            if constexpr (requires { typename T::ClonableSelf; }) return std::is_same_v<typename T::ClonableSelf, T>;
            else return false;
        } else {
            return true;
        }
    }

    /// T declares a list itself (not only through a base).
    template <class T>
    static constexpr bool DeclaresOwnList() {
        if constexpr (IsListed<T>()) return std::is_same_v<OwnerOfList<T>, T>;
        else return false;
    }

    /// Calls `visit(name, memberPointer)` for every declared field of `object`'s chain, the most
    /// derived class first.
    template <class T, class Visit>
    static void ForEachField(const T& object, Visit& visit) {
        if constexpr (IsListed<T>()) {
            using Owner = OwnerOfList<T>;
            static_cast<const Owner&>(object).Owner::VisitOwnSceneFields(visit);
            // Every component with a list is Clonable<Self, Base>, which names the next link.
            if constexpr (requires { typename Owner::ClonableSelf; }) {
                if constexpr (std::is_same_v<typename Owner::ClonableSelf, Owner>)
                    ForEachField<typename Owner::ClonableParent>(object, visit);
            }
        }
    }

    /// A new T holding `original`'s declared fields (and enabled flag), still pointing where the
    /// original's point.
    template <class T>
    static T* NewCopy(const T& original) {
        T* copy = new T();
        CopyEnabled(original, *copy);
        auto visit = [&](const char*, auto member) {
            using Field = std::remove_cvref_t<decltype(original.*member)>;
            Detail::SceneField<Field>::Copy(original.*member, (*copy).*member);
        };
        ForEachField(original, visit);
        return copy;
    }

    /// Re-points the declared references of `object` into the copied tree.
    template <class T>
    static void Remap(T& object, const CloneMap& map) {
        auto visit = [&](const char*, auto member) {
            using Field = std::remove_cvref_t<decltype(object.*member)>;
            if constexpr (Detail::SceneField<Field>::kHasReferences)
                Detail::SceneField<Field>::Remap(object.*member, map);
        };
        ForEachField(object, visit);
    }

    /// Every non-null declared reference of `object`, with its field's name.
    template <class T>
    static void Collect(const T& object, std::vector<SceneReference>& out) {
        auto visit = [&](const char* name, auto member) {
            using Field = std::remove_cvref_t<decltype(object.*member)>;
            if constexpr (Detail::SceneField<Field>::kHasReferences)
                Detail::SceneField<Field>::References(object.*member, [&](const Object* target) {
                    out.push_back({name, target});
                });
        };
        ForEachField(object, visit);
    }

private:
    template <class C, class R, class... A>
    static C ClassOf(R (C::*)(A...) const);
    /// The class that declared the list T sees: T itself or the nearest base with one.
    template <class T>
    using OwnerOfList = decltype(ClassOf(&T::template VisitOwnSceneFields<int>));

    static void CopyEnabled(const Component& from, Component& to);
};

}  // namespace Engine

// ---- VORN_SCENE_FIELDS(field, ...)

#define VORN_DETAIL_PARENS ()
#define VORN_DETAIL_EXPAND(...) VORN_DETAIL_EXPAND3(VORN_DETAIL_EXPAND3(VORN_DETAIL_EXPAND3(__VA_ARGS__)))
#define VORN_DETAIL_EXPAND3(...) VORN_DETAIL_EXPAND2(VORN_DETAIL_EXPAND2(VORN_DETAIL_EXPAND2(__VA_ARGS__)))
#define VORN_DETAIL_EXPAND2(...) VORN_DETAIL_EXPAND1(VORN_DETAIL_EXPAND1(VORN_DETAIL_EXPAND1(__VA_ARGS__)))
#define VORN_DETAIL_EXPAND1(...) __VA_ARGS__
#define VORN_DETAIL_FOR_EACH(macro, ...) __VA_OPT__(VORN_DETAIL_EXPAND(VORN_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VORN_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(VORN_DETAIL_FOR_EACH_AGAIN VORN_DETAIL_PARENS(macro, __VA_ARGS__))
#define VORN_DETAIL_FOR_EACH_AGAIN() VORN_DETAIL_FOR_EACH_STEP
#define VORN_DETAIL_SCENE_FIELD(field) visit(#field, &SceneFieldsOwner_::field);

/// Declares, inside a component (or a struct held by one), the fields a copy takes from its
/// original: what the scene or the template set up. A copy starts as a new object (every other
/// field at its default), takes these fields, and has its handles and object pointers among them
/// re-pointed into the copied tree. Fields of base classes are taken through the bases' own lists.
///
///   VORN_SCENE_FIELDS(_content, _button, _fadeSeconds)
#define VORN_SCENE_FIELDS(...)                                                                         \
    friend struct ::Engine::SceneFieldAccess;                                                          \
    template <class SceneFieldVisit_>                                                                  \
    void VisitOwnSceneFields([[maybe_unused]] SceneFieldVisit_& visit) const {                         \
        using SceneFieldsOwner_ [[maybe_unused]] = std::remove_cvref_t<decltype(*this)>;               \
        static_assert(::Engine::SceneFieldAccess::NamesItsBase<SceneFieldsOwner_, SceneFieldVisit_>(), \
                      "a component with scene fields derives from Engine::Clonable<Self> or "          \
                      "Engine::Clonable<Self, Base>, even when it is an abstract base");               \
        VORN_DETAIL_FOR_EACH(VORN_DETAIL_SCENE_FIELD, __VA_ARGS__)                                     \
    }
