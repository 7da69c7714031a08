#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "RunComposition.h"

namespace {

/// The next id an engine object gets: a probe made outside the counted frame.
std::uint64_t NextObjectId() { return Engine::SceneObject::CreateDetached("probe")->InstanceId() + 1; }

/// A run under way with the protector dragged back and forth through the obstacles. A steady
/// frame makes no heap allocation, so a long run never churns the heap. Not steady: a frame that
/// makes a new object (a stage coming in), and the few frames from a stage's start or end, whose
/// analytics records are built as the events are handled.
TEST(SteadyRunFrame, MakesNoHeapAllocationOver100Frames) {
    RunTest::RunComposition run;
    run.Open();
    run.Compose();
    SROptions::IsImmune = true;  // the run goes on whatever hits the balloon
    run.run.game->StartArcadeMode({});
    run.PressStart();
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    Engine::Input::Feed(Engine::PointerPhase::Down, {w * 0.5f, h * 0.4f});
    int frame = 0;
    auto sweep = [&] {
        const float phase = static_cast<float>(frame++ % 60) / 60.0f;
        const float x = w * (0.2f + 0.6f * (phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase));
        Engine::Input::Feed(Engine::PointerPhase::Move, {x, h * 0.45f});
        run.runtime->Step();
    };
    // The run starts, its first stages come and settle, the session check (every 5 s) runs once.
    for (int i = 0; i < 420; ++i) sweep();

    int eventful = 0;  // frames left until the last stage event is handled
    auto& level = run.container->Resolve<Vorn::Controllers::IController_Level>();
    Engine::Subscription started = level.OnStageStarted().Subscribe([&] { eventful = 3; });
    Engine::Subscription finished = level.OnStageFinished().Subscribe([&](bool) { eventful = 3; });

    int steady = 0, creating = 0;
    std::size_t total = 0, worst = 0;
    while (steady < 100 && creating < 500) {
        const std::uint64_t before = NextObjectId();
        AllocationCounter::Start();
        sweep();
        const std::size_t made = AllocationCounter::Stop();
        const bool afterEvent = eventful > 0;
        if (eventful > 0) --eventful;
        if (NextObjectId() != before + 1 || afterEvent || eventful > 0) {
            ++creating;  // not a steady frame: something new came into the scene
            AllocationCounter::Forget();
            continue;
        }
        ++steady;
        total += made;
        worst = std::max(worst, made);
    }
    ASSERT_EQ(steady, 100) << "the run never settled";
    EXPECT_EQ(total, 0u) << "the busiest steady frame made " << worst << " allocations; the first ones:\n"
                         << AllocationCounter::Stacks();
    SROptions::IsImmune = false;
    run.Close();
}

}  // namespace
