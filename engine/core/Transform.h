#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ObjectList.h"
#include "engine/core/Vector3.h"

namespace Engine {

class SceneObject;

/// Position, rotation and scale of a scene object, and its place in the hierarchy. Every scene
/// object has exactly one, owned by it; the transform owns the object's children.
/// The engine is 2D: world composition rotates about z only (x and y angles are kept, not composed).
class Transform {
public:
    // Out of line, like the destructor: both need SceneObject complete for the children owned.
    explicit Transform(SceneObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *_owner; }

    // hierarchy
    /// Null for a root object.
    Transform* Parent() const { return _parent; }
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.Size()); }
    /// Index in [0, ChildCount()).
    Transform& GetChild(int index) const;
    /// Direct child by name, or a path "a/b/c" of names; null when missing. Inactive children included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Moves the object under `parent` (null: to the scene's roots). Keeps the world position when asked.
    /// An object cannot move under itself, its own descendants, or between a template and the scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // local space
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { Assign(_localPosition, p); }
    /// Degrees.
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 degrees) { Assign(_localEuler, degrees); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { Assign(_localScale, s); }

    // change notification
    /// Moves on whenever the local position, rotation or scale takes a new value (through any setter,
    /// world ones included) or the parent changes. Keep it and compare later to notice a change; a
    /// move of a parent does not count here. Polled, so a transform nobody watches pays one increment.
    std::uint32_t ChangeCount() const { return _changeCount; }

    // world space
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// Rotation about z in degrees, parents included.
    float WorldRotationZ() const;
    void SetWorldRotationZ(float degrees);
    /// Product of the scales up the hierarchy.
    Vector3 LossyScale() const;
    /// A local point of this transform in world space.
    Vector3 TransformPoint(Vector3 local) const;
    /// A world point in this transform's local space.
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Detail::ObjectList;

    void Assign(Vector3& field, Vector3 value) {
        if (field == value) return;
        field = value;
        ++_changeCount;
        MarkWorldDirty();
    }
    /// Every change of a parent pointer goes through here, so that the cached world pose follows.
    void SetParentPointer(Transform* parent) {
        _parent = parent;
        MarkWorldDirty();
    }
    // A dirty transform's descendants are all dirty too (a pose is cleaned only after its parent's),
    // so marking stops at the first one already dirty.
    void MarkWorldDirty() {
        if (!_worldDirty) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    /// The world pose, recomputed from the parent's when something above or here changed.
    void UpdateWorld() const {
        if (_worldDirty) RecomputeWorld();
    }
    void RecomputeWorld() const;

    SceneObject* _owner;
    Transform* _parent = nullptr;
    Detail::ObjectList _children;
    std::size_t _listIndex = static_cast<std::size_t>(-1);  // place in the parent's (or roots') list
    Vector3 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    std::uint32_t _changeCount = 0;
    // World pose cache, beside the local values it comes from: what Position, WorldRotationZ and
    // LossyScale return, computed as a walk up the parents would, so the floats are the same.
    mutable bool _worldDirty = true;
    mutable float _worldRotationZ = 0.0f;
    mutable float _worldCos = 1.0f, _worldSin = 0.0f;
    mutable Vector3 _worldPosition{};
    mutable Vector3 _lossyScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
