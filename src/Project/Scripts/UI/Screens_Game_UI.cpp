#include "Project/Scripts/UI/Screens_Game_UI.h"

#include <string>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/Controllers/Loading.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/Controllers/PropBuyPopup.h"
#include "Project/Scripts/Controllers/TipsPopup.h"
#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/ClearLevelIcon.h"
#include "Project/Scripts/UI/GiftScreen.h"
#include "Project/Scripts/UI/Label_Localized.h"
#include "Project/Scripts/UI/LevelProgressSlider.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/Navigate_Button.h"
#include "Project/Scripts/UI/Over_Panel_Game.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/Panel_Tab.h"
#include "Project/Scripts/UI/PropItem.h"
#include "Project/Scripts/UI/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"

namespace Vorn::UI {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr Color kPanel{0.16f, 0.19f, 0.33f, 0.92f};
constexpr Color kButton{0.36f, 0.51f, 0.77f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

/// A rectangle centred at `position` (pixels from the parent's centre, y up) of `size`.
SceneObject& Node(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

/// A rectangle covering its parent.
SceneObject& Full(const std::string& name, SceneObject& parent) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

Engine::Image& Box(SceneObject& object, Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

/// A label; with a term it is localised (and takes named parameters).
Engine::RichText& Label(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size, float fontSize,
                        const std::string& textOrTerm, bool isTerm = false) {
    auto& object = Node(name, parent, position, size);
    auto& text = object.AddComponent<Engine::RichText>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::RichText::Alignment::Center);
    text.SetRaycastTarget(false);
    if (isTerm) {
        object.AddComponent<Label_Localized>();
        object.AddComponent<Engine::LocalizationParams>();
        object.AddComponent<Engine::LocalizedText>().SetTerm(textOrTerm);
    } else {
        text.SetText(textOrTerm);
    }
    return text;
}

Engine::Button& ButtonNode(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                           const std::string& term, Color color = kButton) {
    auto& object = Node(name, parent, position, size);
    auto& image = Box(object, color);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    if (!term.empty()) Label("Label", object, {0, 0}, size, 26, term, true);
    return button;
}

template <class T>
T& PopupRoot(SceneObject& root) {
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& popup = root.AddComponent<T>();
    popup.canvasGroup = &root.AddComponent<Engine::CanvasGroup>();
    return popup;
}

/// A dimmed background and a window that scales in; returns the window.
SceneObject& Window(Controllers::BasePopup& popup, SceneObject& root, Vector2 size) {
    auto& dim = Full("Background", root);
    Box(dim, kDim);
    popup.backgroundCanvasGroup = &dim.AddComponent<Engine::CanvasGroup>();
    auto& window = Node("Content", root, {0, 0}, size);
    Box(window, kPanel);
    popup.content = &window;
    return window;
}

void RegisterGameStartPopup() {
    Engine::Templates::Register("UI/Popups/GameStartPopup", [](SceneObject& root) {
        auto& popup = PopupRoot<Controllers::GameStartPopup>(root);
        auto& window = Window(popup, root, {460, 520});
        auto& title = Label("Title", window, {0, 210}, {420, 60}, 34, "GAME_READY_TITLE", true);
        popup._localizationParamsManager = title.GetComponent<Engine::LocalizationParams>();
        popup._localizeLabel = title.GetComponent<Engine::LocalizedText>();
        const Data::CurrencyType props[] = {Data::CurrencyType::Cover, Data::CurrencyType::Charge,
                                            Data::CurrencyType::Revive};
        const char* names[] = {"PROP_PROTECTIVECOVER", "PROP_CHARGE", "PROP_EXTRALIFE"};
        for (int i = 0; i < 3; ++i) {
            auto& button =
                ButtonNode(std::string("Prop_") + names[i], window, {-140.0f + 140.0f * i, 40}, {120, 150}, "");
            auto& object = button.GetSceneObject();
            auto& item = object.AddComponent<PropItem>();
            item._button = &button;
            item.iconBg = object.GetComponent<Engine::Image>();
            item.CurrencyType = props[i];
            Label("Name", object, {0, 50}, {120, 40}, 18, names[i], true);
            item.amount = &Label("Amount", object, {0, -45}, {120, 40}, 24, "0");
            auto& check = Node("Selected", object, {45, 60}, {26, 26});
            Box(check, Color{0.3f, 0.85f, 0.4f, 1.0f}).SetRaycastTarget(false);
            item.selected = &check;
            popup._items.emplace_back(&item);
        }
        auto& finger = Node("GuideFinger", window, {-140, -60}, {40, 40});
        Box(finger, Color{1.0f, 0.85f, 0.2f, 1.0f}).SetRaycastTarget(false);
        popup._guideFinger = &finger;
        popup._startButton = &ButtonNode("Start", window, {0, -180}, {260, 80}, "start");
        popup._closeButton = &ButtonNode("Close", window, {200, 230}, {50, 50}, "", Color{0.8f, 0.3f, 0.3f, 1.0f});
    });
}

void RegisterPropBuyPopup() {
    Engine::Templates::Register("UI/Popups/PropBuyPopup", [](SceneObject& root) {
        auto& popup = PopupRoot<Controllers::PropBuyPopup>(root);
        auto& window = Window(popup, root, {420, 460});
        popup.title = Label("Title", window, {0, 180}, {380, 60}, 32, "PROP_EXTRALIFE", true)
                          .GetComponent<Engine::LocalizedText>();
        auto& icon = Node("Icon", window, {0, 80}, {110, 110});
        popup.icon = &Box(icon, Color::White());
        popup.amount = &Label("Amount", window, {0, 0}, {300, 40}, 24, "0");
        popup.buyLization = Label("BuyAmount", window, {0, -40}, {300, 40}, 24, "PROP_BUY_AMOUNT", true)
                                .GetComponent<Engine::LocalizationParams>();
        popup._goldButton = &ButtonNode("Gold", window, {-100, -140}, {170, 80}, "");
        popup.buyCost = &Label("Cost", popup._goldButton->GetSceneObject(), {0, 0}, {170, 80}, 28, "0");
        popup._adButton = &ButtonNode("Video", window, {100, -140}, {170, 80}, "watch_video");
        popup._closeButton = &ButtonNode("Close", window, {180, 200}, {50, 50}, "", Color{0.8f, 0.3f, 0.3f, 1.0f});
    });
}

void RegisterLevelReadyPopup() {
    Engine::Templates::Register("UI/Popups/LevelReadyPopup", [](SceneObject& root) {
        auto& popup = PopupRoot<Controllers::LevelReadyPopup>(root);
        auto& bg = Full("Background", root);
        popup.bg = &Box(bg, Color{0, 0, 0, 1});
        popup.titleLocalization =
            Label("Title", root, {0, 200}, {460, 60}, 36, "HOME_CHPT", true).GetComponent<Engine::LocalizationParams>();
        popup.levelLocalization = Label("Level", root, {0, 140}, {460, 50}, 30, "GAME_READY_TITLE", true)
                                      .GetComponent<Engine::LocalizationParams>();
        popup.descLocalization = Label("Desc", root, {0, 60}, {460, 80}, 24, "LEVEL_READY_DESC", true)
                                     .GetComponent<Engine::LocalizationParams>();
        popup.button = &ButtonNode("Start", root, {0, -120}, {260, 90}, "start");
    });
}

void RegisterCovers() {
    Engine::Templates::Register("UI/Popups/LoadingInGame", [](SceneObject& root) {
        auto& cover = PopupRoot<Controllers::LoadingInGame>(root);
        Box(root, Color{0.10f, 0.12f, 0.22f, 1.0f});
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddState("ShowLoading", Controllers::LoadingInGame::kCloseSeconds);
        animator.AddState("HideLoading", Controllers::LoadingInGame::kOpenSeconds);
        cover._animator = &animator;
        Label("Text", root, {0, 0}, {400, 60}, 32, "...");
    });
    Engine::Templates::Register("UI/Popups/Loading", [](SceneObject& root) {
        PopupRoot<Controllers::Loading>(root);
        Box(root, kDim);
        Label("Text", root, {0, 0}, {400, 60}, 32, "...");
    });
    Engine::Templates::Register("UI/Popups/TipsPopup", [](SceneObject& root) {
        auto& toast = PopupRoot<Controllers::TipsPopup>(root);
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddState("ShowTips", 0.3f);
        animator.AddState("HideTips", 0.5f);
        toast._animator = &animator;
        auto& bar = Node("Bar", root, {0, 300}, {460, 70});
        Box(bar, kPanel).SetRaycastTarget(false);
        toast.tipText = &Label("Text", bar, {0, 0}, {440, 60}, 24, "");
    });
}

}  // namespace

void Screens_Game_UI::RegisterPopups(Configs::PopupConfig& config) {
    RegisterGameStartPopup();
    RegisterPropBuyPopup();
    RegisterLevelReadyPopup();
    RegisterCovers();
    config.popups.clear();
    for (const char* id :
         {"GameStartPopup", "PropBuyPopup", "LevelReadyPopup", "LoadingInGame", "Loading", "TipsPopup"})
        config.popups.push_back({id, std::string("UI/Popups/") + id});
}

Screens_Game_UI::Built Screens_Game_UI::Build() {
    Built built;
    auto& canvas = SceneObject::Create("Canvas_Game_UI");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    built.canvas = &canvas;

    // main menu
    auto& menuObject = Full("MainMenu", canvas);
    auto& menu = menuObject.AddComponent<MainMenu>();
    built.mainMenu = &menu;
    menu._selfCanvasGroup = &menuObject.AddComponent<Engine::CanvasGroup>();
    auto& content = Full("Content", menuObject);
    menu._content = &content;
    menu._mainCanvasGroups.emplace_back(&content.AddComponent<Engine::CanvasGroup>());
    auto& chapter = Label("Chapter", content, {0, 360}, {460, 60}, 38, "HOME_CHPT", true);
    menu._localizationParamsManager = chapter.GetComponent<Engine::LocalizationParams>();
    menu._localizeLabel = chapter.GetComponent<Engine::LocalizedText>();
    menu._ghostNameParamsManager = Label("Opponent", content, {0, 305}, {460, 44}, 24, "HOME_OPPONENT", true)
                                       .GetComponent<Engine::LocalizationParams>();
    for (int i = 0; i < 5; ++i) {
        auto& iconObject = Node("Level_" + std::to_string(i + 1), content, {-120.0f + 60.0f * i, 250}, {44, 44});
        auto& icon = iconObject.AddComponent<ClearLevelIcon>();
        auto& clear = Full("Clear", iconObject);
        Box(clear, Color{0.3f, 0.85f, 0.4f, 1.0f});
        auto& noClear = Full("NoClear", iconObject);
        Box(noClear, Color{0.45f, 0.47f, 0.6f, 1.0f});
        icon._clear = &clear;
        icon._noClear = &noClear;
        menu._clearLevelIcons.emplace_back(&icon);
    }
    auto& giftObject = Node("GiftSlider", content, {0, 190}, {300, 24});
    Box(giftObject, Color{0.3f, 0.3f, 0.4f, 1.0f});
    menu._giftSlider = &giftObject.AddComponent<Engine::Slider>();
    auto& summaryObject = Node("RunSummary", content, {0, 40}, {420, 220});
    Box(summaryObject, kPanel);
    auto& summary = summaryObject.AddComponent<Over_Panel_Game>();
    summary._bestScoreText = &Label("Best", summaryObject, {0, 70}, {400, 44}, 28, "");
    summary._currentScore = &Label("Score", summaryObject, {0, 20}, {400, 44}, 34, "");
    summary._levelsText = &Label("Levels", summaryObject, {0, -30}, {400, 40}, 24, "");
    summary._attemptText = &Label("Attempt", summaryObject, {0, -75}, {400, 40}, 24, "");
    summaryObject.SetActive(false);
    built.summary = &summary;

    auto& row = Node("ButtonRow", content, {0, -220}, {460, 220});
    menu._buttomButton = &row;
    ButtonNode("Endless", row, {0, 60}, {300, 90}, "endless")
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::OnArcadeStartClick));
    auto& challenge = ButtonNode("Challenge", row, {0, -50}, {300, 90}, "challenges");
    challenge.OnClick().AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::OpenGameStartPopup));
    auto& locked = Full("Locked", challenge.GetSceneObject());
    Box(locked, Color{0.2f, 0.2f, 0.2f, 0.7f});
    locked.SetActive(false);
    menu._startBtnDisAble = &locked;
    auto& league = ButtonNode("League", content, {-200, 420}, {90, 60}, "");
    league.OnClick().AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::OpenArcadeLeaderboardHandler));
    menu._leaderboardButton = &league.GetSceneObject();
    ButtonNode("Settings", content, {200, 420}, {90, 60}, "")
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::OnClickSettings));
    ButtonNode("Premium", content, {180, 120}, {150, 60}, "premium")
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::OnPremiumButtonClick));
    auto& pop = Node("Pop", content, {0, 140}, {200, 30});
    menu._pop = &pop;
    auto& maskObject = Full("UnlockCover", menuObject);
    Box(maskObject, Color{0, 0, 0, 1});
    menu._maskCanvasGroups = &maskObject.AddComponent<Engine::CanvasGroup>();
    Label("Unlocked", maskObject, {0, 100}, {460, 60}, 36, "CHAPTER_UNLOCKED", true);
    ButtonNode("Next", maskObject, {0, -120}, {260, 90}, "next")
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&menu, &MainMenu::NextUnlockNewChapter));
    maskObject.SetActive(false);

    // the other tabs
    auto& shopObject = Full("ShopTab", canvas);
    Box(shopObject, Color{0.22f, 0.18f, 0.30f, 1.0f});
    Label("Title", shopObject, {0, 360}, {460, 60}, 38, "TAB_SHOP", true);
    built.shopTab = &shopObject.AddComponent<Panel_Tab>();
    auto& skinObject = Full("SkinTab", canvas);
    Box(skinObject, Color{0.18f, 0.26f, 0.30f, 1.0f});
    Label("Title", skinObject, {0, 360}, {460, 60}, 38, "TAB_SKINS", true);
    built.skinTab = &skinObject.AddComponent<Panel_Tab>();

    // tab bar
    auto& barObject = Node("TabBar", canvas, {0, -430}, {kWidth, 100});
    auto& bar = barObject.AddComponent<MainScenePanel>();
    auto& barBg = Full("Background", barObject);
    Box(barBg, kPanel);
    bar._panelBg = &barBg;
    auto tab = [&](const char* name, float x, const char* term, void (MainScenePanel::*click)()) {
        auto& button = ButtonNode(name, barBg, {x, 0}, {160, 90}, "", Color{0, 0, 0, 0});
        button.OnClick().AddListener(Engine::Delegate<void()>::Bind(&bar, click));
        button.GetSceneObject().AddComponent<Button_Sound>();
        Label("Label", button.GetSceneObject(), {0, -22}, {160, 36}, 24, term, true);
        auto& iconObject = Node("Icon", button.GetSceneObject(), {0, 14}, {36, 18});
        auto& navigate = button.GetSceneObject().AddComponent<Navigate_Button>();
        navigate.m_icon = &Box(iconObject, Color::White());
        navigate.m_icon->SetRaycastTarget(false);
        return &navigate;
    };
    bar._shopButton = tab("Shop", -180, "TAB_SHOP", &MainScenePanel::OnShopClick);
    bar._mainMenuButton = tab("Menu", 0, "TAB_MENU", &MainScenePanel::OnMainMenuClick);
    bar._skinButton = tab("Skins", 180, "TAB_SKINS", &MainScenePanel::OnSkinClick);
    built.tabBar = &bar;

    // head-up display
    auto& hudObject = Full("HUD", canvas);
    auto& hud = hudObject.AddComponent<Panel_Arcade_Game>();
    auto& game = Full("GameContent", hudObject);
    hud._gameContent = &game;
    hud._scoreText = &Label("Score", game, {0, 400}, {400, 70}, 52, "0");
    hud._levelText = &Label("Stages", game, {-180, 440}, {160, 40}, 24, "");
    hud._chapterText = &Label("Chapter", game, {180, 440}, {160, 40}, 24, "");
    auto& progress = Node("Progress", game, {0, 340}, {460, 20});
    auto& layout = progress.AddComponent<Engine::LayoutGroup>();
    layout.SetAxis(Engine::LayoutGroup::Axis::Horizontal);
    layout.SetSpacing(6);
    hud._ProgressContent = &progress;
    hud._pointContent = &Node("Points", game, {0, 340}, {460, 20});
    auto& sliderObject = Node("StageSlider", hudObject, {0, 0}, {80, 14});
    Box(sliderObject, Color{0.3f, 0.3f, 0.4f, 1.0f});
    auto& sliderTemplate = sliderObject.AddComponent<LevelProgressSlider>();
    sliderTemplate.Slider = &sliderObject.AddComponent<Engine::Slider>();
    auto& pass = Node("Pass", sliderObject, {40, 0}, {18, 18});
    Box(pass, Color{0.3f, 0.85f, 0.4f, 1.0f});
    auto& normal = Node("Normal", sliderObject, {40, 0}, {18, 18});
    Box(normal, Color::White());
    auto& handle = Node("Handle", sliderObject, {0, 12}, {12, 12});
    Box(handle, Color{1.0f, 0.85f, 0.2f, 1.0f});
    sliderTemplate._passImage = &pass;
    sliderTemplate._normalImage = &normal;
    sliderTemplate._handle = &handle;
    sliderObject.SetActive(false);
    hud._levelProgress = &sliderTemplate;
    auto& home = ButtonNode("Home", hudObject, {-220, 440}, {70, 60}, "");
    home.OnClick().AddListener(Engine::Delegate<void()>::Bind(&hud, &Panel_Arcade_Game::OnHomeClick));
    hud._homeButton = &home.GetSceneObject();
    auto& charge = Node("RocketCharge", game, {220, -300}, {60, 200});
    Box(charge, Color{0.3f, 0.3f, 0.4f, 1.0f});
    auto& gauge = Full("Gauge", charge);
    auto& gaugeImage = Box(gauge, Color{1.0f, 0.55f, 0.2f, 1.0f});
    gaugeImage.SetType(Engine::Image::Type::Filled);
    gaugeImage.SetFillMethod(Engine::Image::FillMethod::Vertical);
    gaugeImage.SetFillAmount(0.0f);
    hud._rocketSlider = &gaugeImage;
    hud._rocketCharge = &charge;
    hud._reviveText = &Label("Revive", hudObject, {0, 0}, {300, 200}, 120, "");
    hudObject.SetActive(false);
    built.hud = &hud;

    // continue offer
    auto& continueObject = Full("ContinuePanel", canvas);
    Box(continueObject, kDim);
    auto& continuePanel = continueObject.AddComponent<Manager_Continue>();
    auto& continueWindow = Node("Window", continueObject, {0, 0}, {440, 480});
    Box(continueWindow, kPanel);
    Label("Title", continueWindow, {0, 180}, {400, 60}, 38, "continue", true);
    continuePanel.chapterParamsManager =
        Label("Level", continueWindow, {0, 120}, {400, 44}, 26, "GAME_READY_TITLE", true)
            .GetComponent<Engine::LocalizationParams>();
    auto& payButton = ButtonNode("Pay", continueWindow, {0, 30}, {300, 80}, "");
    payButton.OnClick().AddListener(Engine::Delegate<void()>::Bind(&continuePanel, &Manager_Continue::OnPayClick));
    continuePanel.payText = &Label("Cost", payButton.GetSceneObject(), {0, 0}, {300, 80}, 30, "0");
    continuePanel._payButton = &payButton.GetSceneObject();
    auto& adButton = ButtonNode("Video", continueWindow, {0, -70}, {300, 80}, "watch_video");
    adButton.OnClick().AddListener(Engine::Delegate<void()>::Bind(&continuePanel, &Manager_Continue::OnContinueClick));
    continuePanel._adButton = &adButton.GetSceneObject();
    ButtonNode("NoThanks", continueWindow, {0, -170}, {300, 70}, "no_thanks", Color{0.45f, 0.47f, 0.6f, 1.0f})
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&continuePanel, &Manager_Continue::NoThanks));
    continueObject.SetActive(false);
    built.continuePanel = &continuePanel;

    // gift screen
    auto& giftScreenObject = Full("GiftScreen", canvas);
    Box(giftScreenObject, kDim);
    auto& gift = giftScreenObject.AddComponent<GiftScreen>();
    auto& giftImage = Node("Gift", giftScreenObject, {0, 80}, {160, 160});
    gift._giftSprite = &Box(giftImage, Color::White());
    ButtonNode("Accept", giftScreenObject, {0, -100}, {300, 80}, "watch_video")
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&gift, &GiftScreen::OnAcceptButtonClicked));
    ButtonNode("Close", giftScreenObject, {0, -200}, {300, 70}, "no_thanks", Color{0.45f, 0.47f, 0.6f, 1.0f})
        .OnClick()
        .AddListener(Engine::Delegate<void()>::Bind(&gift, &GiftScreen::Disable));
    giftScreenObject.SetActive(false);
    built.giftScreen = &gift;

    // the loss flash, the coordinator, the popups
    auto& flashObject = Full("Flash", canvas);
    auto& flash = Box(flashObject, Color::White());
    flash.SetRaycastTarget(false);
    flashObject.SetActive(false);
    auto& managerObject = SceneObject::Create("UIManager", &canvas.GetTransform());
    built.uiManager = &managerObject.AddComponent<UIManager>();
    built.uiManager->_flash = &flash;
    built.showParent = &Full("Popups", canvas).GetTransform();
    auto& hidden = Full("PopupsHidden", canvas);
    built.hideParent = &hidden.GetTransform();
    built.popups =
        &SceneObject::Create("Controller_Popup", &canvas.GetTransform()).AddComponent<Controllers::Controller_Popup>();
    return built;
}

