/*
 * Creates the menu's object tree under the given canvas in one pass and ties it to a single
 * MainMenu component. The parts come from Widgets_Game_UI helpers; those the menu needs at run
 * time are stored in its handles, and buttons are bound to MainMenu methods. The ordinary widgets
 * sit under one content object, while the chapter-unlock cover is its sibling, so the two can be
 * shown and faded separately.
 */
#include "Project/Scripts/UI/MainMenu_Builder.h"

#include <string>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/UI/ClearLevelIcon.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/Over_Panel_Game_Builder.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

MainMenu_Builder::Screen MainMenu_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    using Engine::Color;
    auto& menuObject = W::Full("MainMenu", canvas);
    // Added before the children, since the handles below are filled on it and the buttons bind
    // their clicks to it.
    auto& menu = menuObject.AddComponent<MainMenu>();
    menu._selfCanvasGroup = &menuObject.AddComponent<Engine::CanvasGroup>();
    auto& content = W::Full("Content", menuObject);
    menu._content = &content;
    menu._mainMenuUI.emplace_back(&content);  // what the debug options hide
    menu._mainCanvasGroups.emplace_back(&content.AddComponent<Engine::CanvasGroup>());
    auto& chapter = W::Term("Chapter", content, {0, 360}, {460, 60}, 38, "HOME_CHPT");
    // The parameters and the text are two components of this one label, so both handles point into
    // the same object.
    menu._localizationParamsManager = chapter.GetComponent<Engine::LocalizationParams>();
    menu._localizeLabel = chapter.GetComponent<Engine::LocalizedText>();
    menu._ghostNameParamsManager = W::Term("Opponent", content, {0, 305}, {460, 44}, 24, "HOME_OPPONENT")
                                       .GetComponent<Engine::LocalizationParams>();
    // The 44-unit icons stand 60 apart, centred on x = 0: i = 0 gives -120, i = 2 gives 0 and i =
    // 4 gives 120, leaving 16 units between neighbours. They are stored in that order, so index 0
    // is Level_1.
    for (int i = 0; i < 5; ++i) {
        auto& iconObject = W::Node("Level_" + std::to_string(i + 1), content, {-120.0f + 60.0f * i, 250}, {44, 44});
        auto& icon = iconObject.AddComponent<ClearLevelIcon>();
        auto& clear = W::Full("Clear", iconObject);
        W::Panel(clear, W::kDone);
        auto& noClear = W::Full("NoClear", iconObject);
        W::Panel(noClear, W::kMuted);
        icon._clear = &clear;
        icon._noClear = &noClear;
        menu._clearLevelIcons.emplace_back(&icon);
    }
    auto& giftObject = W::Node("GiftSlider", content, {0, 190}, {300, 24});
    W::Panel(giftObject, W::kTrack);
    menu._giftSlider = &giftObject.AddComponent<Engine::Slider>();
    // Parented to the content, so it hides along with the widgets around it; the reference is kept
    // only to hand it back to the caller.
    auto& summary = Over_Panel_Game_Builder::Build(content);

    // The balloon waits in the middle of this row (four units under the camera's centre), between
    // the two start buttons.
    auto& row = W::Node("ButtonRow", content, {0, -270}, {520, 100});
    // Buttons 190 wide at x = -160 and 160 cover -255 to -65 and 65 to 255, so 130 units stay free
    // in the middle. Widening a button eats into that gap.
    menu._buttomButton = &row;
    W::OnClick(W::Button("Endless", row, {-160, 0}, {190, 90}, "endless"), &menu, &MainMenu::OnArcadeStartClick);
    auto& challenge = W::OnClick(W::Button("Challenge", row, {160, 0}, {190, 90}, "challenges"), &menu,
                                 &MainMenu::OpenGameStartPopup);
    // Fills the Challenge button as its child, in a partly transparent grey that lets the caption
    // show through. It starts hidden, and the handle lets the menu switch it on.
    auto& locked = W::Full("Locked", challenge.GetSceneObject());
    W::Panel(locked, Color{0.2f, 0.2f, 0.2f, 0.7f});
    locked.SetActive(false);
    menu._startBtnDisAble = &locked;
    auto& league = W::OnClick(W::Button("League", content, {-195, 420}, {130, 60}, "league"), &menu,
                              &MainMenu::OpenArcadeLeaderboardHandler);
    menu._leaderboardButton = &league.GetSceneObject();
    auto& settings =
        W::OnClick(W::Button("Settings", content, {200, 420}, {90, 60}, ""), &menu, &MainMenu::OnClickSettings);
    // The gear over the word, as on the tab bar.
    W::Picture("Icon", settings.GetSceneObject(), {0, 12}, {30, 30}, "icon_settings");
    // The button's own caption is empty because this label carries the word.
    W::Term("Label", settings.GetSceneObject(), {0, -15}, {86, 28}, 17, "SETTINGS");
    auto& premium = W::OnClick(W::Button("Premium", content, {180, 120}, {150, 60}, "premium"), &menu,
                               &MainMenu::OnPremiumButtonClick);
    // A badge on the corner, clear of the label.
    W::Picture("Icon", premium.GetSceneObject(), {-70, 30}, {40, 40}, "icon_premium");
    W::OnClick(W::Button("Share", content, {-180, 120}, {150, 60}, "share"), &menu, &MainMenu::OnButton_ShareClick);
    // Both pictures fit between Share, which ends at x = -105, and Premium, which starts at 105:
    // the first spans -70 to -10, the second 14 to 66.
    menu._characterImg = &W::Icon("Balloon", content, {-40, 120}, {60, 60}, Color::White());
    menu._mountImg = &W::Icon("Protector", content, {40, 120}, {52, 52}, Color::White());
    W::Counter("Coins_Gold", content, {0, 432}, {150, 50}, Data::CurrencyType::Gold, "coin_honey");
    menu._pop = &W::Node("Pop", content, {0, 140}, {200, 30});

    // Parented to the menu object, not the content, so hiding or fading the content leaves the
    // cover alone.
    auto& maskObject = W::Full("UnlockCover", menuObject);
    W::Panel(maskObject, Color{0, 0, 0, 1});
    menu._maskCanvasGroups = &maskObject.AddComponent<Engine::CanvasGroup>();
    W::Term("Unlocked", maskObject, {0, 100}, {460, 60}, 36, "CHAPTER_UNLOCKED");
    W::OnClick(W::Button("Next", maskObject, {0, -120}, {260, 90}, "next"), &menu, &MainMenu::NextUnlockNewChapter);
    maskObject.SetActive(false);
    // The references point at components of the objects built above, so they are valid only while
    // those objects live.
    return {menu, summary};
}

}  // namespace Vorn::UI
