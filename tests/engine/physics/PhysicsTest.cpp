/*
 * Exercises the 2D physics components through whole frames: a test builds scene objects with
 * bodies, colliders and joints, calls Frames to advance them, then reads transforms or the
 * contacts that ContactLog has recorded. Under Start(0.02) a frame holds one fixed step, so 50
 * frames make one second. The interpolation test starts again at 1/60 s, because a blended pose
 * needs frames shorter than the step. Expected positions come from plain mechanics, with
 * tolerances for the solver. Gravity and the trigger switch for queries are static settings, so
 * tests have to put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace {

using namespace Engine;

/// Records every contact its object hears of.
class ContactLog : public Component {
public:
    // For a trigger the point stays at its default, because that callback gets the other collider
    // and no contact point.
    struct Entry {
        std::string kind;
        std::string otherTag;
        Vector2 point;
    };
    std::vector<Entry> entries;
    // Runs after the entry is stored and while contacts are still being delivered, so a test can
    // destroy objects in the middle of a delivery.
    std::function<void(const std::string& otherTag)> onContact;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }

protected:
    void OnCollisionEnter2D(Collision2D& c) override {
        entries.push_back({"collision", c.Tag(), c.Point()});
        if (onContact) onContact(c.Tag());
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back({"trigger", other.GetSceneObject().Tag(), {}});
        if (onContact) onContact(other.GetSceneObject().Tag());
    }
};

class PhysicsTest : public RuntimeFixture {
protected:
    // Gravity is set through a static call and one test below changes it, so each test begins by
    // putting the default back.
    void SetUp() override {
        RuntimeFixture::SetUp();
        Start(0.02);  // one fixed step per frame
        Physics2D::SetGravity(PhysicsSettings2D::kDefaultGravity);
    }

    // Makes a box without a Rigidbody2D, so it stays where it is put and serves as ground, wall or
    // zone.
    SceneObject& Box(const std::string& tag, Vector2 at, Vector2 size, bool isTrigger = false) {
        SceneObject& o = SceneObject::Create("box");
        o.SetTag(tag);
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(isTrigger);
        return o;
    }
    // Makes a body with a circle. The z of 5 differs from the boxes' 0, so a test can see whether
    // the simulation leaves z alone.
    SceneObject& Ball(const std::string& tag, Vector2 at, float radius = 0.5f) {
        SceneObject& o = SceneObject::Create("ball");
        o.SetTag(tag);
        o.GetTransform().SetPosition({at.x, at.y, 5.0f});
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return o;
    }
    static Vector2 Pos(SceneObject& o) {
        const Vector3 p = o.GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(PhysicsTest, CircleOnStaticBoxReportsOneCollisionEnterToEachSideWithTags) {
    SceneObject& ground = Box("Wall", {0, 0}, {10, 1});
    SceneObject& ball = Ball("Enemy", {0, 3});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& ballLog = ball.AddComponent<ContactLog>();

    // The ball's centre drops from y 3 to y 1, where its radius of 0.5 meets the top face at 0.5.
    // That takes about 0.64 s, so most of the three seconds is spent at rest, where a repeated
    // enter would show.
    Frames(150);  // falls, lands, comes to rest: still one enter

    ASSERT_EQ(ballLog.entries.size(), 1u);
    ASSERT_EQ(groundLog.entries.size(), 1u);
    EXPECT_EQ(ballLog.entries[0].kind, "collision");
    EXPECT_EQ(ballLog.entries[0].otherTag, "Wall");
    EXPECT_EQ(groundLog.entries[0].otherTag, "Enemy");
    EXPECT_NEAR(ballLog.entries[0].point.y, 0.5f, 0.05f);  // the box's top face
    EXPECT_NEAR(ballLog.entries[0].point.x, 0.0f, 0.05f);
    EXPECT_NEAR(Pos(ball).y, 1.0f, 0.03f);                    // resting on it
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().z, 5.0f);  // z is the object's own
}

TEST_F(PhysicsTest, TriggerReportsTriggerEnterAndNoCollision) {
    SceneObject& zone = Box("t_Borders", {0, 0}, {10, 1}, /*isTrigger=*/true);
    SceneObject& ball = Ball("Enemy", {0, 3});
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& ballLog = ball.AddComponent<ContactLog>();

    // Two seconds of free fall cover more than 19 units, so a ball that nothing stops ends far
    // below the bound of -2 checked at the end.
    Frames(100);

    ASSERT_EQ(zoneLog.entries.size(), 1u);
    ASSERT_EQ(ballLog.entries.size(), 1u);
    EXPECT_EQ(zoneLog.entries[0].kind, "trigger");
    EXPECT_EQ(zoneLog.entries[0].otherTag, "Enemy");
    EXPECT_EQ(ballLog.entries[0].kind, "trigger");
    EXPECT_EQ(ballLog.entries[0].otherTag, "t_Borders");
    EXPECT_LT(Pos(ball).y, -2.0f);  // fell straight through
}

