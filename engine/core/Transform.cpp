/*
 * Derives world poses from local values and moves objects within the hierarchy. A changed local
 * value marks the transform and its descendants dirty; world getters recompute a dirty pose on
 * demand, parents first, and cache it. World setters convert to local values and go through the
 * local setters, so dirty marking and the change count work the same for both. Reparenting hands
 * the object's ownership from one list to another, either a parent's children or the runtime's
 * roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Takes the cosine and sine so that cached ones can be reused. Positive angles turn x towards y:
// (1, 0) by 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }

Vector3 Rotate(Vector3 v, float degrees) {
    float r = degrees * kDegToRad;
    return Rotate(v, std::cos(r), std::sin(r));
}

// A zero scale has no inverse; returning 0 keeps infinities and NaN out of the local values.
float SafeDivide(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }

}  // namespace

Transform::Transform(SceneObject& owner) : _owner(&owner) {}
Transform::~Transform() = default;

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    return _children.Items().at(static_cast<std::size_t>(index))->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "a/b", the first pass finds "a" among the direct children and the second finds "b" under
    // it. The first match not marked for destruction is taken, without going back to try a later
    // sibling of the same name.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->_children.Items())
            if (child->Name() == part && !child->IsDestroyMarked()) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never enters the loop and gives null, not this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (_parent) return std::max(_parent->_children.IndexOf(*_owner), 0);
    if (!_owner->IsInScene()) return 0;
    return std::max(Runtime::Current()._roots.IndexOf(*_owner), 0);
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) _parent->_children.MoveTo(*_owner, index);
    else if (_owner->IsInScene()) Runtime::Current()._roots.MoveTo(*_owner, index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    SceneObject& self = *_owner;
    VORN_CHECK(!parent || !parent->IsChildOf(*this),
               "cannot move '" + self.Name() + "' under itself or one of its descendants", return );
    VORN_CHECK(_parent || self.IsInScene(), "a template's root cannot be moved; instantiate it instead", return );
    VORN_CHECK(!parent || parent->GetSceneObject().IsInScene() == self.IsInScene(),
               "cannot move '" + self.Name() + "' between a template and the scene", return );

    // Read before the parent pointer changes, since afterwards these would be computed from the
    // new parent.
    Vector3 worldPosition = Position();
    float worldRotation = WorldRotationZ();
    Vector3 lossy = LossyScale();

    // Holds the object between the two lists, so that it has an owner while it belongs to neither.
    std::unique_ptr<SceneObject> owned;
    if (_parent) {
        owned = _parent->_children.Take(self);
    } else {
        owned = Runtime::Current().DetachFromParent(self);
    }
    SetParentPointer(parent);
    // Counted here because SetParentPointer does not count, and no local setter runs when the
    // world position is not kept.
    ++_changeCount;
    if (parent) parent->_children.Append(std::move(owned));
    else Runtime::Current().AttachRoot(std::move(owned));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetWorldRotationZ(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale({SafeDivide(lossy.x, parentScale.x), SafeDivide(lossy.y, parentScale.y),
                       SafeDivide(lossy.z, parentScale.z)});
    }
    if (self.IsInScene())
        Runtime::Current().RefreshActivity(self, parent ? parent->GetSceneObject().ActiveInHierarchy() : true);
}

void Transform::MarkSubtreeDirty() {
    _worldDirty = true;
    for (auto& child : _children.Items()) child->GetTransform().MarkWorldDirty();
}

void Transform::RecomputeWorld() const {
    if (_parent) {
        // The parent must be clean before its cached fields are read below. This also keeps the
        // rule that a clean transform has no dirty ancestor, on which MarkWorldDirty's early stop
        // depends.
        _parent->UpdateWorld();
        _lossyScale = Vector3::Scale(_parent->_lossyScale, _localScale);
        // Scale, then rotate, then move: local (1, 0) under a parent at (5, 0), scaled by 2 and
        // turned 90 degrees, becomes (2, 0), then (0, 2), then (5, 2).
        _worldPosition = _parent->_worldPosition + Rotate(Vector3::Scale(_localPosition, _parent->_lossyScale),
                                                          _parent->_worldCos, _parent->_worldSin);
        _worldRotationZ = _parent->_worldRotationZ + _localEuler.z;
    } else {
        _lossyScale = _localScale;
        _worldPosition = _localPosition;
        _worldRotationZ = _localEuler.z;
    }
    float r = _worldRotationZ * kDegToRad;
    _worldCos = std::cos(r);
    _worldSin = std::sin(r);
    _worldDirty = false;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return _worldPosition;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

float Transform::WorldRotationZ() const {
    UpdateWorld();
    return _worldRotationZ;
}

void Transform::SetWorldRotationZ(float degrees) {
    Vector3 euler = _localEuler;
    // A world angle of 90 under a parent at 30 is stored as 60; x and y angles are kept.
    euler.z = _parent ? degrees - _parent->WorldRotationZ() : degrees;
    SetLocalEulerAngles(euler);
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return _lossyScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    UpdateWorld();
    return _worldPosition + Rotate(Vector3::Scale(local, _lossyScale), _worldCos, _worldSin);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    UpdateWorld();
    // Undoes TransformPoint in reverse order: position, rotation, then scale. An axis with zero
    // scale comes back as 0.
    Vector3 unrotated = Rotate(world - _worldPosition, -_worldRotationZ);
    Vector3 s = _lossyScale;
    return {SafeDivide(unrotated.x, s.x), SafeDivide(unrotated.y, s.y), SafeDivide(unrotated.z, s.z)};
}

}  // namespace Engine
