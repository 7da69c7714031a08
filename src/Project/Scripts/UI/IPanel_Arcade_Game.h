#pragma once

#include <functional>

#include "engine/core/Task.h"

namespace Vorn::UI {

/// The in-run head-up display as gameplay and the game-flow coordinator see it.
class IPanel_Arcade_Game {
public:
    virtual ~IPanel_Arcade_Game() = default;

    /// Stages passed since the display was enabled.
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void DisableHomeButton() = 0;
    /// The revive countdown; `action` runs after it unless the display was disabled meanwhile.
    virtual Engine::Task<> ShowRevive(std::function<void()> action) = 0;
    virtual void SetProtectText(bool value) = 0;
    /// Rebuilds the level progress when a Challenge level begins.
    virtual void InitGameContent() = 0;
    virtual void ShowGameContent(bool isActive) = 0;
};

}  // namespace Vorn::UI
