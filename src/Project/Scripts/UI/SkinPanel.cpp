/*
 * Lists the skins of one type at a time, previews the touched one, equips it if owned and
 * otherwise may offer ads to unlock it. EnableTab refills the pooled cells and then passes the
 * equipped skin to OnSkinClickedHandler, the same path a touch takes. That handler keeps the
 * highlighted cell, the previewed skin and the buttons in step. A watched ad leads back through
 * both, so the list and the details are rebuilt from the controller's new state.
 */
#include "Project/Scripts/UI/SkinPanel.h"

#include <algorithm>
#include <string>

#include "Project/Scripts/Advertising/Controller_Advertising.h"
#include "Project/Scripts/Analytics/EventLog_Game.h"
#include "Project/Scripts/Analytics/Handler_Firebase_Analytics.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "Project/Scripts/Items/Skins/SkinItem.h"
#include "Project/Scripts/UI/Fade_Panel.h"
#include "Project/Scripts/UI/Model_Skin_Item_View.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

using Vorn::Items::Skins::ISkinItemForReward;
using Vorn::Items::Skins::SkinItem;
using Vorn::Items::Skins::SkinType;

// Needs to run before the panel is enabled: EnableTab and the touch handler use these pointers
// without a check. Only the picture getters and DisablePanel allow for them being null.
void SkinPanel::Construct(Controllers::Controller_Skins& skinsController, Vorn::Items::IProvider_Items& itemsProvider,
                          Advertising::Controller_Advertising& advertisingController) {
    _skinsController = &skinsController;
    _itemsProvider = &itemsProvider;
    _advertisingController = &advertisingController;
}

void SkinPanel::InjectDependencies(Engine::DiContainer& container) { container.Call(*this, &SkinPanel::Construct); }

void SkinPanel::Awake() {
    // The resting place is read once, before a bob can move the preview; StopBobbing returns the
    // preview to it.
    if (auto* preview = _itemHolderRenderer.Get())
        if (auto* rect = preview->GetComponent<Engine::RectTransform>()) originPos = rect->AnchoredPosition();
    if (auto* button = _watchAdButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &SkinPanel::OnWatchAdClicked));
}

void SkinPanel::OnDestroy() {
    if (auto* button = _watchAdButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &SkinPanel::OnWatchAdClicked));
    if (auto t = std::exchange(_panelTweener, nullptr)) t->Kill();
    StopBobbing();
}

// ---- showing ----

