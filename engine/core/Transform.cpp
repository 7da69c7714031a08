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

Vector3 Rotate(Vector3 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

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
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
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

    Vector3 worldPosition = Position();
    float worldRotation = WorldRotationZ();
    Vector3 lossy = LossyScale();

    std::unique_ptr<SceneObject> owned;
    if (_parent) {
        owned = _parent->_children.Take(self);
    } else {
        owned = Runtime::Current().DetachFromParent(self);
    }
    _parent = parent;
    ++_changeCount;
    if (parent) parent->_children.Append(std::move(owned));
    else Runtime::Current().AttachRoot(std::move(owned));

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetWorldRotationZ(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        SetLocalScale({SafeDivide(lossy.x, parentScale.x), SafeDivide(lossy.y, parentScale.y),
                       SafeDivide(lossy.z, parentScale.z)});
    }
    if (self.IsInScene())
        Runtime::Current().RefreshActivity(self, parent ? parent->GetSceneObject().ActiveInHierarchy() : true);
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

float Transform::WorldRotationZ() const { return _parent ? _parent->WorldRotationZ() + _localEuler.z : _localEuler.z; }

void Transform::SetWorldRotationZ(float degrees) {
    Vector3 euler = _localEuler;
    euler.z = _parent ? degrees - _parent->WorldRotationZ() : degrees;
    SetLocalEulerAngles(euler);
}

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled = Vector3::Scale(local, LossyScale());
    return Position() + Rotate(scaled, WorldRotationZ());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 unrotated = Rotate(world - Position(), -WorldRotationZ());
    Vector3 s = LossyScale();
    return {SafeDivide(unrotated.x, s.x), SafeDivide(unrotated.y, s.y), SafeDivide(unrotated.z, s.z)};
}

}  // namespace Engine
