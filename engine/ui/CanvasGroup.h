#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Transform;

/// Fades and locks a whole UI subtree. Alpha multiplies down the hierarchy; interactable and
/// blocks-raycasts hold only when every group above says so (up to one that ignores its parents).
/// A subtree that does not block raycasts lets clicks through to what lies beneath it.
class CanvasGroup : public Clonable<CanvasGroup> {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha) { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // what a node of the tree gets from the enabled groups on it and above it
    static float EffectiveAlpha(const Transform& node);
    static bool IsInteractable(const Transform& node);
    static bool IsBlockingRaycasts(const Transform& node);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
