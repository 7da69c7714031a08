/*
 * Builds the screen of the Season and Space modes: a root with the panel component, two mode
 * cards, two link buttons and a back button. ModeCard returns pointers to a card's two figures,
 * which Build stores in the panel. Mode buttons get their handlers here, whereas the other three
 * are only handed over, because the panel adds those listeners itself.
 */
#include "Project/Scripts/UI/Panel_Premium_Builder.h"

#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/Panel_Premium.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Engine::SceneObject;

constexpr Color kBackground{0.13f, 0.14f, 0.28f, 1.0f};
constexpr Color kCard{0.24f, 0.22f, 0.44f, 1.0f};

// Carries the two labels the panel rewrites out of ModeCard; it does not own them.
struct Card {
    Engine::RichText* best = nullptr;
    Engine::RichText* attempts = nullptr;
};

// `name` serves twice: "Season" gives the object "SeasonCard" and the button "Season". The member
// pointer `start` lets one function wire either mode.
Card ModeCard(SceneObject& root, Panel_Premium& panel, const char* name, float y, const char* modeTerm,
              void (Panel_Premium::*start)()) {
    auto& card = W::Node(std::string(name) + "Card", root, {0, y}, {460, 230});
    W::Panel(card, kCard);
    W::Term("BestLabel", card, {-110, 75}, {200, 34}, 22, "best");
    W::Term("AttemptsLabel", card, {110, 75}, {200, 34}, 22, "attempts");
    Card out;
    out.best = &W::Label("Best", card, {-110, 30}, {200, 48}, 36, "0");
    out.attempts = &W::Label("Attempts", card, {110, 30}, {200, 48}, 36, "#0");
    auto& button = W::OnClick(W::Button(name, card, {0, -60}, {300, 80}, modeTerm), &panel, start);
    button.GetSceneObject().AddComponent<Button_Sound>();
    return out;
}

}  // namespace

Panel_Premium& Panel_Premium_Builder::Build(SceneObject& canvas) {
    auto& root = W::Full("Panel_Premium", canvas);
    // Built inactive: it wires its buttons when it first wakes, once they are set.
    root.SetActive(false);
    W::Panel(root, kBackground);
    auto& panel = root.AddComponent<Panel_Premium>();
    W::Term("Title", root, {0, 400}, {460, 60}, 38, "premium");
    // Cards are 230 high with centres at 200 and -60, which leaves a gap of 30.
    const Card season = ModeCard(root, panel, "Season", 200, "season", &Panel_Premium::OnSeasonModeButtonClick);
    panel._seasonBest = season.best;
    panel._seasonAttempt = season.attempts;
    const Card space = ModeCard(root, panel, "Space", -60, "space", &Panel_Premium::OnSpaceModeButtonClick);
    panel._spaceBest = space.best;
    panel._spaceAttempt = space.attempts;
    // Awake skips a button that is not set, so these three must be assigned before the root is
    // first activated.
    panel.privacyButton = &W::Button("Privacy", root, {-130, -260}, {240, 56}, "privacy", W::kMuted);
    panel.termsButton = &W::Button("Terms", root, {130, -260}, {240, 56}, "terms", W::kMuted);
    panel.privacyUrl = kPrivacyUrl;
    panel.termsUrl = kTermsUrl;
    panel.closeButton = &W::Button("Back", root, {0, -380}, {240, 70}, "back_button");
    return panel;
}

}  // namespace Vorn::UI