void SkinPanel::EnablePanel() {
    if (auto t = std::exchange(_panelTweener, nullptr)) t->Kill();
    _panelTweener = Fade_Panel::In(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
    // Forced, because the remembered tab is the one asked for and EnableTab would otherwise return
    // without refreshing what is owned.
    EnableTab(_currentSkinTypeInShop, true);
}

void SkinPanel::DisablePanel() {
    if (auto t = std::exchange(_panelTweener, nullptr)) t->Kill();
    _panelTweener = Fade_Panel::Out(GetSceneObject(), _selfCanvasGroup.Get(), kFadeSeconds);
    if (_advertisingController) _advertisingController->ForceDisableUp_Check_Connection_Pop();
}

void SkinPanel::EnableBalloonsTab(bool forceUpdate) { EnableTab(SkinType::Balloon, forceUpdate); }
void SkinPanel::EnableProtectorTab(bool forceUpdate) { EnableTab(SkinType::Protector, forceUpdate); }

bool SkinPanel::IsOwned(const SkinItem& skin) const {
    for (const auto& owned : _skinsController->GetAllUserSkins())
        if (owned && owned->Id() == skin.Id()) return true;
    return false;
}

// Gives the first inactive pooled cell, or adds a new copy of the prefab to the pool. A cell
// counts as taken only while active, so the caller has to have it active before asking again, or
// the same cell is given twice. Null means the prefab, its parent or the view component is
// missing.
Items::Model_Skin_Item_View* SkinPanel::FreeCell() {
    for (auto& h : _viewModelsPool)
        if (auto* cell = h.Get(); cell && !cell->GetSceneObject().ActiveSelf()) return cell;
    auto* prefab = _itemViewPrefab.Get();
    auto* content = _content.Get();
    if (!prefab || !content) return nullptr;
    auto* copy = Engine::Instantiate(prefab->GetSceneObject(), &content->GetTransform());
    auto* cell = copy ? copy->GetComponent<Items::Model_Skin_Item_View>() : nullptr;
    if (cell) _viewModelsPool.emplace_back(cell);
    return cell;
}

// Putting the preview back matters as much as ending the tween: a bob that started from mid-swing
// would take that point as its lower end.
void SkinPanel::StopBobbing() {
    if (auto t = std::exchange(_mountTweener, nullptr)) t->Kill();
    if (auto* preview = _itemHolderRenderer.Get())
        if (auto* rect = preview->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(originPos);
}

void SkinPanel::EnableTab(SkinType skinType, bool forceUpdate) {
    if (skinType == _currentSkinTypeInShop && !forceUpdate) return;
    // Switching every cell off returns them all to the pool for FreeCell to hand out below.
    for (auto& h : _viewModelsPool)
        if (auto* cell = h.Get()) cell->GetSceneObject().SetActive(false);

    // One list of owned skins serves both the sorting and the locks, so the two agree within a
    // refresh.
    const auto owned = _skinsController->GetAllUserSkins();
    const auto isOwned = [&owned](const SkinItem& skin) {
        return std::any_of(owned.begin(), owned.end(), [&](const auto& o) { return o && o->Id() == skin.Id(); });
    };
    std::vector<std::shared_ptr<SkinItem>> candidates;
    for (const auto& skin : _itemsProvider->GetAllSkinsItem())
        if (skin && skin->GetSkinType() == skinType) candidates.push_back(skin);
    // Owned skins come first and each group keeps its order: A, B (owned), C, D (owned) becomes B,
    // D, A, C.
    std::stable_partition(candidates.begin(), candidates.end(), [&](const auto& skin) { return isOwned(*skin); });

    _currentSkinTypeInShop = skinType;
    // Cells keep this callback, so it holds a handle and does nothing once the panel is gone.
    Engine::Handle<SkinPanel> self(this);
    for (const auto& skin : candidates)
        if (auto* cell = FreeCell())
            cell->Init(skin, !isOwned(*skin), [self](const std::shared_ptr<SkinItem>& clicked) {
                if (auto* panel = self.Get()) panel->OnSkinClickedHandler(clicked);
            });

    if (skinType == SkinType::Balloon) {
        // Comes after the cells are filled, since the handler looks for the skin among the active
        // ones.
        OnSkinClickedHandler(_skinsController->CurrentBalloonSkin());
        // A forced refresh can arrive while the preview is bobbing, so the old tween ends before a
        // new one starts from the resting place.
        StopBobbing();
        if (auto* preview = _itemHolderRenderer.Get())
            if (auto* rect = preview->GetComponent<Engine::RectTransform>())
                _mountTweener = Engine::Tweens::AnchorPosY(*rect, originPos.y + kBobHeight, kBobSeconds)
                                    ->SetEase(Engine::Ease::Linear)
                                    ->SetLoops(-1, Engine::LoopType::Yoyo);
    } else {
        StopBobbing();
        OnSkinClickedHandler(_skinsController->CurrentProtectorSkin());
    }

    const bool balloons = skinType == SkinType::Balloon;
    if (auto* o = _balloonsSelected.Get()) o->SetActive(balloons);
    if (auto* o = _protectorsUnSelected.Get()) o->SetActive(balloons);
    if (auto* o = _protectorsSelected.Get()) o->SetActive(!balloons);
    if (auto* o = _balloonsUnSelected.Get()) o->SetActive(!balloons);
}

// ---- a touched skin ----

void SkinPanel::OnSkinClickedHandler(const std::shared_ptr<SkinItem>& skinItem) {
    // The old highlight goes first, so a null skin or one without a cell leaves nothing
    // highlighted.
    if (auto* previous = _currentModelSkinItem.Get()) previous->OnSelect(false);
    _currentModelSkinItem = nullptr;
    if (!skinItem) return;
    for (auto& h : _viewModelsPool) {
        auto* cell = h.Get();
        // Inactive cells are passed over because they may still hold a skin from an earlier tab.
        if (!cell || !cell->GetSceneObject().ActiveSelf() || !cell->SkinItem()) continue;
        if (cell->SkinItem()->Id() != skinItem->Id()) continue;
        _currentModelSkinItem = cell;
        cell->OnSelect(true);
        break;
    }
    // The highlight above is redone even for the same skin, because a refresh may have given it
    // another cell. Only the details below are skipped.
    if (_currentSkinItem == skinItem) return;

    _currentSkinItem = skinItem;
    const bool owned = IsOwned(*skinItem);
    // Hidden for each newly shown skin and turned on again only at the end, for an unowned reward
    // skin.
    if (auto* button = _watchAdButton.Get()) button->GetSceneObject().SetActive(false);
    if (auto* preview = _itemHolderRenderer.Get()) preview->SetSprite(skinItem->GetIcon());
    if (auto* o = _selectButton.Get()) o->SetActive(owned);
    if (auto* o = _unSelectButton.Get()) o->SetActive(!owned);

    if (owned) {
        if (auto* label = _labelText.Get()) label->SetText("");
        if (auto* term = _selectButtonLocalize.Get()) term->SetTerm("selected");
        // Touching an owned skin equips it: the select button is only a sign.
        _skinsController->EquipSkin(skinItem);
        Analytics::EventLog_Game().LogCustomizeEvent(skinItem->Id(), ToString(skinItem->GetSkinType()), "use", "use");
        if (auto* label = _labelObj.Get()) label->SetActive(false);
        return;
    }

    if (auto* term = _selectButtonLocalize.Get()) term->SetTerm("select");
    const std::string& key = skinItem->ShopLocalizationKey();
    if (!key.empty())
        if (auto* term = _labelLocalize.Get()) term->SetTerm(key);
    // A skin without a key hides the label, so the previous skin's text does not show.
    if (auto* label = _labelObj.Get()) label->SetActive(!key.empty());

    if (!dynamic_cast<const ISkinItemForReward*>(skinItem.get())) return;
    // With three ads left the button reads "x3".
    if (auto* text = _watchAdButtonText.Get())
        text->SetText("x" + std::to_string(_skinsController->HowManyAdsNeedToWatchToOpenRewardSkin(*skinItem)));
    if (auto* button = _watchAdButton.Get()) button->GetSceneObject().SetActive(true);
}

void SkinPanel::OnWatchAdClicked() {
    if (_isAdRunning || !_currentSkinItem || IsOwned(*_currentSkinItem)) return;
    // Set before the call, so a callback that ran within it could still clear the flag. It blocks
    // further clicks until the ad reports back.
    _isAdRunning = true;
    // The player may touch another skin before the ad reports, so the unlock keeps the skin it was
    // started for.
    std::shared_ptr<SkinItem> skin = _currentSkinItem;
    Engine::Handle<SkinPanel> self(this);
    _advertisingController->TryShowReward(
        "shop_buy_" + skin->Id(),
        [self, skin](bool completed) {
            auto* panel = self.Get();
            if (!panel) return;
            // Cleared for an unfinished ad too, so the player can try again.
            panel->_isAdRunning = false;
            if (!completed) return;
            panel->_skinsController->OnAdWatchedForSkinUnlock(*skin);
            // The list, the lock, the count left and the preview show the new state.
            panel->EnableTab(skin->GetSkinType(), true);
            // EnableTab has just moved the selection to the equipped skin. Choosing this one again
            // therefore gets past the same-skin check and updates its count, or equips it if it is
            // now owned.
            panel->OnSkinClickedHandler(skin);
        },
        ToString(skin->GetSkinType()));
}

// ---- the main menu's pictures ----

Engine::SpritePtr SkinPanel::GetCharacterImg() const {
    // Gives null when nothing is injected yet or no skin is equipped, so callers have to allow for
    // a missing picture.
    auto skin = _skinsController ? _skinsController->CurrentBalloonSkin() : nullptr;
    return skin ? skin->GetIcon() : nullptr;
}

Engine::SpritePtr SkinPanel::GetMountImg() const {
    auto skin = _skinsController ? _skinsController->CurrentProtectorSkin() : nullptr;
    return skin ? skin->GetIcon() : nullptr;
}

}  // namespace Vorn::UI