TEST_F(PhysicsTest, ContactsOfDestroyedOrDeactivatedObjectsAreNotDelivered) {
    SceneObject& ground = Box("Wall", {0, 0}, {20, 1});
    Ball("Enemy", {-3, 3});
    SceneObject& second = Ball("Touch", {3, 3});  // lands in the same step as the first
    SceneObject& third = Ball("PlayerBalloon", {0, 3});
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& secondLog = second.AddComponent<ContactLog>();
    auto& thirdLog = third.AddComponent<ContactLog>();
    // The reference to the second ball is of no use once the object is destroyed; the handle can
    // still be asked whether it is alive.
    Handle<SceneObject> secondHandle(&second);
    groundLog.onContact = [&](const std::string& tag) {
        // Destroys the second ball from inside the callback for the first, while its own contact
        // from the same step is still waiting. The test relies on "Enemy" being delivered first:
        // the other order would leave two entries in groundLog.
        if (tag == "Enemy" && secondHandle) runtime->Destroy(*secondHandle.Get());
    };
    // After 0.2 s the balls have fallen about 0.2 units and are still well above the ground.
    Frames(10);
    third.SetActive(false);  // deactivated in mid-air: no collider, no callbacks

    Frames(100);

    ASSERT_EQ(groundLog.entries.size(), 1u);
    EXPECT_EQ(groundLog.entries[0].otherTag, "Enemy");
    EXPECT_FALSE(secondHandle.IsAlive());
    (void)secondLog;  // destroyed with its object; it heard nothing before
    EXPECT_TRUE(thirdLog.entries.empty());
}

