#include "Project/Scripts/UI/ShopPanel_Builder.h"

#include <string>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/ShopIapItemPrefab.h"
#include "Project/Scripts/UI/ShopItemPrefab.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI::Shop {

namespace {

using W = Widgets_Game_UI;
using Data::CurrencyType;
using Engine::Color;
using Engine::SceneObject;

constexpr Color kBackground{0.22f, 0.18f, 0.30f, 1.0f};
constexpr Color kTile{0.30f, 0.27f, 0.45f, 1.0f};

/// A button that is a tile: no label of its own; its first text is the one a tap names.
Engine::Button& Tile(const std::string& name, SceneObject& parent, Engine::Vector2 position, Engine::Vector2 size) {
    auto& button = W::Button(name, parent, position, size, "", kTile);
    button.GetSceneObject().AddComponent<Button_Sound>();
    return button;
}

void CoinTile(SceneObject& parent, const char* id, const char* titleTerm, float x) {
    auto& button = Tile(std::string("Shop_") + id, parent, {x, 145}, {160, 210});
    auto& object = button.GetSceneObject();
    auto& tile = object.AddComponent<ShopItemPrefab>();
    tile.shopId = id;
    W::Term("Title", object, {0, 78}, {150, 36}, 24, titleTerm);
    tile.shopImage = &W::Icon("Icon", object, {0, 10}, {72, 72}, Color::White());
    tile.amountText = &W::Label("Amount", object, {48, 44}, {48, 30}, 24, "");
    W::Icon("Coin", object, {-34, -72}, {26, 26}, Color::White()).SetSprite(Engine::Sprite::Named("coin_honey"));
    tile.costText = &W::Label("Cost", object, {14, -72}, {80, 36}, 26, "");
}

void IapTile(SceneObject& parent, const char* id, const char* titleTerm, Engine::Vector2 position) {
    auto& button = Tile(std::string("Shop_") + id, parent, position, {232, 170});
    auto& object = button.GetSceneObject();
    auto& tile = object.AddComponent<ShopIapItemPrefab>();
    tile.shopId = id;
    W::Term("Title", object, {0, 58}, {220, 36}, 24, titleTerm);
    tile.shopImage = &W::Icon("Icon", object, {-58, 0}, {64, 64}, Color::White());
    tile.amountText = &W::Label("Amount", object, {40, 0}, {120, 44}, 32, "");
    tile.iapText = &W::Label("Price", object, {0, -58}, {220, 36}, 22, "");
}

/// The panel's scene values on `root`, which covers the screen.
ShopPanel& Fill(SceneObject& root) {
    auto& panel = root.AddComponent<ShopPanel>();
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    panel._selfCanvasGroup = &group;
    panel.canvasGroup = &group;

    // The backdrop lies behind the shop and shows below it, where the tab bar is on the main
    // screen: over a run it dims the run and holds the way back to it.
    auto& backdrop = W::Full("Background", root);
    W::Panel(backdrop, W::kDim);
    panel._closeButton = &W::Button("Close", backdrop, {0, -430}, {260, 70}, "back_button", W::kMuted);
    panel._background = &backdrop;
    backdrop.SetActive(false);

    auto& content = W::Node("Content", root, {0, 50}, {540, 860});
    W::Panel(content, kBackground);
    W::Term("Title", content, {0, 385}, {300, 60}, 38, "TAB_SHOP");
    auto& counters = W::Node("Currencies", content, {0, 320}, {520, 50});
    // In the shop itself the counters lead nowhere: over a run they would open a second shop.
    W::Counter("Coins_Gold", counters, {-195, 0}, {118, 50}, CurrencyType::Gold, "coin_honey", kTile, false);
    W::Counter("Coins_Cover", counters, {-65, 0}, {118, 50}, CurrencyType::Cover, "prop_cover", kTile, false);
    W::Counter("Coins_Charge", counters, {65, 0}, {118, 50}, CurrencyType::Charge, "prop_rocket", kTile, false);
    W::Counter("Coins_Revive", counters, {195, 0}, {118, 50}, CurrencyType::Revive, "prop_revive", kTile, false);

    auto& props = W::Node("Props", content, {0, 0}, {540, 860});
    W::Term("Label", props, {0, 265}, {300, 36}, 26, "SHOP_PROPS");
    CoinTile(props, "Cover", "PROP_PROTECTIVECOVER", -175);
    CoinTile(props, "Charge", "PROP_CHARGE", 0);
    CoinTile(props, "Revive", "PROP_EXTRALIFE", 175);

    auto& gold = W::Node("Store", content, {0, 0}, {540, 860});
    W::Term("Label", gold, {0, 10}, {300, 36}, 26, "SHOP_STORE");
    IapTile(gold, "gold_pouch", "SHOP_GOLD_POUCH", {-125, -100});
    IapTile(gold, "gold_sack", "SHOP_GOLD_SACK", {125, -100});
    IapTile(gold, "gold_chest", "SHOP_GOLD_CHEST", {-125, -285});
    IapTile(gold, "prop_bundle", "SHOP_PROP_BUNDLE", {125, -285});
    return panel;
}

}  // namespace

ShopPanel& ShopPanel_Builder::Build(SceneObject& canvas) {
    auto& root = W::Full("ShopPanel", canvas);
    // Built inactive: the tiles read their entries (and the store's prices) when first shown.
    root.SetActive(false);
    return Fill(root);
}

void ShopPanel_Builder::Register() {
    Engine::Templates::Register(kTemplate, [](SceneObject& root) {
        auto& rect = root.AddComponent<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        Fill(root);
    });
}

}  // namespace Vorn::UI::Shop
