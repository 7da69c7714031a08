#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class Image;
class RichText;
}  // namespace Engine

namespace Vorn::UI {

/// A tab of a league view: opened or closed in its two pairs of colours, with one click subscriber.
class View_Leaderboard_Tab : public Engine::Clonable<View_Leaderboard_Tab> {
public:
    View_Leaderboard_Tab() = default;

    /// The object's active state; a set changes it only when it differs.
    bool IsActive() const;
    void SetIsActive(bool value);
    bool IsOpened() const { return _isOpened; }
    /// A different value opens (EnableTab) or closes (DisableTab) the tab.
    void SetIsOpened(bool value);
    /// The label is the term's translation, shown when `isNameVisibility`; `isIconVisibility` is unused.
    void Init(const std::string& label, bool isNameVisibility, bool isIconVisibility);
    /// `click` becomes the only subscriber.
    void SubscribeToClickEvent(Engine::Delegate<void()> click);
    void EnableTab();
    void DisableTab();
    void ClickHandler();
    Engine::Event<>& OnClick() { return _onClick; }

    // scene values
    Engine::Color _bgEnabledColor, _bgDisabledColor, _textEnabledColor, _textDisabledColor;
    Engine::Handle<Engine::Image> _bg;
    Engine::Handle<Engine::RichText> _labelText;

private:
    Engine::Event<> _onClick;
    bool _isOpened = false;

    VORN_SCENE_FIELDS(_bgEnabledColor, _bgDisabledColor, _textEnabledColor, _textDisabledColor, _bg, _labelText)
};

}  // namespace Vorn::UI