void Screens_Game_UI::Bind(Engine::DiContainer& container, const Built& built, Configs::PopupConfig& config) {
    container.Bind<Configs::PopupConfig>().FromInstance(config);
    container.Bind<Engine::Transform>().WithId("ShowParent").FromInstance(*built.showParent);
    container.Bind<Engine::Transform>().WithId("HideParent").FromInstance(*built.hideParent);
    container.Bind<Controllers::Controller_Popup>().FromInstance(*built.popups);
    container.Bind<UIManager>().FromInstance(*built.uiManager);
    container.Bind<IManager_Continue>().FromInstance(*built.continuePanel);
    container.Bind<IPanel_Arcade_Game>().FromInstance(*built.hud);
    container.Bind<IMainMenu>().FromInstance(*built.mainMenu);
    container.Bind<MainMenu>().FromInstance(*built.mainMenu);
    container.Bind<IMainScenePanel>().FromInstance(*built.tabBar);
    container.Bind<Over_Panel_Game>().FromInstance(*built.summary);
    container.Bind<IGiftScreen>().FromInstance(*built.giftScreen);
    container.Bind<IMainMenuPanel>().WithId("ShopPanel").FromInstance(*built.shopTab);
    container.Bind<IMainMenuPanel>().WithId("SkinPanel").FromInstance(*built.skinTab);
}

}  // namespace Vorn::UI
