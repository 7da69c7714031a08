#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

namespace VESTRA::UI {

/// The consent settings while ads consent is given. A click on a link in the description turns it
/// to its second phase (how to stop sharing, and a save button that leads to the warning); each
/// showing starts again from the first phase.
class On_UI_Settings_Panel_GDPR : public Engine::Clonable<On_UI_Settings_Panel_GDPR, GDPR_UI_Screen> {
public:
    /// Appended after three line breaks when no stored texts say otherwise.
    static constexpr const char* SecondPhaseDesc =
        "You will stop sharing Information for Advertising purposes. Please click on 'Save my choice.'";
    static constexpr const char* SecondPhaseButton = "Save my choice";

    On_UI_Settings_Panel_GDPR() = default;

    // scene values
    Engine::Handle<Engine::RichText> TitleText, DescText, ButtonText;

    /// A link in the description: the second phase.
    void OnHyperLinkClicked(const std::string& target);
    /// After the link: the warning (for a first consent); before it: every screen hidden.
    void OnSaveClicked();
    bool IsHyperLinkClicked() const { return _isHyperLinkClicked; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isHyperLinkClicked = false;
    // The labels' own texts, which each first phase starts from.
    std::string _builtInTitle, _builtInDesc, _builtInButton;

    VORN_SCENE_FIELDS(TitleText, DescText, ButtonText)
};

}  // namespace VESTRA::UI