TEST_F(PhysicsTest, DisabledColliderLetsBodiesThroughUntilEnabled) {
    SceneObject& ground = Box("Wall", {0, 0}, {10, 1});
    auto* collider = ground.GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    SceneObject& ball = Ball("Enemy", {0, 3});
    // In 1.2 s the ball falls about 7 units, to around y -4, so it is already below the box when
    // the collider comes back on.
    Frames(60);
    EXPECT_LT(Pos(ball).y, 0.0f);

    collider->SetEnabled(true);
    // Dropped at x 4, inside the box's half width of 5. Resting at y 1 shows that the collider
    // holds bodies again.
    SceneObject& late = Ball("Enemy", {4, 3});
    Frames(100);
    EXPECT_NEAR(Pos(late).y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, TransformFollowsTheSimulationAndMovesTheBody) {
    SceneObject& o = SceneObject::Create("mover");
    auto& body = o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>();
    body.SetGravityScale(0.0f);
    body.SetVelocity({2.0f, 0.0f});  // set before the body exists
    body.SetAngularVelocity(90.0f);
    Frames(50);  // one second
    EXPECT_NEAR(Pos(o).x, 2.0f, 1e-3f);
    EXPECT_NEAR(o.GetTransform().WorldRotationZ(), 90.0f, 0.01f);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);

    o.GetTransform().SetPosition({-10.0f, 4.0f, 0.0f});  // a teleport between steps
    Frames(1);
    // The body takes over the new place and keeps its velocity: one step adds 2 x 0.02 = 0.04,
    // which gives x = -9.96.
    EXPECT_NEAR(Pos(o).x, -10.0f + 2.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(Pos(o).y, 4.0f, 1e-4f);
}

TEST_F(PhysicsTest, GravityScaleAndWorldGravityDecideTheFall) {
    struct Case {
        float gravityScale;
        Vector2 gravity;
        float expectedY;  // after 1 s from rest: 0.5 g t^2 (semi-implicit Euler is slightly ahead)
    };
    // The scale multiplies world gravity: in the last case 2 x -1 gives -2, and half of that over
    // one second is -1.
    const Case cases[] = {{1.0f, {0, -9.81f}, -4.905f}, {0.0f, {0, -9.81f}, 0.0f}, {2.0f, {0, -1.0f}, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gravityScale);
        Start(0.02);
        Physics2D::SetGravity(c.gravity);
        SceneObject& o = SceneObject::Create("faller");
        o.AddComponent<Rigidbody2D>().SetGravityScale(c.gravityScale);
        Frames(50);
        // Fifty Euler steps overshoot 0.5 g t^2 by the factor 51/50, or 2%, which the 3% margin
        // covers. The added 1e-4 keeps the case without gravity from having a tolerance of zero.
        EXPECT_NEAR(Pos(o).y, c.expectedY, std::abs(c.expectedY) * 0.03f + 1e-4f);
    }
}

TEST_F(PhysicsTest, MassIsClampedToTheEngineMinimum) {
    SceneObject& o = SceneObject::Create("light");
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetMass(0.0f);
    // A mass of zero is raised to the minimum and Mass() reports the raised value, while 9999
    // passes through unchanged.
    EXPECT_FLOAT_EQ(body.Mass(), PhysicsSettings2D::kMinimumMass);
    body.SetMass(9999.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 9999.0f);
}

TEST_F(PhysicsTest, HeavyStaticLikeBodyBarelyMovesWhenHit) {
    SceneObject& heavy = Ball("StaticObstacle", {0, 0});
    auto* heavyBody = heavy.GetComponent<Rigidbody2D>();
    heavyBody->SetMass(9999.0f);
    heavyBody->SetGravityScale(0.0f);
    SceneObject& light = Ball("Touch", {-3, 0});
    light.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    light.GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
    // The balls touch when their centres are 1 apart, so the light one travels 2 units at 5
    // units/s and hits after 0.4 s. The remaining 0.6 s would show a drift of the heavy one.
    Frames(50);
    EXPECT_LT(std::abs(Pos(heavy).x), 0.01f);
    EXPECT_LT(light.GetComponent<Rigidbody2D>()->Velocity().x, 1.0f);
}

TEST_F(PhysicsTest, HingeHoldsItsAnchorDistanceUnderGravity) {
    SceneObject& arm = SceneObject::Create("arm");
    arm.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    arm.AddComponent<Rigidbody2D>();
    arm.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    auto& hinge = arm.AddComponent<HingeJoint2D>();
    // The anchor is in the arm's own space: the arm stands at (2, 0), so (-2, 0) leads back to the
    // origin.
    hinge.SetAnchor({-2.0f, 0.0f});  // the world point (0, 0): no connected body

    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const Vector2 p = Pos(arm);
        // Checked in every frame, because a joint that stretches and recovers would pass a check
        // made once at the end.
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 2.0f, 0.02f) << "frame " << i;
        lowest = std::min(lowest, p.y);
    }
    EXPECT_TRUE(hinge.IsBuilt());
    // The lowest point of the circle is y -2, and a swing released from the side reaches it well
    // within the two seconds.
    EXPECT_LT(lowest, -1.9f);  // it swung down

    // Released from the hinge, the piece drops free.
    hinge.SetConnectedBody(nullptr);
    hinge.SetEnabled(false);
    // Disabling takes the joint down at once; no frame has to run first.
    EXPECT_FALSE(hinge.IsBuilt());
    const float before = Pos(arm).y;
    Frames(50);
    EXPECT_LT(Pos(arm).y, before - 2.0f);
}

