// The stage files: one authored stage (assets/Stages/<id>.json) read, copied into a scene under a
// camera that climbs through it, and simulated for a moment.
#include <memory>
#include <string>

#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace FuzzTargetsOf {

// Builds a whole runtime for each input and tears it down on return, also on a refusal. The
// virtual clock and the fixed seed make a kept input play the same way again: 20 frames of 1/60 s,
// a third of a second of game time.
void RunStageFiles(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = FuzzTargets::ScratchFolder("stage-files");
    Engine::RuntimeOptions options;
    options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
    options.dataDirectory = folder;
    options.assetsDirectory = FuzzTargets::Assets();
    options.seed = 1;
    // Stands before the load and the scene objects, which work inside the running engine.
    Engine::Runtime runtime(std::move(options));

    const Vorn::Stages::BaseStage* stage = nullptr;
    try {
        stage = &Vorn::Stages::Loader_Stage_Templates::LoadStageFromText(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed stage");
    } catch (const Vorn::Configs::Config_Error&) {
        return;  // named file, object and field: the one refusal there is
    }
    auto& camera = Engine::SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().SetOrthographicSize(7.0f);
    // The copy is looked up by the id the stage itself reports, not by the "fuzzed stage" label
    // given to the loader, so the check also covers the name the load registered it under.
    Engine::SceneObject* copy = Engine::Templates::Instantiate(std::string("Stages/") + stage->Id());
    FuzzTargets::Check(copy != nullptr, "a loaded stage can be copied");
    for (int frame = 0; frame < 20; ++frame) {
        // The camera moves before the frame runs, one unit each time, so the frames see heights 0
        // to 19.
        camera.GetTransform().SetPosition({0.0f, static_cast<float>(frame), -10.0f});
        runtime.RunFrames(1);
    }
}

void SeedStageFiles(const fs::path& folder) {
    // Without an error code, a missing Stages folder throws here instead of leaving the seed
    // folder quietly empty.
    for (const auto& entry : fs::directory_iterator(FuzzTargets::Assets() / "Stages"))
        if (entry.path().extension() == ".json")
            FuzzTargets::WriteFile(folder / entry.path().filename(), FuzzTargets::ReadFile(entry.path()));
}

}  // namespace FuzzTargetsOf
