/*
 * Runs the Box2D world that the 2D components share. Registering a component only marks it;
 * `BuildPending` later creates bodies, then fixtures, then joints. Each step pushes moved
 * transforms into the simulation, advances it, writes the poses back and then delivers the
 * contacts recorded on the way, while a second hook blends the shown poses between steps. The
 * synced poses kept on the components tell a move made by game code from one written here. A
 * removal leaves a null hole in its list, so `CloseHoles` runs before the walks that follow
 * entries unchecked.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Joint2DBuild.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

// Degrees in one radian: transforms use degrees and Box2D radians, so poses are divided by this
// going in and multiplied coming out.
constexpr float kDegrees = 57.29578f;
// Weak, so the components' shares alone keep the world alive and it goes with the last of them.
std::weak_ptr<PhysicsWorld2D> gWorld;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// `BuildFixtures` stores the collider in the fixture's user data; a fixture without one gives
// null, which callers check.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Problems reported once per object until they are gone.
enum Problem : int { kPose, kShape, kJoint };

// The finite test comes first because infinity and NaN must not reach the simulation; the limit
// itself is still allowed.
bool IsUsable(float v) { return std::isfinite(v) && std::abs(v) <= PhysicsSettings2D::kMaxCoordinate; }
bool IsUsable(b2Vec2 v) { return IsUsable(v.x) && IsUsable(v.y); }
bool IsUsablePose(const Vector3& p, float degrees) { return IsUsable(p.x) && IsUsable(p.y) && std::isfinite(degrees); }

std::string Text(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}
std::string PoseText(const Vector3& p, float degrees) {
    return "(" + Text(p.x) + ", " + Text(p.y) + ") turned " + Text(degrees);
}

// Box2D welds points closer than half the linear slop and asserts when fewer than three remain,
// when the hull collapses or when the area is about zero: tell those outlines beforehand.
bool IsBuildablePolygon(const b2Vec2* points, int count) {
    // Repeats the welding on a copy: a point within the weld distance of one already kept is
    // dropped, so the later tests see the corners Box2D would be left with.
    std::vector<b2Vec2> unique;
    constexpr float kWeld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        if (!IsUsable(points[i])) return false;
        bool seen = false;
        for (const b2Vec2& u : unique) seen = seen || b2DistanceSquared(points[i], u) < kWeld * kWeld;
        if (!seen) unique.push_back(points[i]);
    }
    if (unique.size() < 3) return false;
    // The hull's doubled area, from a fan over the welded points in hull order.
    std::sort(unique.begin(), unique.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Builds the hull in two passes over the sorted points, first the lower side from left to
    // right, then, with the order reversed, the upper side back. A point that makes no left turn
    // is popped, which also removes points in line with their neighbours.
    std::vector<b2Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const b2Vec2& p : unique) {
            while (hull.size() >= start + 2 &&
                   b2Cross(hull[hull.size() - 1] - hull[hull.size() - 2], p - hull[hull.size() - 2]) <= 0.0f)
                hull.pop_back();
            hull.push_back(p);
        }
        // The last point of a pass is the first of the next one, so it is dropped here to appear
        // once.
        hull.pop_back();
        std::reverse(unique.begin(), unique.end());
    }
    if (hull.size() < 3) return false;
    float doubled = 0.0f;
    // For a unit square the fan has two triangles whose cross products are 1 each, so the sum is
    // 2, twice the area of 1. The threshold below is doubled to match.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) doubled += b2Cross(hull[i] - hull[0], hull[i + 1] - hull[0]);
    return doubled > 2.0f * b2_linearSlop * b2_linearSlop;
}

// Compares each axis by itself. NaN fails the comparison, so a position that is not a number
// counts as moved and goes on to `CheckPose`.
bool Near(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) <= PhysicsSettings2D::kSyncTolerance &&
           std::abs(a.y - b.y) <= PhysicsSettings2D::kSyncTolerance;
}

// Positive for a counter-clockwise outline and negative for a clockwise one. The triangle (0, 0),
// (1, 0), (0, 1) gives 0.5.
float SignedArea(const b2Vec2* p, std::size_t count) {
    float area = 0.0f;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

float SignedArea(const std::vector<b2Vec2>& p) { return SignedArea(p.data(), p.size()); }

// Positive when b lies to the left of the line from o through a, zero when the three points are in
// line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise outline, where a right turn means a dent. Points in line are
// accepted.
bool IsConvex(const std::vector<b2Vec2>& ccw) {
    for (std::size_t i = 0; i < ccw.size(); ++i)
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0.0f) return false;
    return true;
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple counter-clockwise outline into triangles.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> ccw) {
    // Each round cuts off one corner whose triangle holds no other point, then starts over on the
    // shorter outline. Five points are clipped twice and the three left form the last triangle,
    // three triangles in all. Fewer than three points give none.
    std::vector<std::array<b2Vec2, 3>> triangles;
    std::size_t guard = ccw.size() * ccw.size();
    while (ccw.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ccw.size(); ++i) {
            const b2Vec2 a = ccw[(i + ccw.size() - 1) % ccw.size()], b = ccw[i], c = ccw[(i + 1) % ccw.size()];
            // A dent or a straight corner cannot be an ear in a counter-clockwise outline.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            // Points equal to a or c are passed over, since an outline may touch itself there and
            // they would count as inside. The corner itself is told by its address, not its value.
            for (const b2Vec2& p : ccw)
                if (&p != &ccw[i] && !(p == a) && !(p == c) && InTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ccw.erase(ccw.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what was clipped
    }
    if (ccw.size() == 3) triangles.push_back({ccw[0], ccw[1], ccw[2]});
    return triangles;
}

}  // namespace

// Contacts are only recorded during the step: bodies cannot change inside it, and components
// must see a consistent world. They are handed to components after the step.
struct PhysicsWorld2D::PendingContact {
    // Handles rather than pointers, because a callback for an earlier contact may destroy either
    // collider before this one is delivered.
    Handle<Collider2D> a;
    Handle<Collider2D> b;
    bool isTrigger;
    Vector2 point;
    Vector2 normal;            // from a towards b
    Vector2 relativeVelocity;  // a's minus b's
};

// Listens to Box2D during the step and turns touching fixtures into touching colliders. A count
// per collider pair goes up in `BeginContact` and down in `EndContact`; only the rise from 0 to 1
// records a contact. The records wait in `pending_` until `DeliverContacts` takes them.
class PhysicsWorld2D::ContactRecorder final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        // A collider made of several fixtures touches another once for its callbacks.
        if (++Touching(Key(*a, *b)) != 1) return;
        PendingContact pending{a,  b,  contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(),
                               {}, {}, {}};
        b2Body* bodyA = contact->GetFixtureA()->GetBody();
        b2Body* bodyB = contact->GetFixtureB()->GetBody();
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        // Two contact points are averaged into one. Sensors have no contact points, so they take
        // the middle between the two bodies' centres and keep a zero normal.
        if (!pending.isTrigger && count > 0) {
            b2Vec2 p = manifold.points[0];
            if (count == 2) p = 0.5f * (manifold.points[0] + manifold.points[1]);
            pending.point = FromB2(p);
            pending.normal = FromB2(manifold.normal);
        } else {
            pending.point = FromB2(0.5f * (bodyA->GetWorldCenter() + bodyB->GetWorldCenter()));
        }
        const b2Vec2 p = ToB2(pending.point);
        // Measured at the contact point, so the spin of both bodies counts as well as their
        // travel.
        pending.relativeVelocity =
            FromB2(bodyA->GetLinearVelocityFromWorldPoint(p) - bodyB->GetLinearVelocityFromWorldPoint(p));
        pending_.push_back(pending);
    }

    // Box2D also calls this when a touching fixture is destroyed or its body is disabled.
    // Rebuilding a collider therefore clears its counts, and a pair that still touches afterwards
    // is recorded anew.
    void EndContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        const auto key = Key(*a, *b);
        auto it = std::lower_bound(_touching.begin(), _touching.end(), key,
                                   [](const auto& entry, const auto& k) { return entry.first < k; });
        // The entry goes when the last fixture pair parts: with two pairs touching, the count
        // falls 2, 1, 0 and is erased at 0, so the next touch is a first one again.
        if (it != _touching.end() && it->first == key && --it->second <= 0) _touching.erase(it);
    }

    std::vector<PendingContact> pending_;

private:
    // The smaller id comes first, so ids 7 and 3 give (3, 7) whichever side Box2D calls A.
    static std::pair<std::uint64_t, std::uint64_t> Key(const Collider2D& a, const Collider2D& b) {
        return std::minmax(a.InstanceId(), b.InstanceId());
    }
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // Finds the pair's count or inserts a 0 at its sorted place. The reference holds only until
    // the list next changes.
    int& Touching(const PairKey& key) {
        auto it = std::lower_bound(_touching.begin(), _touching.end(), key,
                                   [](const auto& entry, const auto& k) { return entry.first < k; });
        if (it == _touching.end() || it->first != key) it = _touching.insert(it, {key, 0});
        return it->second;
    }
    // Pairs touching now, sorted: a flat list keeps its room, so steady contacts allocate nothing.
    std::vector<std::pair<PairKey, int>> _touching;
};

// Box2D frees fixtures and joints with their body; their components must forget them.
class PhysicsWorld2D::Goodbyes final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
            // Cleared so that `DropJoint` does not destroy it a second time. The dirty flag has
            // the joint built again once its bodies exist.
            j->_joint = nullptr;
            j->_isDirty = true;
            if (j->_world) j->_world->_hasPending = true;
        }
    }
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) {
            std::erase(c->_fixtures, fixture);
            // With its last fixture gone the collider also forgets the body, which is being freed,
            // so `DropFixtures` does not reach for it.
            if (c->_fixtures.empty()) c->_attachedBody = nullptr;
            c->_isDirty = true;
            if (c->_world) c->_world->_hasPending = true;
        }
    }
};

// Returns the living world or makes a new one. The caller must keep the pointer, since the global
// one does not hold the world.
std::shared_ptr<PhysicsWorld2D> PhysicsWorld2D::Acquire() {
    if (auto world = gWorld.lock()) return world;
    auto world = std::make_shared<PhysicsWorld2D>();
    gWorld = world;
    return world;
}

// Null when no component holds a world. The plain pointer keeps nothing alive, so it is for use on
// the spot and not for storing.
PhysicsWorld2D* PhysicsWorld2D::Current() { return gWorld.lock().get(); }

PhysicsWorld2D::PhysicsWorld2D()
    : _world(std::make_unique<b2World>(ToB2(Physics2D::Gravity()))),
      _recorder(std::make_unique<ContactRecorder>()),
      _goodbyes(std::make_unique<Goodbyes>()) {
    // Both listeners are owned by this object; Box2D keeps plain pointers to them.
    _world->SetContactListener(_recorder.get());
    _world->SetDestructionListener(_goodbyes.get());
    // A world made without a runtime gets no hooks, so nothing steps it by itself.
    if (Runtime::Exists()) {
        Runtime& runtime = Runtime::Current();
        _stepHook = runtime.AddFrameHook(FramePhase::Physics,
                                         [this](const FrameTick& tick) { Step(static_cast<float>(tick.deltaTime)); });
        // After the fixed steps and before Update: Update reads the pose shown this frame, and a move it
        // makes is not overwritten by the blend.
        _interpolationHook =
            runtime.AddFrameHook(FramePhase::PreUpdate, [this](const FrameTick&) { ApplyInterpolation(); });
    }
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components outliving the world (never in practice: each holds it) must not touch it.
    for (Rigidbody2D* b : _bodies)
        if (b) b->_body = nullptr;
    // Detached before the members go, so Box2D cannot call a listener that is already freed.
    _world->SetDestructionListener(nullptr);
    _world->SetContactListener(nullptr);
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) { _world->SetGravity(ToB2(gravity)); }

// Made on first use: a static body at the origin without rotation, so its local points equal world
// points. Joints without a connected body hang on it.
b2Body& PhysicsWorld2D::Ground() {
    if (!_ground) {
        b2BodyDef def;
        _ground = _world->CreateBody(&def);
    }
    return *_ground;
}

template <class T>
void PhysicsWorld2D::AddTo(std::vector<T*>& list, T& item) {
    // An index of 0 or more means registered already. Callers rely on this to call `Add` again
    // just to mark something dirty.
    if (item._registryIndex >= 0) return;
    item._registryIndex = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsWorld2D::RemoveFrom(std::vector<T*>& list, T& item) {
    const int index = item._registryIndex;
    if (index < 0) return;
    // A hole, closed before the next walk: order is kept (bodies are written back parents first, as
    // they were added), and removing many costs what it removes.
    list[static_cast<std::size_t>(index)] = nullptr;
    item._registryIndex = -1;
    _hasHoles = true;
}

template <class T>
void PhysicsWorld2D::Compact(std::vector<T*>& list) {
    // With A, B, C and B removed, the list holds A, null, C; it becomes A, C and C's index drops
    // from 2 to 1. The indices must be renewed because `RemoveFrom` finds its slot by them.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->_registryIndex = static_cast<int>(i);
}

void PhysicsWorld2D::CloseHoles() {
    if (!_hasHoles) return;
    _hasHoles = false;
    Compact(_bodies);
    Compact(_colliders);
    Compact(_joints);
}

int PhysicsWorld2D::BodyCount() const {
    // Holes are skipped, so the count is right even between a removal and the next `CloseHoles`.
    return static_cast<int>(std::count_if(_bodies.begin(), _bodies.end(), [](auto* b) { return b != nullptr; }));
}

void PhysicsWorld2D::Refuse(const Object& object, int problem, const std::string& message) {
    // The insert succeeds only the first time for an object and problem, which keeps a fault that
    // lasts many steps to one log line.
    if (_refused.insert({object.InstanceId(), problem}).second) Log::Error("physics: " + message);
}

void PhysicsWorld2D::Accept(const Object& object, int problem) {
    // Forgets the problem, so it is logged again if it returns. The empty test spares the lookup
    // in the usual case, as this runs for each moved body.
    if (!_refused.empty()) _refused.erase({object.InstanceId(), problem});
}

// Reports whether the simulation can hold the pose and logs it if not; what happens then is up to
// the caller, which words it in `outcome`. A body at x = 2e7 gives "the body of 'Crate' cannot
// stand at (2e+07, 0) turned 90; it starts at the origin".
bool PhysicsWorld2D::CheckPose(const Component& part, const char* what, const Vector3& position, float degrees,
                               const char* outcome) {
    const SceneObject& object = part.GetSceneObject();
    if (!IsUsablePose(position, degrees)) {
        Refuse(object, kPose,
               std::string("the ") + what + " of '" + object.Name() + "' cannot stand at " +
                   PoseText(position, degrees) + outcome);
        return false;
    }
    Accept(object, kPose);
    return true;
}

// ---- registration ----

void PhysicsWorld2D::Add(Rigidbody2D& body) {
    AddTo(_bodies, body);
    // A body that was only disabled still has its Box2D body and is switched on again. A new one
    // gets its body in `BuildPending`.
    if (body._body) {
        body._body->SetEnabled(true);
    }
    _hasPending = true;
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
    RemoveFrom(_bodies, body);
    // Only disabled, not destroyed: fixtures and joints stay on the body for when it is enabled
    // again. `DestroyBody` is the final removal.
    if (body._body) body._body->SetEnabled(false);
}

void PhysicsWorld2D::DestroyBody(Rigidbody2D& body) {
    RemoveFrom(_bodies, body);
    if (!body._body) return;
    b2Body* b = body._body;
    // Cleared before the call, so the component no longer points at the body while the goodbyes
    // run.
    body._body = nullptr;
    _world->DestroyBody(b);  // the fixtures' colliders and the joints hear of it through Goodbyes
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    AddTo(_colliders, collider);
    collider._isDirty = true;
    _hasPending = true;
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    RemoveFrom(_colliders, collider);
    // Unlike a body, a collider keeps nothing while it is out; `Add` marks it dirty and its
    // fixtures are made afresh.
    DropFixtures(collider);
}

void PhysicsWorld2D::Add(Joint2D& joint) {
    AddTo(_joints, joint);
    joint._isDirty = true;
    _hasPending = true;
}

void PhysicsWorld2D::Remove(Joint2D& joint) {
    RemoveFrom(_joints, joint);
    DropJoint(joint);
}

// ---- building ----

void PhysicsWorld2D::CreateBody(Rigidbody2D& rb) {
    Transform& t = rb.GetTransform();
    Vector3 p = t.Position();
    float angle = t.WorldRotationZ();
    if (!CheckPose(rb, "body", p, angle, "; it starts at the origin")) {
        // The origin also becomes the synced pose below, so the transform still counts as moved
        // and is taken over once it is usable.
        p = {};
        angle = 0.0f;
    }
    b2BodyDef def;
    def.position = {p.x, p.y};
    def.angle = angle / kDegrees;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb._body = _world->CreateBody(&def);
    // The previous pose starts equal to the synced one, so the first blended frames have nothing
    // to slide in from.
    rb._syncedPosition = rb._previousPosition = {p.x, p.y};
    rb._syncedAngle = rb._previousAngle = angle;
    rb.ApplySettings();
    // Colliders that stood alone (or waited) below this body now belong to it.
    MarkAttachedColliders(rb.GetSceneObject(), rb);
}

void PhysicsWorld2D::MarkAttachedColliders(SceneObject& object, Rigidbody2D& rb) {
    // Only this body's own subtree can attach to it; a child with a body of its own takes its subtree.
    for (const auto& component : object.Components()) {
        auto* c = ComponentCast<Collider2D>(component.get());
        // Unregistered colliders are left out, because enabling them marks them dirty anyway.
        if (c && c->_registryIndex >= 0 && c->AttachedRigidbody() == &rb) c->_isDirty = true;
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i).GetSceneObject();
        if (!child.GetComponent<Rigidbody2D>()) MarkAttachedColliders(child, rb);
    }
}

void PhysicsWorld2D::DropFixtures(Collider2D& c) {
    if (c._attachedBody) {
        for (b2Fixture* f : c._fixtures) c._attachedBody->DestroyFixture(f);
        // Box2D works the mass out again from the remaining shapes when a fixture goes, so the
        // body's own mass is put back. A static collider's body has no user data and is passed
        // over.
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(c._attachedBody->GetUserData().pointer)) rb->ApplyMass();
    }
    c._fixtures.clear();
    c._attachedBody = nullptr;
    if (c._ownBody) {
        _world->DestroyBody(c._ownBody);
        c._ownBody = nullptr;
    }
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c) {
    Rigidbody2D* rb = c.AttachedRigidbody();
    b2Body* body = nullptr;
    if (rb) {
        body = rb->_body;
        if (!body) return;  // the body is not built (or not enabled) yet: stay pending
    }
    // Comes after the wait for the body, so a collider that cannot be built yet keeps what it has.
    DropFixtures(c);
    Transform& t = c.GetTransform();
    if (!body) {
        const Vector3 p = t.Position();
        if (!CheckPose(c, "collider", p, t.WorldRotationZ(), "; it is left out")) {
            // Tried again when the transform moves somewhere the simulation can hold.
            c._builtScale = {t.LossyScale().x, t.LossyScale().y};
            c._isDirty = true;
            return;
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = t.WorldRotationZ() / kDegrees;
        c._ownBody = _world->CreateBody(&def);
        c._ownSyncedPosition = {p.x, p.y};
        c._ownSyncedAngle = t.WorldRotationZ();
        body = c._ownBody;
    }
    c._attachedBody = body;
    const Vector3 scale = t.LossyScale();
    c._builtScale = {scale.x, scale.y};

    // Shapes sit in the frame the body will have this step: a transform moved since the last
    // sync is pushed to the body right after the build.
    b2Transform frame = body->GetTransform();
    // Say the body was synced at (0, 0), its transform has moved to (5, 0) and a collider point is
    // at (6, 0). The new frame gives the local point (1, 0); the old one would give (6, 0), which
    // lands at (11, 0) once the body follows.
    if (rb) {
        const Vector3 at = rb->GetTransform().Position();
        const float angle = rb->GetTransform().WorldRotationZ();
        if (IsUsablePose(at, angle) && (!Near({at.x, at.y}, rb->_syncedPosition) ||
                                        std::abs(angle - rb->_syncedAngle) > PhysicsSettings2D::kSyncTolerance))
            frame = b2Transform({at.x, at.y}, b2Rot(angle / kDegrees));
    }
    // The offset is added before the transform, so it is scaled and turned with the shape: at the
    // body's own pose, point 0.5 with offset 1 and scale 2 lands at 3. The world point is then
    // brought into the body's frame, where fixtures live.
    auto local = [&](Vector2 p) {
        const Vector3 world = t.TransformPoint({p.x + c._offset.x, p.y + c._offset.y, 0.0f});
        return b2MulT(frame, b2Vec2{world.x, world.y});
    };
    b2FixtureDef def;
    def.density = 1.0f;  // mass comes from Rigidbody2D; density only spreads it over the shapes
    def.friction = PhysicsSettings2D::kFriction;
    def.isSensor = c._isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // Box2D copies the shape, so the callers may pass local variables.
        c._fixtures.push_back(body->CreateFixture(&def));
    };
    bool refused = false;
    // Leaves out one shape and lets the others be built; the flag decides below whether the
    // collider stays dirty.
    auto refuse = [&](const std::string& what) {
        refused = true;
        Refuse(c.GetSceneObject(), kShape,
               "a shape of the collider of '" + c.GetSceneObject().Name() + "' is " + what + " (scale " +
                   Text(scale.x) + " x " + Text(scale.y) + "); it is left out");
    };

    Collider2D::ShapeSink sink;
    c.BuildShapes(sink);

    for (const auto& shape : sink.shapes) {
        using Kind = Collider2D::ShapeSink::Shape::Kind;
        if (shape.kind == Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = local(shape.points[0]);
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2,
            // -3) gives 1.5. A radius of 0 adds nothing and is no error.
            circle.m_radius = shape.radius * std::max(std::abs(scale.x), std::abs(scale.y));
            if (!IsUsable(circle.m_p) || !IsUsable(circle.m_radius))
                refuse("a circle of radius " + Text(circle.m_radius));
            else if (circle.m_radius > 0.0f) add(circle);
        } else if (shape.kind == Kind::Edge) {
            // Each segment becomes a fixture of its own, so three points give two edges.
            for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                const b2Vec2 a = local(shape.points[i]), b = local(shape.points[i + 1]);
                if (!IsUsable(a) || !IsUsable(b)) {
                    refuse("an edge reaching (" + Text(b.x) + ", " + Text(b.y) + ")");
                    break;
                }
                // Segments no longer than the linear slop are too short for Box2D and are skipped
                // without an error.
                if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                add(edge);
            }
        } else {
            std::vector<b2Vec2> outline;
            for (Vector2 p : shape.points) outline.push_back(local(p));
            if (!std::all_of(outline.begin(), outline.end(), [](b2Vec2 p) { return IsUsable(p); })) {
                refuse("a polygon with a point the simulation cannot hold");
                continue;
            }
            // A mirrored scale such as (-1, 1) turns the outline clockwise. It is put back,
            // because the convexity test and the triangulation both expect counter-clockwise
            // points.
            if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
            // Tests the area before Box2D sees the points, since `Set` asserts on outlines it
            // cannot build. Pieces too thin are dropped quietly, which also covers slivers left by
            // the triangulation.
            auto addPolygon = [&](const b2Vec2* points, int count) {
                if (std::abs(SignedArea(points, static_cast<std::size_t>(count))) <= b2_linearSlop * b2_linearSlop)
                    return;                                      // degenerate
                if (!IsBuildablePolygon(points, count)) return;  // slivers that weld to a line
                b2PolygonShape polygon;
                polygon.Set(points, count);
                add(polygon);
            };
            // Box2D polygons must be convex and have few corners. A dented outline, or a convex
            // one with too many points, is split into triangles.
            if (outline.size() <= b2_maxPolygonVertices && IsConvex(outline)) {
                addPolygon(outline.data(), static_cast<int>(outline.size()));
            } else {
                for (const auto& tri : Triangulate(outline)) addPolygon(tri.data(), 3);
            }
        }
    }
    // One collider may have several shapes, so the problem counts as gone only when none was
    // refused.
    if (!refused) Accept(c.GetSceneObject(), kShape);
    // Adding fixtures with a density makes Box2D recompute the mass, so the body's own value is
    // set again after the last one.
    if (rb) rb->ApplyMass();
    // A refused shape is tried again each step: the transform it came from may be mended.
    c._isDirty = refused;
}

void PhysicsWorld2D::DropJoint(Joint2D& joint) {
    if (joint._joint) {
        b2Joint* j = joint._joint;
        // Box2D does not report a joint destroyed by hand to the destruction listener, so the
        // pointer is cleared here.
        joint._joint = nullptr;
        _world->DestroyJoint(j);
    }
    joint._isDirty = true;
}

void PhysicsWorld2D::BuildJoint(Joint2D& joint) {
    DropJoint(joint);
    // Looks on the joint's own object only, not further up as colliders do. The joint stays dirty
    // on both early returns below, because `DropJoint` marked it.
    auto* own = joint.GetComponent<Rigidbody2D>();
    if (!own || !own->_body) return;  // waits for its body
    Rigidbody2D* other = joint.ConnectedBody();
    if (other && !other->_body) return;
    if (other == own || !IsUsable(ToB2(joint._anchor)) || !IsUsable(ToB2(joint._connectedAnchor))) {
        Refuse(joint.GetSceneObject(), kJoint,
               "a joint of '" + joint.GetSceneObject().Name() + "' " +
                   (other == own ? std::string("is connected to its own body")
                                 : "has an anchor the simulation cannot hold") +
                   "; it is not built");
        // Waiting would not help here, so it is not tried each step; a setter marks it dirty
        // again.
        joint._isDirty = false;  // until it is changed
        return;
    }
    Accept(joint.GetSceneObject(), kJoint);
    b2Body& a = *own->_body;
    b2Body& b = other ? *other->_body : Ground();
    // With the own body at (2, 0) unturned and anchor (0, 1), this is (2, 1). A connected body at
    // (5, 0), also unturned, then gets the connected anchor (-3, 1); without one the world point
    // (2, 1) itself is stored.
    const b2Vec2 anchorWorld = a.GetWorldPoint(ToB2(joint._anchor));
    if (joint._autoConfigureConnectedAnchor)
        joint._connectedAnchor = FromB2(other ? b.GetLocalPoint(anchorWorld) : anchorWorld);
    Joint2D::BuildContext context{*_world, a, b, ToB2(joint._anchor),
                                  other ? ToB2(joint._connectedAnchor) : b.GetLocalPoint(ToB2(joint._connectedAnchor))};
    joint._joint = joint.Build(context);
    // Lets `Goodbyes` find the component when Box2D frees the joint along with one of its bodies.
    if (joint._joint) joint._joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
    joint._isDirty = false;
}

void PhysicsWorld2D::BuildPending() {
    CloseHoles();
    if (!_hasPending) return;
    // Cleared first and gathered again from the dirty flags at the end; the `|=` there keeps a
    // request raised while building.
    _hasPending = false;
    // Bodies come first because fixtures and joints are put on them, and because creating a body
    // marks the colliders below it dirty in time for the next loop.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (!_bodies[i]->_body) CreateBody(*_bodies[i]);
    for (Collider2D* c : _colliders)
        if (c->_isDirty) BuildFixtures(*c);
    for (Joint2D* j : _joints)
        if (j->_isDirty) BuildJoint(*j);
    // Anything still waiting (a body not yet enabled) is tried again next step.
    for (Collider2D* c : _colliders) _hasPending |= c->_isDirty;
    for (Joint2D* j : _joints) _hasPending |= j->_isDirty;
}

// ---- the step ----

namespace {

// With many bodies these loops wait on memory, one object at a time; fetching a few items ahead
// (first the component, then, once it has arrived, its object's transform) overlaps the waits.
template <class T>
void FetchAhead(const std::vector<T*>& list, std::size_t i) {
    // At i = 20 this asks for component 36 and for the transform of component 28, which was itself
    // asked for at i = 12. Entries are followed without a null check, so the list must have no
    // holes.
    constexpr std::size_t kComponentAhead = 16, kTransformAhead = 8;
    if (i + kComponentAhead < list.size()) __builtin_prefetch(list[i + kComponentAhead]);
    if (i + kTransformAhead < list.size()) __builtin_prefetch(&list[i + kTransformAhead]->GetTransform());
}

}  // namespace

// Carries changes made by game code into the simulation. Transforms are compared with the synced
// pose rather than the body's, because an interpolated transform lags behind its body on purpose
// and must not pull it back.
void PhysicsWorld2D::SyncTransforms() {
    BuildPending();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        FetchAhead(_bodies, i);
        Rigidbody2D* rb = _bodies[i];
        Transform& t = rb->GetTransform();
        const Vector3 p = t.Position();
        const float angle = t.WorldRotationZ();
        if (!Near({p.x, p.y}, rb->_syncedPosition) ||
            std::abs(angle - rb->_syncedAngle) > PhysicsSettings2D::kSyncTolerance) {
            // The synced pose stays as it was, so the transform is checked again on the next sync
            // and taken over once it is usable.
            if (!CheckPose(*rb, "body", p, angle, "; it stays where it was")) continue;
            rb->_body->SetTransform({p.x, p.y}, angle / kDegrees);
            // Setting a transform does not wake a body; a sleeping one would stay hanging where it
            // was put.
            rb->_body->SetAwake(true);
            // Moving the previous pose too makes this a jump: the blend does not slide through the
            // space between.
            rb->_syncedPosition = rb->_previousPosition = {p.x, p.y};
            rb->_syncedAngle = rb->_previousAngle = angle;
        }
    }
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        FetchAhead(_colliders, i);
        Collider2D* c = _colliders[i];
        Transform& t = c->GetTransform();
        const Vector3 scale = t.LossyScale();
        // Box2D shapes cannot be scaled in place, so a new scale means new fixtures. The rebuild
        // also places a static collider's body, hence the `continue`.
        if (!Near({scale.x, scale.y}, c->_builtScale)) {
            BuildFixtures(*c);
            continue;
        }
        // Fixtures on a Rigidbody2D travel with its body; only a static collider has a body to
        // move here.
        if (!c->_ownBody) continue;
        const Vector3 p = t.Position();
        const float angle = t.WorldRotationZ();
        if (!Near({p.x, p.y}, c->_ownSyncedPosition) ||
            std::abs(angle - c->_ownSyncedAngle) > PhysicsSettings2D::kSyncTolerance) {
            if (!CheckPose(*c, "collider", p, angle, "; it stays where it was")) continue;
            c->_ownBody->SetTransform({p.x, p.y}, angle / kDegrees);
            c->_ownSyncedPosition = {p.x, p.y};
            c->_ownSyncedAngle = angle;
        }
    }
}

void PhysicsWorld2D::Step(float seconds) {
    SyncTransforms();
    // Notes the pose before the step as the start of the blend. It must follow the sync, so that a
    // teleport is included, and precede the step, which moves the body on.
    for (Rigidbody2D* rb : _bodies) {
        if (rb->_interpolation != RigidbodyInterpolation2D::Interpolate) continue;
        rb->_previousPosition = FromB2(rb->_body->GetPosition());
        rb->_previousAngle = rb->_body->GetAngle() * kDegrees;
    }
    _world->Step(seconds, PhysicsSettings2D::kVelocityIterations, PhysicsSettings2D::kPositionIterations);
    // Written back before the contacts are delivered, so callbacks find transforms at their
    // stepped poses and are free to move or destroy things.
    WriteBack();
    DeliverContacts();
}

void PhysicsWorld2D::WriteBack() {
    CloseHoles();  // nothing runs game code since the sync; kept for safety
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        FetchAhead(_bodies, i);
        Rigidbody2D* rb = _bodies[i];
        b2Body* body = rb->_body;
        // The step does not move static bodies, and sleeping ones are at rest, so their transforms
        // are left alone.
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle() * kDegrees;
        Transform& t = rb->GetTransform();
        // The simulation knows only x and y; z is kept from the transform.
        t.SetPosition({p.x, p.y, t.Position().z});
        t.SetWorldRotationZ(angle);
        // Marks the pose as ours, or the next sync would take it for a move by game code and push
        // it back into the body.
        rb->_syncedPosition = {p.x, p.y};
        rb->_syncedAngle = angle;
    }
}

void PhysicsWorld2D::ApplyInterpolation() {
    if (!Runtime::Exists()) return;
    const auto& time = Runtime::Current().TimeValues();
    // Without a fixed step length there is nothing to divide by and the transforms stay as they
    // are.
    if (time.fixedDeltaTime <= 0.0) return;
    // The share of a fixed step already waiting: 0.005 s of a 0.02 s step gives 0.25. A body that
    // went from x = 1 to x = 2 is then shown at 1.25.
    const float alpha = static_cast<float>(std::clamp(time.accumulator / time.fixedDeltaTime, 0.0, 1.0));
    CloseHoles();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        FetchAhead(_bodies, i);
        Rigidbody2D* rb = _bodies[i];
        if (rb->_interpolation != RigidbodyInterpolation2D::Interpolate || !rb->_body || !rb->_body->IsAwake())
            continue;
        Transform& t = rb->GetTransform();
        // A transform moved by code since the last sync is a teleport the next step carries over;
        // blending would put the old pose back in frames without a step.
        const Vector3 current = t.Position();
        if (!Near({current.x, current.y}, rb->_syncedPosition)) continue;
        // The body itself stays at its stepped pose; only the shown transform lags behind it.
        const b2Vec2 p = rb->_body->GetPosition();
        const Vector2 shown = Vector2::Lerp(rb->_previousPosition, {p.x, p.y}, alpha);
        const float angle = rb->_previousAngle + (rb->_body->GetAngle() * kDegrees - rb->_previousAngle) * alpha;
        t.SetPosition({shown.x, shown.y, current.z});
        t.SetWorldRotationZ(angle);
        // The shown pose counts as synced, so the next sync leaves the body at its stepped pose.
        rb->_syncedPosition = shown;
        rb->_syncedAngle = angle;
    }
}

namespace {

// Whether a side may still hear of the contact: alive, simulated, not on its way out.
bool CanReceive(const Collider2D* c) {
    return c && !c->IsDestroyMarked() && c->IsActiveAndEnabled() && !c->GetSceneObject().IsDestroyMarked();
}

}  // namespace

// Hands each recorded contact to both colliders' objects, with normal and velocity turned to suit
// the receiver. Runs outside the Box2D step, so callbacks may create, destroy or disable
// components.
void PhysicsWorld2D::DeliverContacts() {
    if (_recorder->pending_.empty()) return;
    // Both lists keep their room between steps.
    std::vector<PendingContact>& contacts = _delivering;
    contacts.clear();
    // The walk goes over a list of its own, so nothing recorded from now on can disturb it, and
    // the recorder is left with an empty one.
    contacts.swap(_recorder->pending_);
    for (const PendingContact& contact : contacts) {
        for (int side = 0; side < 2; ++side) {
            // Both sides are checked again before every delivery: an earlier callback may have
            // destroyed or deactivated either of them.
            Collider2D* self = (side == 0 ? contact.a : contact.b).Get();
            Collider2D* other = (side == 0 ? contact.b : contact.a).Get();
            // If either side is gone, neither hears of the contact any more, so the second side is
            // not tried.
            if (!CanReceive(self) || !CanReceive(other)) break;
            // The collider's object hears of it, and the body's object when that is another one.
            Handle<SceneObject> receivers[2] = {&self->GetSceneObject(), nullptr};
            if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && &rb->GetSceneObject() != &self->GetSceneObject())
                receivers[1] = &rb->GetSceneObject();
            // Made before the first callback: the collider's object may destroy either side, and
            // the body's object must then be passed over.
            const Handle<Collider2D> selfHandle(self), otherHandle(other);
            for (const auto& receiver : receivers) {
                if (!receiver || !CanReceive(selfHandle.Get()) || !CanReceive(otherHandle.Get())) continue;
                if (contact.isTrigger) {
                    ComponentHooks::SendTriggerEnter2D(*receiver.Get(), *otherHandle.Get());
                } else {
                    // The stored normal runs from a to b, while a receiver expects it to point at
                    // itself. If a falls on floor b at 5 units per second, the record holds normal
                    // (0, -1) and velocity (0, -5): a gets (0, 1) and (0, -5), b gets (0, -1) and
                    // (0, 5).
                    Collision2D collision(*otherHandle.Get(), *selfHandle.Get(), contact.point,
                                          side == 0 ? -contact.normal : contact.normal,
                                          side == 0 ? contact.relativeVelocity : -contact.relativeVelocity);
                    ComponentHooks::SendCollisionEnter2D(*receiver.Get(), collision);
                }
            }
        }
    }
}

// ---- queries ----

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    // Builds and moves whatever changed since the last step, so the ray meets the scene as the
    // transforms show it now.
    SyncTransforms();
    RaycastHit2D hit;
    const Vector2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (dir.SqrMagnitude() == 0.0f || !(distance > 0.0f)) return hit;
    // Box2D needs a finite ray; farther than any scene reaches.
    const float length = std::isfinite(distance) ? distance : 1.0e6f;
    struct Closest final : b2RayCastCallback {
        bool hitsTriggers;
        Collider2D* collider = nullptr;
        b2Vec2 point{}, normal{};
        float fraction = 1.0f;
        // Box2D calls this in no set order. Returning -1 ignores the fixture and goes on at full
        // length, while returning the fraction shortens the ray, so the last hit kept is the
        // closest.
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            if (fixture->IsSensor() && !hitsTriggers) return -1.0f;
            Collider2D* c = ColliderOf(fixture);
            if (!c) return -1.0f;
            collider = c;
            point = p;
            normal = n;
            fraction = f;
            return f;  // clip the ray: only closer hits are reported from now on
        }
    } query;
    query.hitsTriggers = Physics2D::QueriesHitTriggers();
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = from + length * ToB2(dir);
    _world->RayCast(&query, from, to);
    if (!query.collider) return hit;
    hit.collider = query.collider;
    hit.point = FromB2(query.point);
    hit.normal = FromB2(query.normal);
    // For a query of length 20 that hits at 5, the fraction is 0.25 and the distance 5. An
    // infinite query is measured against the finite length used instead, so its fraction is tiny
    // but its distance is still in units.
    hit.fraction = query.fraction * length / (std::isfinite(distance) ? distance : length);
    hit.distance = query.fraction * length;
    return hit;
}

}  // namespace Engine