TEST_F(PhysicsTest, HingeBetweenTwoBodiesKeepsThemTogether) {
    SceneObject& pivot = SceneObject::Create("pivot");
    auto& pivotBody = pivot.AddComponent<Rigidbody2D>();
    // A kinematic body follows its velocity and feels neither gravity nor the pull of the piece,
    // so two seconds at 1 unit/s put it at x 2.
    pivotBody.SetBodyType(RigidbodyType2D::Kinematic);
    pivotBody.SetVelocity({1.0f, 0.0f});
    SceneObject& piece = SceneObject::Create("piece");
    piece.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    piece.AddComponent<Rigidbody2D>();
    piece.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    auto& hinge = piece.AddComponent<HingeJoint2D>();
    hinge.SetConnectedBody(&pivotBody);
    // Seen from the piece at (0, -1), the anchor (0, 1) lies on the pivot's origin, which is why
    // the distance of 1 between the two has to hold.
    hinge.SetAnchor({0.0f, 1.0f});
    Frames(100);
    EXPECT_NEAR(Vector2::Distance(Pos(piece), Pos(pivot)), 1.0f, 0.02f);
    EXPECT_NEAR(Pos(pivot).x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, SpringPullsTowardsItsRestLength) {
    SceneObject& weight = SceneObject::Create("weight");
    weight.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    weight.AddComponent<Rigidbody2D>();
    auto& spring = weight.AddComponent<SpringJoint2D>();
    spring.SetConnectedAnchor({0.0f, 0.0f});  // hangs from the world point (0, 0)
    spring.SetFrequency(2.0f);
    // A ratio of 1 is critical damping: the weight settles without swinging, well within the six
    // seconds that follow.
    spring.SetDampingRatio(1.0f);
    Frames(300);
    // Settles below its rest length by about g / (2 pi f)^2.
    const float stretch = 9.81f / std::pow(2.0f * 3.14159265f * 2.0f, 2.0f);
    // At 2 Hz the stretch is 9.81 / 157.9, about 0.062, so the weight comes to rest near y -1.062.
    EXPECT_NEAR(Pos(weight).y, -1.0f - stretch, 0.02f);
    // The test sets no length, so the spring has taken it from the distance between its two
    // anchors at the start, which is 1.
    EXPECT_FLOAT_EQ(spring.Distance(), 1.0f);
}

TEST_F(PhysicsTest, RaycastFindsTheFirstColliderOnItsPath) {
    Box("Wall", {6, 0}, {1, 1});
    Box("Enemy", {3, 0}, {1, 1});
    // Its near face is at 1.5 - 0.1 = 1.4, in front of the "Enemy" box at 3 - 0.5 = 2.5, so the
    // trigger switch decides which of the two the first ray reports.
    Box("t_Borders", {1.5f, 0}, {0.2f, 3}, /*isTrigger=*/true);

    struct Case {
        Vector2 origin, direction;
        float distance;
        bool hitsTriggers;
        const char* tag;  // null: no hit
        float hitDistance;
    };
    // Hit distances run to the near face. From x 10 leftwards the "Wall" box ends at 6.5, which
    // gives 3.5; a ray of length 2 stops short of the face at 2.5; and the ray with direction (0,
    // -2) still measures 4.5 in world units, from y 5 to the top face at 0.5.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 100.0f, false, "Enemy", 2.5f},
        {{0, 0}, {1, 0}, 100.0f, true, "t_Borders", 1.4f},
        {{0, 0}, {1, 0}, 2.0f, false, nullptr, 0.0f},
        {{10, 0}, {-1, 0}, std::numeric_limits<float>::infinity(), false, "Wall", 3.5f},
        {{0, 5}, {1, 0}, 100.0f, false, nullptr, 0.0f},
        {{3, 5}, {0, -2}, 100.0f, false, "Enemy", 4.5f},  // direction need not be unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag ? c.tag : "miss");
        Physics2D::SetQueriesHitTriggers(c.hitsTriggers);
        // No frame has run since the boxes were made, so the query has to find colliders that no
        // step has simulated yet.
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        ASSERT_EQ(static_cast<bool>(hit), c.tag != nullptr);
        if (!c.tag) continue;
        EXPECT_EQ(hit.collider->GetSceneObject().Tag(), c.tag);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    }
    // The setting is static and would outlive this test, so it is switched back on for those that
    // follow.
    Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(PhysicsTest, PolygonAndEdgeCollidersHoldBodies) {
    SceneObject& floor = SceneObject::Create("floor");
    floor.SetTag("Wall");
    // An open V whose lowest point is (0, -1), straight below the corner of the falling L.
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, -1}, {5, 0}});
    SceneObject& l = SceneObject::Create("L");
    l.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    l.AddComponent<Rigidbody2D>();
    // A concave L with six corners.
    l.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
    auto& log = l.AddComponent<ContactLog>();
    Frames(200);
    // The L is concave and the floor has two segments, yet the landing counts as one collision
    // between two objects. The wide range for y just shows that the V held it: in free fall four
    // seconds would cover about 78 units.
    EXPECT_EQ(log.Count("collision"), 1);
    EXPECT_GT(Pos(l).y, -2.0f);
    EXPECT_LT(Pos(l).y, 2.0f);
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirShapes) {
    SceneObject& ground = Box("Wall", {0, 0}, {1, 1});
    ground.GetTransform().SetLocalScale({10.0f, 2.0f, 1.0f});  // 10 x 2: top face at y 1
    // At x 4 the ball would miss the unscaled box, which ends at 0.5; scaled by ten it reaches to
    // 5. The ball then rests at 1 + 0.5 = 1.5.
    SceneObject& ball = Ball("Enemy", {4, 4});
    Frames(150);
    EXPECT_NEAR(Pos(ball).y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, ClonedTemplatesAreSimulated) {
    SceneObject& original = Ball("Enemy", {0, 10});
    original.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    original.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 1.0f});
    // The copy has to carry over the gravity scale of 0 and the velocity of 1 unit/s, which
    // together bring it from y 10 to y 11 in one second.
    SceneObject* copy = runtime->Instantiate(original, nullptr);
    ASSERT_NE(copy, nullptr);
    // Moved before its first step, so its body must start from here and not from the original's
    // place at x 0.
    copy->GetTransform().SetPosition({5.0f, 10.0f, 0.0f});
    Frames(50);
    EXPECT_NEAR(Pos(*copy).y, 11.0f, 1e-3f);
    EXPECT_NEAR(Pos(*copy).x, 5.0f, 1e-4f);
}

