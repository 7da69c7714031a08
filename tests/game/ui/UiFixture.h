#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "tests/engine/core/RuntimeFixture.h"

/// Every log line at warning level and above, as written.
class Recorder_Log : public Engine::LogSink {
public:
    std::vector<std::string> lines;
    void Write(const Engine::LogLine& line) override {
        if (line.level >= Engine::LogLevel::Warning) lines.push_back(line.message);
    }
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

/// A runtime on the virtual clock with a popup manager, its show and hide parents and a popup
/// configuration the test fills, all bound in a container.
class UiFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        log = std::make_shared<Recorder_Log>();
        Engine::Log::AddSink(log);
        showParent = &Engine::SceneObject::Create("ShowParent");
        hideParent = &Engine::SceneObject::Create("HideParent");
        container = std::make_unique<Engine::DiContainer>();
        container->Bind<Engine::Transform>().WithId("ShowParent").FromInstance(showParent->GetTransform());
        container->Bind<Engine::Transform>().WithId("HideParent").FromInstance(hideParent->GetTransform());
        container->Bind<Vorn::Configs::PopupConfig>().FromInstance(config);
        auto& managerObject = Engine::SceneObject::Create("Controller_Popup");
        popups = &managerObject.AddComponent<Vorn::Controllers::Controller_Popup>();
        container->Bind<Vorn::Controllers::Controller_Popup>().FromInstance(*popups);
    }
    void TearDown() override {
        Engine::Log::RemoveSink(log);
        runtime.reset();
        container.reset();
        RuntimeFixture::TearDown();
    }
    /// Builds the container once every binding of the test is in.
    void Build() {
        container->Build();
        container->Inject(*popups);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    std::shared_ptr<Recorder_Log> log;
    Engine::SceneObject* showParent = nullptr;
    Engine::SceneObject* hideParent = nullptr;
    Vorn::Configs::PopupConfig config;
    std::unique_ptr<Engine::DiContainer> container;
    Vorn::Controllers::Controller_Popup* popups = nullptr;
};
