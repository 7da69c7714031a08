// 200 dynamic bodies falling into a box, 600 fixed steps: through the engine's physics layer
// (scene objects, components, the frame loop) and on a bare Box2D world with the same bodies
// (shapes, masses, friction, walls).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 200;
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;

struct Wall {
    float x, y, halfWidth, halfHeight;
};
constexpr Wall kWalls[] = {{0, -0.5f, 10, 0.5f}, {-10.5f, 10, 0.5f, 10.5f}, {10.5f, 10, 0.5f, 10.5f}};

// Ten columns, twenty rows, alternating boxes and circles, slightly staggered.
void BodyPlace(int i, float& x, float& y, bool& isCircle) {
    x = -6.75f + static_cast<float>(i % 10) * 1.5f + (i / 10 % 2 ? 0.25f : 0.0f);
    y = 2.0f + static_cast<float>(i / 10) * 1.2f;
    isCircle = i % 2 == 0;
}

// Box2D's own mass from density, rescaled to the engine's default mass of 1 as Rigidbody2D does.
void SetUnitMass(b2Body& body) {
    b2MassData data;
    body.GetMassData(&data);
    const float centreTerm = b2Dot(data.center, data.center);
    const float inertiaAboutCentre = data.I - data.mass * centreTerm;
    data.I = inertiaAboutCentre / data.mass + centreTerm;
    data.mass = 1.0f;
    body.SetMassData(&data);
}

std::unique_ptr<b2World> BareWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    for (const Wall& w : kWalls) {
        b2BodyDef def;
        def.position = {w.x, w.y};
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(w.halfWidth, w.halfHeight);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = Engine::PhysicsSettings2D::kFriction;
        body->CreateFixture(&fd);
    }
    for (int i = 0; i < kBodies; ++i) {
        float x, y;
        bool isCircle;
        BodyPlace(i, x, y, isCircle);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, y};
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fd;
        fd.shape = isCircle ? static_cast<b2Shape*>(&circle) : &box;
        fd.density = 1.0f;
        fd.friction = Engine::PhysicsSettings2D::kFriction;
        body->CreateFixture(&fd);
        SetUnitMass(*body);
    }
    return world;
}

std::unique_ptr<Engine::Runtime> EngineWorld(const std::filesystem::path& dataDir) {
    Engine::RuntimeOptions options;
    options.clock = std::make_unique<Engine::VirtualClock>(kStep);  // one fixed step per frame
    options.dataDirectory = dataDir;
    auto runtime = std::make_unique<Engine::Runtime>(std::move(options));
    for (const Wall& w : kWalls) {
        Engine::SceneObject& o = Engine::SceneObject::Create("wall");
        o.GetTransform().SetPosition({w.x, w.y, 0.0f});
        o.AddComponent<Engine::BoxCollider2D>().SetSize({w.halfWidth * 2, w.halfHeight * 2});
    }
    for (int i = 0; i < kBodies; ++i) {
        float x, y;
        bool isCircle;
        BodyPlace(i, x, y, isCircle);
        Engine::SceneObject& o = Engine::SceneObject::Create("body");
        o.GetTransform().SetPosition({x, y, 0.0f});
        o.AddComponent<Engine::Rigidbody2D>();  // mass 1, as the bare bodies above
        if (isCircle) o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        else o.AddComponent<Engine::BoxCollider2D>();
    }
    runtime->Step();  // builds the bodies: the bare world has them from the start
    return runtime;
}

using Clock = std::chrono::steady_clock;

// Both arms on identical bodies, interleaved (one of each per iteration, the first one taking
// turns), so that a drift of the machine weighs on both. The time reported is the engine's; the
// counters give each arm's mean and their ratio (target: at most 1.15).
void BM_EngineAgainstBareBox2D(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vorn-bench-physics";
    std::filesystem::create_directories(dataDir);
    double bareSeconds = 0.0, engineSeconds = 0.0;
    bool bareFirst = true;
    auto runBare = [&] {
        auto world = BareWorld();
        // The engine's first frame built its bodies and took one step; so does this, untimed.
        world->Step(kStep, Engine::PhysicsSettings2D::kVelocityIterations,
                    Engine::PhysicsSettings2D::kPositionIterations);
        const auto start = Clock::now();
        for (int s = 1; s < kSteps; ++s)
            world->Step(kStep, Engine::PhysicsSettings2D::kVelocityIterations,
                        Engine::PhysicsSettings2D::kPositionIterations);
        benchmark::DoNotOptimize(world->GetBodyList()->GetPosition());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        bareSeconds += seconds;
        return seconds;
    };
    auto runEngine = [&] {
        auto runtime = EngineWorld(dataDir);
        const auto start = Clock::now();
        runtime->RunFrames(kSteps - 1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        engineSeconds += seconds;
        return seconds;
    };
    for (auto _ : state) {
        double engine = 0.0;
        if (bareFirst) {
            runBare();
            engine = runEngine();
        } else {
            engine = runEngine();
            runBare();
        }
        bareFirst = !bareFirst;
        state.SetIterationTime(engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(BM_EngineAgainstBareBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK_MAIN();