/// Reads its object's x in Update and again in LateUpdate; moves it in Update when told.
class PoseReader : public Component {
public:
    std::vector<float> inUpdate, inLate;
    std::optional<float> moveTo;

protected:
    // Records the pose before moving, so inUpdate holds what the frame began with. moveTo is
    // cleared afterwards, which makes the move happen once.
    void Update() override {
        inUpdate.push_back(GetTransform().Position().x);
        if (moveTo) GetTransform().SetPosition({*moveTo, 0.0f, 0.0f});
        moveTo.reset();
    }
    void LateUpdate() override { inLate.push_back(GetTransform().Position().x); }
};

TEST_F(PhysicsTest, InterpolatedPoseIsInPlaceBeforeUpdate) {
    Start(1.0 / 60.0);  // frames shorter than the step: the shown pose is a blend
    SceneObject& o = SceneObject::Create("smooth");
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    body.SetVelocity({3.0f, 0.0f});
    auto& reader = o.AddComponent<PoseReader>();
    Frames(30);
    // One entry per frame, so equal indexes in inUpdate and inLate belong to the same frame.
    ASSERT_EQ(reader.inUpdate.size(), 30u);
    for (std::size_t i = 0; i < reader.inUpdate.size(); ++i)
        EXPECT_FLOAT_EQ(reader.inUpdate[i], reader.inLate[i])
            << "frame " << i + 1 << ": Update saw the pose of the frame";
    // 0.5 s at 3 units/s, shown a fraction of a step behind the body.
    EXPECT_NEAR(reader.inLate.back(), 1.5f - 3.0f * 0.02f, 3.0f * 0.02f);
    // body.Position() is the place reached by the last step, while the transform shows a blend
    // that trails it by up to one step, 3 x 0.02 = 0.06 units.
    EXPECT_LT(reader.inLate.back(), body.Position().x) << "the body itself is ahead of the blend";

    // A move made in Update survives: the blend does not write over it afterwards.
    reader.moveTo = -4.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(reader.inLate.back(), -4.0f);
    Frames(3);
    // The body has moved along with the transform: three more frames add about 0.15, which leaves
    // x near -3.85. A body left at its old place would pull the pose back towards 1.5.
    EXPECT_LT(Pos(o).x, -3.0f);
}

}  // namespace

