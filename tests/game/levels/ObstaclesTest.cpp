/*
 * Drives stage obstacles, kill zones, repeaters and the stage file loader through real physics
 * frames. A typical test makes a piece while it is inactive, sets the fields of its component,
 * activates it, then moves the camera or runs frames and reads the body back. Camera height is the
 * main input, since many behaviours start once the camera has climbed far enough or come close
 * enough to a piece. Fields have to be set before activation, because several components act the
 * moment they wake. Frames last 1/60 s, so the frame counts here can be read as times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Enemy/Destroyer.h"
#include "Project/Scripts/Enemy/GoUp.h"
#include "Project/Scripts/Enemy/Randomizer.h"
#include "Project/Scripts/Enemy/Repeater.h"
#include "Project/Scripts/Enemy/TurnAround.h"
#include "Project/Scripts/Enemy/Values_Start.h"
#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Angular_Velocity.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"
#include "Project/Scripts/Stages/OldStage.h"
#include "Project/Scripts/Stages/Stage.h"
#include "StageCatalogueStub.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace LevelsTest;
using Engine::SceneObject;
using Engine::Vector2;

// Adds a camera at height 0 to the common fixture. The pointer does not own the camera and is set
// again by each SetUp.
class ObstaclesTest : public LevelsFixture {
protected:
    void SetUp() override {
        // The base setup has to run first, as the camera is created inside the runtime it starts.
        LevelsFixture::SetUp();
        camera = &MakeCamera(0.0f);
    }
    /// An inactive object with a body (gravity 0) and a box, so components can be set up before they wake.
    SceneObject& Piece(const std::string& name, Vector2 position, float mass = 1.0f, const std::string& tag = "Enemy") {
        auto& o = SceneObject::Create(name);
        o.SetActive(false);
        o.SetTag(tag);
        o.GetTransform().SetPosition({position.x, position.y, 0.0f});
        auto& body = o.AddComponent<Engine::Rigidbody2D>();
        // Without gravity a piece moves just by what the component under test or a collision does
        // to it.
        body.SetGravityScale(0.0f);
        body.SetMass(mass);
        o.AddComponent<Engine::BoxCollider2D>();
        return o;
    }
    void CameraTo(float y) { camera->GetTransform().SetPosition({0.0f, y, -10.0f}); }
    static Engine::Rigidbody2D& Body(SceneObject& o) { return *o.GetComponent<Engine::Rigidbody2D>(); }

    SceneObject* camera = nullptr;
};

// The old form waits until its own height plus the scale minus the camera size: 55 + 15 - 6.667 =
// 63.333. The newer form ignores its position and uses twice the scale: 2 x 10 - 7 = 13, although
// it stands at 80. At 20 with scale 20 both formulas give 33, so the last row is the one that
// tells them apart. The back height is twice the scale for both.
TEST_F(ObstaclesTest, StageHeightsOfBothForms) {
    const struct {
        const char* form;
        float y, scale, cameraSize, waitUntil, back;
    } cases[] = {{"OldStage", 20, 20, 7, 33, 40},
                 {"OldStage", 55, 15, 6.667f, 63.333f, 30},
                 {"Stage", 20, 20, 7, 33, 40},
                 {"Stage", 80, 10, 7, 13, 20}};
    for (const auto& c : cases) {
        camera->GetComponent<Engine::Camera>()->SetOrthographicSize(c.cameraSize);
        // Form and height together make the id differ for each row, for example h_OldStage55, so
        // every row loads and copies its own template.
        const std::string id = std::string("h_") + c.form + std::to_string(static_cast<int>(c.y));
        Vorn::Stages::Loader_Stage_Templates::LoadStageFromText(
            "{\"id\":\"" + id + "\",\"form\":\"" + c.form + "\",\"height\":" + std::to_string(c.scale) + "}", id);
        SceneObject* copy = Engine::Templates::Instantiate("Stages/" + id);
        ASSERT_NE(copy, nullptr);
        // The position has to be set before the heights are read, because the old form's result
        // depends on it.
        copy->GetTransform().SetPosition({0.0f, c.y, 0.0f});
        auto* stage = copy->GetComponent<Vorn::Stages::BaseStage>();
        EXPECT_NEAR(stage->GetWaitUntilHeight(), c.waitUntil, 1e-3) << c.form << " at " << c.y;
        EXPECT_FLOAT_EQ(stage->GetBackHeight(), c.back);
        stage->SetBorderActive(false);
        EXPECT_FALSE(stage->TopBorder->ActiveSelf());
        // Only the newer form shows the text it is given; the old form leaves its label empty.
        stage->SetStageDependency("7");
        auto* text = copy->GetComponentInChildren<Engine::TextMesh>(true);
        EXPECT_EQ(text->Text(), std::string(c.form) == "Stage" ? "7" : "");
    }
}

// The distance is how far the camera has climbed from where it stood, not how near it is to the
// obstacle. Starting at 10 with a distance of 3, the limit is 13: 12.99 is still too low, and
// exactly 13 is enough, while the obstacle itself is at 30.
TEST_F(ObstaclesTest, ActivationFollowsTheCameraClimb) {
    CameraTo(10.0f);
    auto& o = Piece("drop", {0, 30});
    auto& b = o.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    b._activationDistance = 3.0f;
    b._velocityPower = 2.0f;
    b._velocityAngle = 270.0f;
    o.SetActive(true);
    const float heights[] = {11.0f, 12.0f, 12.99f};
    for (float h : heights) {
        CameraTo(h);
        Frames(1);
        EXPECT_FALSE(b.IsActivated()) << h;
    }
    CameraTo(13.0f);
    Frames(1);
    EXPECT_TRUE(b.IsActivated());
    auto& zero = Piece("now", {0, 30});
    auto& z = zero.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    z._activationDistance = 0.0f;
    zero.SetActive(true);
    // No frame has run since SetActive, so a distance of 0 has to activate the obstacle as it
    // wakes and not in a later update.
    EXPECT_TRUE(z.IsActivated());  // on creation
}

// Angles are in degrees, counterclockwise from the right, so 90 is up and 270 is down. A power of
// 2 over 30 frames, or 0.5 s, moves the piece about 1 unit. The tolerance leaves room for a few
// frames of difference.
TEST_F(ObstaclesTest, VelocityObstaclesMoveAtTheirAngle) {
    const struct {
        float angle;
        Vector2 velocity;
    } cases[] = {{90, {0, 2}}, {180, {-2, 0}}, {270, {0, -2}}, {0, {2, 0}}};
    for (const auto& c : cases) {
        auto& o = Piece("v", {0, 5});
        auto& b = o.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
        b._velocityPower = 2.0f;
        b._velocityAngle = c.angle;
        o.SetActive(true);
        const Vector2 start = o.GetTransform().Position();
        Frames(30);
        const Vector2 moved = Vector2(o.GetTransform().Position()) - start;
        EXPECT_NEAR(moved.x, c.velocity.x * 0.5f, 0.08f) << c.angle;
        EXPECT_NEAR(moved.y, c.velocity.y * 0.5f, 0.08f) << c.angle;
        // The piece is removed and a frame is run before the next row, since the next piece starts
        // at the same point and the two would otherwise collide.
        Engine::Destroy(&o);
        Frames(1);
    }
}

// The piece is held by a very large mass, not by a static body type. The ball covers the 3 units
// between the centres in half a second, so 60 frames are enough for the hit. The camera stays at
// 0, far from the distance of 100, and here the touch alone does not activate the obstacle.
TEST_F(ObstaclesTest, StaticUntilActivationKeepsStillWhenHitEarly) {
    auto& heavy = Piece("heavy", {0, 0});
    auto& b = heavy.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    b._activationDistance = 100.0f;
    b._velocityPower = 1.0f;
    b._velocityAngle = 270.0f;
    b._makeObjectStaticUntilActivation = true;
    heavy.SetActive(true);
    auto& ball = Piece("ball", {-3, 0}, 1.0f, "Touch");
    ball.SetActive(true);
    Body(ball).SetVelocity({6, 0});
    Frames(60);
    EXPECT_FLOAT_EQ(Body(heavy).Mass(), Vorn::Stages::Behaviour_Obstacle_Velocity::kStaticMass);
    EXPECT_LT(std::fabs(heavy.GetTransform().Position().x), 0.01f);
    EXPECT_FALSE(b.IsActivated());
}

// No activation distance is set, so the block is already moving left when it is hit. The two
// centres are 2.5 apart and close at 3 units a second, so they touch well within the 60 frames.
// The contact then replaces the mass of 3 with 0.5 and the gravity scale of 0 with 0.4.
TEST_F(ObstaclesTest, ContactAfterActivationEndsTheBehaviourAndAppliesTheDefenderSettings) {
    auto& o = Piece("block", {0, 0}, 3.0f);
    auto& b = o.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    b._velocityPower = 1.0f;
    b._velocityAngle = 180.0f;
    b._changeMassWhenTouchDefender = true;
    b._massWhenTouchDefender = 0.5f;
    b._changeGravityScaleWhenTouchDefender = true;
    b._gravityScaleWhenTouchDefender = 0.4f;
    o.SetActive(true);
    auto& touch = Piece("protector", {-2.5f, 0}, 5.0f, "Touch");
    touch.SetActive(true);
    Body(touch).SetVelocity({2, 0});
    Frames(60);
    EXPECT_FLOAT_EQ(Body(o).Mass(), 0.5f);
    EXPECT_FLOAT_EQ(Body(o).GravityScale(), 0.4f);
}

// For a spinner an early touch uses up the activation: it reports itself as activated although it
// was not set spinning, and reaching its distance later has no effect. This differs from the
// velocity obstacle above, which stays inactive when hit early.
TEST_F(ObstaclesTest, SpinnerTouchedBeforeItsDistanceNeverSpins) {
    auto& spinner = Piece("spinner", {0, 0});
    auto& s = spinner.AddComponent<Vorn::Stages::Behaviour_Obstacle_Angular_Velocity>();
    s._activationDistance = 5.0f;
    s._angularVelocity = 180.0f;
    spinner.SetActive(true);
    auto& ball = Piece("ball", {-2, 0.3f});
    ball.SetActive(true);
    Body(ball).SetVelocity({5, 0});
    Frames(30);
    EXPECT_TRUE(s.IsActivated());
    CameraTo(10.0f);
    // The hit may have turned the spinner by itself, so the spin is cleared first. A value near
    // 180 after the frames below could then come just from the behaviour.
    Body(spinner).SetAngularVelocity(0.0f);
    Frames(10);
    EXPECT_NEAR(Body(spinner).AngularVelocity(), 0.0f, 1.0f);

    // The untouched counterpart shows that the distance does start a spinner. The camera is
    // already at 10, so a distance of 1 is reached at 11, and moving to 11.5 passes it.
    auto& free = Piece("free", {0, 20});
    auto& f = free.AddComponent<Vorn::Stages::Behaviour_Obstacle_Angular_Velocity>();
    f._activationDistance = 1.0f;
    f._angularVelocity = 90.0f;
    free.SetActive(true);
    CameraTo(11.5f);
    Frames(3);
    EXPECT_NEAR(Body(free).AngularVelocity(), 90.0f, 0.5f);
}

// Covers three kinds of group member: one that leaves the distance to the activator, one that
// watches its own distance of 50, and one whose object is inactive. When the camera has climbed
// the activator's 2 units, just the first is started.
TEST_F(ObstaclesTest, ActivatorStartsItsGroupButNotSelfObservingMembers) {
    auto& a = Piece("a", {-2, 10});
    auto& ba = a.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    ba._needObserveDistance = false;
    ba._velocityPower = 1.0f;
    a.SetActive(true);
    auto& own = Piece("own", {2, 10});
    auto& bo = own.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    bo._activationDistance = 50.0f;
    own.SetActive(true);
    auto& hidden = Piece("hidden", {0, 10});
    auto& bh = hidden.AddComponent<Vorn::Stages::Behaviour_Obstacle_Velocity>();
    bh._needObserveDistance = false;
    hidden.SetActive(true);
    // Switched on and off again, so the component has been awake once but its object is inactive
    // when the activator fires.
    hidden.SetActive(false);

    auto& group = SceneObject::Create("group");
    group.SetActive(false);
    auto& activator = group.AddComponent<Vorn::Stages::Activator_Obstacle_Behaviour>();
    activator._activationDistance = 2.0f;
    activator._obstacleBehaviours = {&ba, &bo, &bh};
    group.SetActive(true);
    // Two frames with the camera still at 0 show that the activator waits for its distance and
    // does not start the group on waking.
    Frames(2);
    EXPECT_FALSE(ba.IsActivated());
    CameraTo(2.0f);
    Frames(1);
    EXPECT_TRUE(activator.IsActivated());
    EXPECT_TRUE(ba.IsActivated());
    EXPECT_FALSE(bo.IsActivated());
    EXPECT_FALSE(bh.IsActivated());
}

TEST_F(ObstaclesTest, ValuesStartLiftsStillPiecesAndChangesThemByHeight) {
    auto& still = Piece("still", {0, 100});
    still.AddComponent<Vorn::Enemy::Values_Start>();
    still.SetActive(true);
    // 2.01 is 1.5 x 1.34, the upward speed a piece gets when its velocity is left unset. That is
    // why the next piece uses -1.34 to stay in place.
    EXPECT_NEAR(Body(still).Velocity().y, 2.01f, 1e-4);

    // velocityHeight 8 above gravityHeight 4: the extra velocity comes first, the gravity later.
    auto& piece = Piece("piece", {0, 10});
    auto& v = piece.AddComponent<Vorn::Enemy::Values_Start>();
    v.velocity = {0, -1.34f};  // no lift: the piece stays where it is
    v.additionalVelocity = {1, 0};
    v.velocityHeight = 8;
    v.gravityScale = 0.5f;
    v.gravityHeight = 4;
    piece.SetActive(true);
    // The piece is 10 above the camera here, still beyond both limits, so nothing changes yet.
    Frames(1);
    EXPECT_FALSE(v.IsVelocityChanged());
    // A height of 7.5 is below velocityHeight 8 but above gravityHeight 4, so the extra velocity
    // is added and the gravity is left alone.
    CameraTo(2.5f);  // h = 7.5
    Frames(1);
    EXPECT_TRUE(v.IsVelocityChanged());
    EXPECT_FALSE(v.IsGravityChanged());
    EXPECT_NEAR(Body(piece).Velocity().x, 1.0f, 0.05f);
    // The camera is placed relative to where the piece is now, which makes the height 3.5 whatever
    // the piece has done since. That is below 4, so the gravity follows.
    CameraTo(piece.GetTransform().Position().y - 3.5f);
    Frames(1);
    EXPECT_TRUE(v.IsGravityChanged());
    EXPECT_FLOAT_EQ(Body(piece).GravityScale(), 0.5f);
    EXPECT_FALSE(Vorn::Controllers::IController_Level::IsCollider);
    // With the camera 1 unit above the piece, the static collider flag is raised. It was still
    // false at a height of 3.5.
    CameraTo(piece.GetTransform().Position().y + 1.0f);
    Frames(1);
    EXPECT_TRUE(Vorn::Controllers::IController_Level::IsCollider);
}

// The hinge ignores hits while the piece is locked. The lock ends when the piece is less than
// massHeight above the camera, and the next hit then breaks the hinge and lets the piece fall.
TEST_F(ObstaclesTest, LockedHingePieceHoldsUntilItComesDown) {
    auto& pivot = SceneObject::Create("pivot");
    pivot.GetTransform().SetPosition({0, 12, 0});
    auto& pivotBody = pivot.AddComponent<Engine::Rigidbody2D>();
    pivotBody.SetBodyType(Engine::RigidbodyType2D::Static);
    auto& piece = Piece("bob", {0, 10});
    auto& v = piece.AddComponent<Vorn::Enemy::Values_Start>();
    v.velocity = {0, -1.34f};
    v.locked = true;
    v.mass = 2.0f;
    v.massHeight = 3.0f;
    auto& hinge = piece.AddComponent<Engine::HingeJoint2D>();
    // The anchor is relative to the piece: 10 + 2 = 12, exactly the height of the pivot, so the
    // joint starts without being stretched.
    hinge.SetAnchor({0, 2});
    hinge.SetConnectedBody(&pivotBody);
    piece.SetActive(true);
    auto& hit = Piece("hit", {-3, 10});
    hit.SetActive(true);
    Body(hit).SetVelocity({8, 0});
    Frames(40);
    EXPECT_TRUE(hinge.IsEnabled());
    EXPECT_TRUE(v.locked);
    // The height becomes 2, below the massHeight of 3. One step then both applies the new mass and
    // unlocks the piece, without touching the hinge yet.
    CameraTo(piece.GetTransform().Position().y - 2.0f);  // below massHeight
    Frames(2);
    EXPECT_FALSE(v.locked);
    EXPECT_FLOAT_EQ(Body(piece).Mass(), 2.0f);
    // Placed at the current height of the piece, as the first hit may have swung it away from
    // where it started.
    auto& second = Piece("second", {3.5f, piece.GetTransform().Position().y});
    second.SetActive(true);
    Body(second).SetVelocity({-8, 0});
    Frames(40);
    EXPECT_FALSE(hinge.IsEnabled());
    EXPECT_EQ(hinge.ConnectedBody(), nullptr);
    EXPECT_FLOAT_EQ(Body(piece).GravityScale(), Vorn::Enemy::Values_Start::kReleasedGravityScale);
}

// With a delay of 1, a time of 0.5 and a count of 3, copies are due 1.0, 1.5 and 2.0 seconds after
// the start.
TEST_F(ObstaclesTest, RepeaterReleasesCopiesOnItsSchedule) {
    auto& spawner = SceneObject::Create("spawner");
    spawner.SetActive(false);
    auto& seed = SceneObject::Create("seed", &spawner.GetTransform());
    seed.AddComponent<Engine::Rigidbody2D>().SetGravityScale(0.0f);
    seed.SetActive(false);
    auto& r = spawner.AddComponent<Vorn::Enemy::Repeater>();
    r.delay = 1.0f;
    r.time = 0.5f;
    r.count = 3.0f;
    r.template_ = &seed;
    r.buildVelocity = {1, 0};
    spawner.SetActive(true);
    // The seed is itself a child of the spawner, so it is taken off the child count.
    auto copies = [&] { return spawner.GetTransform().ChildCount() - 1; };
    std::vector<double> times;
    int seen = 0;
    // 200 frames are about 3.3 seconds, well past the last copy at 2.0, so a fourth copy at 2.5
    // would be seen and fail the size check.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        if (copies() > seen) {
            seen = copies();
            times.push_back(Engine::Time::GameTime());
        }
    }
    ASSERT_EQ(times.size(), 3u);
    // The start is worked out from the first copy, so the checks below measure the steps between
    // copies.
    const double start = times[0] - 1.0;
    EXPECT_NEAR(times[1] - start, 1.5, 0.05);
    EXPECT_NEAR(times[2] - start, 2.0, 0.05);
    // The k-th copy gets k x buildVelocity.
    for (int k = 0; k < 3; ++k) {
        // Child 0 is the seed, so copy k is child k + 1. Counting from 0 gives the first copy no
        // speed, the second 1 and the third 2. The copies are active although the seed is not.
        auto& copy = spawner.GetTransform().GetChild(k + 1).GetSceneObject();
        EXPECT_TRUE(copy.ActiveSelf());
        EXPECT_NEAR(copy.GetComponent<Engine::Rigidbody2D>()->Velocity().x, static_cast<float>(k), 1e-3) << k;
    }
}

// A zone on the left removes pieces crossing it to the left, and one on the right those crossing
// to the right; pieces coming inwards through the same zone survive. The tag matters as well:
// Enemy and Wall pieces are removed, and an untagged one on the same path is left alone.
TEST_F(ObstaclesTest, KillZonesRemoveOnlyPiecesLeavingPastThem) {
    CameraTo(20.0f);  // the zones lie below the camera: only the side rules could apply, and moving down
    const struct {
        float zoneX, startX, vx, vy;
        const char* tag;
        bool destroyed;
    } cases[] = {{-5, -3, -6, 0, "Enemy", true}, {-5, -7, 6, 0, "Enemy", false}, {5, 3, 6, 0, "Enemy", true},
                 {5, 7, -6, 0, "Enemy", false},  {-5, -3, -6, 0, "Wall", true},  {-5, -3, -6, 0, "Untagged", false}};
    for (const auto& c : cases) {
        auto& zone = SceneObject::Create("zone");
        zone.GetTransform().SetPosition({c.zoneX, 30, 0});
        zone.GetTransform().SetLocalScale({1.0f, 10.0f, 1.0f});
        zone.AddComponent<Engine::BoxCollider2D>().SetIsTrigger(true);
        zone.AddComponent<Vorn::Enemy::Destroyer>();
        auto& piece = Piece("piece", {c.startX, 30}, 1.0f, c.tag);
        piece.SetActive(true);
        Body(piece).SetVelocity({c.vx, c.vy});
        // The handle turns false once the object is destroyed, so it can be tested after a plain
        // reference would have become invalid.
        Engine::Handle<SceneObject> handle = &piece;
        Frames(60);
        EXPECT_TRUE(handle) << "not yet: the delay runs";
        // At speed 6 a piece reaches its zone in about 0.33 s, yet it must still exist after one
        // second because removal is delayed. Enemy pieces get 2 more seconds and walls get 5, as a
        // wall's delay is longer.
        Frames(std::string(c.tag) == "Wall" ? 300 : 120);
        EXPECT_EQ(!handle, c.destroyed) << c.tag << " zone " << c.zoneX << " start " << c.startX;
        Engine::Destroy(&zone);
        // Survivors are removed by hand so that they cannot collide with the pieces of the next
        // row; those already destroyed have to be skipped.
        if (handle) Engine::Destroy(handle.Get());
        Frames(1);
    }
}

TEST_F(ObstaclesTest, ClimbersSpinnersAroundAndRandomNudges) {
    auto& up = Piece("up", {0, 0});
    up.AddComponent<Vorn::Enemy::GoUp>();
    up.SetActive(true);
    Frames(2);
    EXPECT_NEAR(Body(up).Velocity().y, 1.809f * 1.5f, 1e-3);

    auto& centre = SceneObject::Create("centre");
    centre.GetTransform().SetPosition({0, 50, 0});
    auto& moon = SceneObject::Create("moon");
    moon.GetTransform().SetPosition({2, 50, 0});
    auto& turn = moon.AddComponent<Vorn::Enemy::TurnAround>();
    turn.speed = 90.0f;
    turn.rotAroundObj = &centre;
    // 90 degrees a second for one second is a quarter turn counterclockwise, which takes the
    // object from (2, 50) to (0, 52) at the same radius of 2.
    Frames(60);
    EXPECT_NEAR(moon.GetTransform().Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(moon.GetTransform().Position().y, 52.0f, 0.05f);

    // The values are random, so only their limits are checked, over 20 pieces. They are read
    // without running a frame, so they have to be set as the piece wakes.
    for (int i = 0; i < 20; ++i) {
        auto& r = Piece("r", {0, 0});
        r.AddComponent<Vorn::Enemy::Randomizer>();
        r.SetActive(true);
        const auto p = r.GetTransform().Position();
        EXPECT_LE(std::fabs(p.x), 1.0f);
        EXPECT_LE(std::fabs(p.y), 2.0f);
        EXPECT_LE(std::fabs(Body(r).AngularVelocity()), 100.0f);
        Engine::Destroy(&r);
    }
}

TEST_F(ObstaclesTest, StageFileErrorsNameTheFileObjectAndField) {
    // Each row pairs a faulty stage text with fragments that must all appear in the error, so that
    // whoever edits a stage can find the place. Nested objects are named by path, as in "a/b". Of
    // the size limits, 1e39 does not fit a float at all, while 1e24 does but its square does not.
    const struct {
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {"{\"id\":\"s\"}", {"f.json", "\"height\""}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"components\":[{\"type\":\"GoUpp\"}]}]}",
         {"object \"a\"", "GoUpp"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"colour\":\"#fff\"}]}",
         {"object \"a\"", "\"colour\""}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"components\":[{\"type\":\"Behaviour_Obstacle_"
         "Velocity\"}]}]}",
         {"object \"a\"", "needs a body"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"components\":[{\"type\":\"TurnAround\","
         "\"rotAroundObj\":\"b\"}]}]}",
         {"object \"a\"", "\"rotAroundObj\"", "no object \"b\""}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"body\":{},\"components\":[{\"type\":\"Values_"
         "Start\",\"velocity\":1}]}]}",
         {"object \"a\"", "\"velocity\""}},
        {"not json", {"f.json", "not JSON"}},
        // numbers the physics cannot hold, and references that loop
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"scale\":[1e39,1]}]}",
         {"object \"a\"", "\"scale\"", "out of range"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"scale\":[1e24,1e24],\"shape\":{\"type\":"
         "\"circle\"}}]}",
         {"object \"a\"", "\"scale\"", "out of range"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"shape\":{\"type\":\"circle\",\"radius\":0}}]}",
         {"object \"a\" shape", "\"radius\"", "out of range"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"position\":[0,-2e9]}]}",
         {"object \"a\"", "\"position\""}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"body\":{\"mass\":0}}]}",
         {"object \"a\" body", "\"mass\""}},
        {"{\"id\":\"s\",\"height\":1e300}", {"f.json", "\"height\"", "out of range"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"body\":{},\"joints\":[{\"type\":\"hinge\","
         "\"connected\":\"a\"}]}]}",
         {"object \"a\" joint", "\"connected\"", "own object"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"components\":[{\"type\":\"Repeater\","
         "\"template\":\"a\"}]}]}",
         {"object \"a\" component", "\"template\"", "holds the repeater"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"children\":[{\"name\":\"b\",\"components\":[{"
         "\"type\":\"Repeater\",\"template\":\"a\"}]}]}]}",
         {"object \"a/b\" component", "holds the repeater"}},
        {"{\"id\":\"s\",\"height\":5,\"objects\":[{\"name\":\"a\",\"components\":[{\"type\":\"Repeater\","
         "\"template\":\"a\",\"count\":1e9}]}]}",
         {"object \"a\" component", "\"count\""}},
    };
    for (const auto& c : cases) {
        Engine::LogCapture quiet;
        try {
            Vorn::Stages::Loader_Stage_Templates::LoadStageFromText(c.text, "f.json");
            // Reached when the text loads without an error, which would otherwise let the row pass
            // unnoticed. An exception of another type is not caught here and fails the test by
            // itself.
            ADD_FAILURE() << c.text;
        } catch (const Vorn::Configs::Config_Error& e) {
            for (const auto& part : c.expected)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

}  // namespace
