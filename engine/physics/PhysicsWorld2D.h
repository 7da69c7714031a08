#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics2D.h"

class b2World;
class b2Body;

namespace Engine {

class Collider2D;
class Component;
class SceneObject;
class Joint2D;
class Object;
class Rigidbody2D;

/// The simulation behind the physics components of one runtime (physics area only; game code
/// uses the components and Physics2D). Created when the first physics component wakes, freed
/// with the last one. Each fixed step, after the FixedUpdate hooks:
///   build → push moved transforms → step → write poses back → deliver contacts.
class PhysicsWorld2D {
public:
    /// The world of the current runtime, created on first use. Needs a runtime.
    static std::shared_ptr<PhysicsWorld2D> Acquire();
    /// The existing world, or null.
    static PhysicsWorld2D* Current();

    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // the step
    /// One step of `seconds`. Called by the frame loop's physics phase; tests may call it.
    void Step(float seconds);
    /// Builds what is pending and pushes moved transforms to their bodies.
    void SyncTransforms();
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance);
    void SetGravity(Vector2 gravity);
    b2World& World() { return *_world; }
    int BodyCount() const;

    // registration (component hooks)
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);

private:
    class ContactRecorder;
    class Goodbyes;
    struct PendingContact;

    void BuildPending();
    void CreateBody(Rigidbody2D& body);
    void BuildFixtures(Collider2D& collider);
    void DropFixtures(Collider2D& collider);
    void BuildJoint(Joint2D& joint);
    void DropJoint(Joint2D& joint);
    void WriteBack();
    void ApplyInterpolation();
    void DeliverContacts();
    b2Body& Ground();
    /// Logs the refusal once per object and problem until Accept clears it.
    void Refuse(const Object& object, int problem, const std::string& message);
    void Accept(const Object& object, int problem);
    /// False (refused, logged once) when the pose is one the simulation cannot hold.
    bool CheckPose(const Component& part, const char* what, const Vector3& position, float degrees,
                   const char* outcome);

    template <class T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    void RemoveFrom(std::vector<T*>& list, T& item);
    template <class T>
    static void Compact(std::vector<T*>& list);
    void CloseHoles();
    void MarkAttachedColliders(SceneObject& object, Rigidbody2D& rb);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<Goodbyes> _goodbyes;
    b2Body* _ground = nullptr;
    std::vector<Rigidbody2D*> _bodies;        // enabled bodies
    std::vector<Collider2D*> _colliders;      // enabled colliders
    std::vector<Joint2D*> _joints;            // enabled joints
    std::vector<PendingContact> _delivering;  // contacts being handed to components
    bool _hasPending = true;
    bool _hasHoles = false;                            // removed entries wait as nulls in the lists above
    std::set<std::pair<std::uint64_t, int>> _refused;  // (instance id, problem) already reported
    Subscription _stepHook;
    Subscription _interpolationHook;
};

}  // namespace Engine