namespace {

// A body that comes after its colliders takes those below it (and only those), and bodies that go
// leave the others simulated.
TEST_F(PhysicsTest, ALateBodyTakesTheCollidersBelowItAndRemovalsKeepTheRest) {
    // The centre at -0.5 and the height of 1 put the top face at y 0, so a circle of radius 0.5
    // rests with its centre at 0.5.
    Box("Ground", {0, -0.5f}, {40, 1});
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetPosition({0, 3, 0});
    SceneObject& below = SceneObject::Create("below", &parent.GetTransform());
    below.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    SceneObject& owned = SceneObject::Create("owned", &parent.GetTransform());
    owned.GetTransform().SetLocalPosition({3, 0, 0});
    owned.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    owned.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    // Lets the colliders go through two frames without a body on the parent, so that the body
    // added next really comes after them.
    Frames(2);
    parent.AddComponent<Rigidbody2D>();  // after the colliders: it takes "below", not "owned"'s
    std::vector<SceneObject*> others;
    // The row runs from x -18 to -8 in steps of 2, on the ground and clear of the parent at 0.
    for (int i = 0; i < 6; ++i) others.push_back(&Ball("Ball", {-18.0f + 2.0f * static_cast<float>(i), 3.0f}));
    Frames(2);
    // Removes balls 0, 2 and 4, so the survivors have gaps around them. Bookkeeping that mixed up
    // neighbours on removal would leave one of them hanging in the air.
    for (int i = 0; i < 6; i += 2) DestroyImmediate(others[static_cast<std::size_t>(i)]);
    Frames(60);
    EXPECT_NEAR(Pos(parent).y, 0.5f, 0.05f) << "its child's circle rests on the ground";
    EXPECT_EQ(below.GetComponent<CircleCollider2D>()->AttachedRigidbody(), parent.GetComponent<Rigidbody2D>());
    // The nearest body on the way up owns a collider: "owned" has one itself, so the parent's does
    // not take its circle.
    EXPECT_EQ(owned.GetComponent<CircleCollider2D>()->AttachedRigidbody(), owned.GetComponent<Rigidbody2D>());
    for (int i = 1; i < 6; i += 2)
        EXPECT_NEAR(Pos(*others[static_cast<std::size_t>(i)]).y, 0.5f, 0.05f) << "still simulated: " << i;
}

TEST_F(PhysicsTest, ShapesRebuiltInTheFrameTheirObjectMovesStayOnIt) {
    SceneObject& ball = Ball("Enemy", {0, 10});
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Frames(2);
    ball.GetTransform().SetPosition({5.0f, 10.0f, 0.0f});
    // Changed in the same frame as the position, so one step has to deal with both a new place and
    // a rebuilt shape.
    ball.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Frames(1);
    auto& circle = *ball.GetComponent<CircleCollider2D>();
    // The radius is now 0.5 x 2 = 1, so the circle reaches from x 4 to 6. The point at 5.9 would
    // lie outside the old radius, which ends at 5.5.
    EXPECT_TRUE(circle.OverlapPoint({5.9f, 10.0f})) << "the new radius around the new place";
    EXPECT_FALSE(circle.OverlapPoint({0.0f, 10.0f})) << "nothing left where it was";
}

// Values no simulation can hold: each one is refused where it would reach the physics library,
// with an error naming the object, and the frame goes on; once mended, the body simulates again.
TEST_F(PhysicsTest, ValuesThePhysicsCannotHoldAreRefusedWithAnError) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> arrange;
        // False where the mending in the loop does not undo the damage: it resets position,
        // rotation, scale and velocity, but not a collider's radius.
        bool landsOnceMended = true;
    };
    const Case cases[] = {
        {"hinge on its own body",
         [](SceneObject& o) { o.AddComponent<HingeJoint2D>().SetConnectedBody(o.GetComponent<Rigidbody2D>()); }},
        {"spring on its own body",
         [](SceneObject& o) { o.AddComponent<SpringJoint2D>().SetConnectedBody(o.GetComponent<Rigidbody2D>()); }},
        {"infinite scale",
         [&](SceneObject& o) {
             o.GetTransform().SetLocalScale({inf, inf, 1.0f});
         }},
        {"huge scale",
         [](SceneObject& o) {
             // 1e24 is finite, but its square exceeds the largest float, about 3.4e38, so a check
             // of the scale for infinity would not be enough.
             o.GetTransform().SetLocalScale({1e24f, 1e24f, 1.0f});
         }},
        {"huge flat scale",
         [](SceneObject& o) {
             o.GetTransform().SetLocalScale({1e24f, 1e-3f, 1.0f});
         }},
        {"infinite position",
         [&](SceneObject& o) {
             o.GetTransform().SetPosition({inf, 0.0f, 0.0f});
         }},
        {"not-a-number position",
         [&](SceneObject& o) {
             o.GetTransform().SetPosition({0.0f, nan, 0.0f});
         }},
        {"far position",
         [](SceneObject& o) {
             o.GetTransform().SetPosition({1e30f, 0.0f, 0.0f});
         }},
        {"not-a-number rotation",
         [&](SceneObject& o) {
             o.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, nan});
         }},
        {"infinite radius", [&](SceneObject& o) { o.GetComponent<CircleCollider2D>()->SetRadius(inf); }, false},
        {"infinite box",
         [&](SceneObject& o) {
             o.AddComponent<BoxCollider2D>().SetSize({inf, 1.0f});
         }},
        {"not-a-number polygon",
         [&](SceneObject& o) {
             o.AddComponent<PolygonCollider2D>().SetPoints({{0.0f, 0.0f}, {1.0f, nan}, {0.0f, 1.0f}});
         }},
        {"sliver polygon",
         [&](SceneObject& o) {
             // Three finite and distinct corners that enclose an area of just 0.0005. This is the
             // one case the loop does not ask to log an error.
             o.AddComponent<PolygonCollider2D>().SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.001f}});
         }},
        {"not-a-number mass", [&](SceneObject& o) { o.GetComponent<Rigidbody2D>()->SetMass(nan); }},
        {"infinite mass", [&](SceneObject& o) { o.GetComponent<Rigidbody2D>()->SetMass(inf); }},
        {"infinite velocity",
         [&](SceneObject& o) {
             o.GetComponent<Rigidbody2D>()->SetVelocity({inf, 0.0f});
         }},
        {"not-a-number spin", [&](SceneObject& o) { o.GetComponent<Rigidbody2D>()->SetAngularVelocity(nan); }},
        {"not-a-number gravity", [&](SceneObject& o) { o.GetComponent<Rigidbody2D>()->SetGravityScale(nan); }},
        {"infinite force",
         [&](SceneObject& o) {
             o.GetComponent<Rigidbody2D>()->AddForce({0.0f, -inf}, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so an error logged by an earlier one cannot satisfy the check.
        LogCapture log;
        SceneObject& ground = Box("Wall", {0, 0}, {10, 1});
        SceneObject& ball = Ball("Enemy", {0, 3});
        // Named before arrange runs, because a setter may refuse its value on the spot and the
        // error has to contain this name.
        ball.SetName(std::string("odd ") + c.what);
        c.arrange(ball);
        Frames(30);
        if (std::string(c.what) != "sliver polygon") {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "'odd " + std::string(c.what) + "'"));
        }
        // Puts the ball back above the box with a plain pose and no velocity. Two seconds are then
        // ample for the fall of 2 units.
        ball.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        ball.GetTransform().SetLocalEulerAngles({});
        ball.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        ball.GetComponent<Rigidbody2D>()->SetVelocity({});
        Frames(100);
        if (c.landsOnceMended) {
            EXPECT_NEAR(Pos(ball).y, 1.0f, 0.1f);
        }
        Destroy(&ball);
        Destroy(&ground);
        // Lets a frame pass after the two Destroy calls, so the old pair is gone before the next
        // case builds its own in the same place.
        Frames(1);
    }
}

}  // namespace
