/*
 * Gives UI tests a runtime, a fresh screen and event state, and one root canvas ready to receive
 * pointer input. A test hangs rectangles under a canvas with Ui and drives them through Click,
 * which feeds the static event system directly. That event state is shared by the whole process,
 * so it is reset both before and after a test.
 */
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/RuntimeFixture.h"

/// A runtime with a 540 × 960 screen and a clickable root canvas.
class UiFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The screen is reset before the canvas is made, because MakeCanvas fits the canvas to the
        // screen.
        Engine::Screen::Reset();
        Engine::EventSystem::Reset();
        canvas = &MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        Engine::EventSystem::Reset();
        RuntimeFixture::TearDown();
    }

    Engine::Canvas& MakeCanvas(const std::string& name, int order, Engine::Transform* parent = nullptr) {
        auto& o = Engine::SceneObject::Create(name, parent);
        o.AddComponent<Engine::RectTransform>();
        auto& c = o.AddComponent<Engine::Canvas>();
        c.SetSortingOrder(order);
        o.AddComponent<Engine::GraphicRaycaster>();
        c.FitToScreen();
        return c;
    }
    /// A centred rectangle of `size` at `position` (anchored) under `parent`.
    static Engine::RectTransform& Ui(const std::string& name, Engine::Transform& parent, Engine::Vector2 size,
                                     Engine::Vector2 position = {}) {
        auto& o = Engine::SceneObject::Create(name, &parent);
        auto& r = o.AddComponent<Engine::RectTransform>();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return r;
    }
    // Sends press and release at the same point with no frame between them.
    void Click(Engine::Vector2 at) {
        Engine::EventSystem::ProcessPointer(at, Engine::PointerPhase::Down);
        Engine::EventSystem::ProcessPointer(at, Engine::PointerPhase::Up);
    }

    // Set by SetUp and null before it; points at a component of a scene object, so tests must not
    // delete it.
    Engine::Canvas* canvas = nullptr;
};
