/*
 * Gives a view typed, indexed access to its parts through one set of templates. Get, GetAll and
 * Set name a component type, GetItmeContainer maps that type to its container at compile time, and
 * the container does the work. Id, state and data are plain values beside the containers, and
 * their setters return the item so that calls can be chained.
 */
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Plugins/KQ/Runtime/ItemContainer.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Camera.h"
#include "engine/media/Animator.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace KQ {

// These specialisations must be declared before anything uses the names, or the compiler would
// instantiate the general template for the same type.
template <>
const char* ItemKind<Engine::Image>::Name();
template <>
const char* ItemKind<Engine::RichText>::Name();
template <>
const char* ItemKind<Engine::Button>::Name();
template <>
const char* ItemKind<Engine::SceneObject>::Name();
template <>
const char* ItemKind<Engine::RectTransform>::Name();
template <>
const char* ItemKind<Engine::Animator>::Name();
template <>
const char* ItemKind<Engine::Slider>::Name();
template <>
const char* ItemKind<Engine::Camera>::Name();
template <>
const char* ItemKind<Engine::MeshRenderer>::Name();

enum class UIItemState : std::int32_t { None = 0, Current = 1, Completed = 2, Locked = 3 };

/// A row or tile view: indexed access to its images, texts, buttons, objects, rects, animators,
/// sliders, cameras and mesh renderers, plus an id, a state and data attached by code.
/// Asking for a kind it keeps no container for does not compile.
class UIItem : public Engine::Clonable<UIItem> {
public:
    UIItem() = default;

    const std::string& Id() const { return _id; }
    UIItemState State() const { return _state; }
    UIItem& SetId(std::string id) {
        _id = std::move(id);
        return *this;
    }
    UIItem& SetState(UIItemState state) {
        _state = state;
        return *this;
    }
    // std::any keeps the exact type it is given: a string literal is stored as const char*, so
    // GetData<std::string>() then returns an empty string.
    UIItem& SetData(std::any value) {
        data = std::move(value);
        return *this;
    }
    /// The data when it is exactly a T; otherwise T's empty value.
    template <class T>
    T GetData() const {
        // The pointer form of any_cast yields null for an empty any or another type instead of
        // throwing. No conversion takes place: a stored int 5 read as float gives 0.
        if (const T* value = std::any_cast<T>(&data)) return *value;
        return T{};
    }

    template <class T>
    T* Get(int index) const {
        return GetItmeContainer<T>().Get(index);
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return GetItmeContainer<T>().GetAll();
    }
    // T cannot be deduced from a lambda, so callers name it, as in Set<Engine::RichText>(0, ...).
    template <class T>
    UIItem& Set(int index, const std::function<void(T&)>& action) {
        GetItmeContainer<T>().Set(index, action);
        return *this;
    }

    ItemContainer<Engine::Image> images;
    ItemContainer<Engine::RichText> texts;
    ItemContainer<Engine::Button> buttons;
    ItemContainer<Engine::SceneObject> gameObjects;
    ItemContainer<Engine::RectTransform> rects;
    ItemContainer<Engine::Animator> animators;
    ItemContainer<Engine::Slider> sliders;
    ItemContainer<Engine::Camera> cameras;
    ItemContainer<Engine::MeshRenderer> meshs;
    std::any data;

private:
    // Matches the exact type; a derived class does not find its base's container. The branches
    // return different types, which only works because if constexpr discards those not taken. The
    // final assertion depends on T, so it fires only when an unlisted type is asked for. A new
    // kind needs a container and a branch here.
    template <class T>
    const ItemContainer<T>& GetItmeContainer() const {
        if constexpr (std::is_same_v<T, Engine::Image>) return images;
        else if constexpr (std::is_same_v<T, Engine::RichText>) return texts;
        else if constexpr (std::is_same_v<T, Engine::Button>) return buttons;
        else if constexpr (std::is_same_v<T, Engine::SceneObject>) return gameObjects;
        else if constexpr (std::is_same_v<T, Engine::RectTransform>) return rects;
        else if constexpr (std::is_same_v<T, Engine::Animator>) return animators;
        else if constexpr (std::is_same_v<T, Engine::Slider>) return sliders;
        else if constexpr (std::is_same_v<T, Engine::Camera>) return cameras;
        else if constexpr (std::is_same_v<T, Engine::MeshRenderer>) return meshs;
        else static_assert(sizeof(T) == 0, "UIItem keeps no container of this kind");
    }

    std::string _id;
    UIItemState _state = UIItemState::None;

    VORN_SCENE_FIELDS(images, texts, buttons, gameObjects, rects, animators, sliders, cameras, meshs, data, _id, _state)
};

}  // namespace KQ
