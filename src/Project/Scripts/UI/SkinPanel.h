#pragma once

#include <memory>
#include <vector>

#include "Project/Scripts/Items/Skins/SkinType.h"
#include "Project/Scripts/UI/IMainMenuPanel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class DiContainer;
class Image;
class LocalizedText;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Advertising {
class Controller_Advertising;
}
namespace Vorn::Controllers {
class Controller_Skins;
}
namespace Vorn::Items {
class IProvider_Items;
}
namespace Vorn::Items::Skins {
class SkinItem;
}

namespace Vorn::UI {

namespace Items {
class Model_Skin_Item_View;
}

/// The right tab of the main screen: the balloon or the protector skins in one list, owned first,
/// with a large preview of the skin last touched. Touching an owned skin equips it; a locked one
/// shows how it is unlocked, and for the skins unlocked by videos a button that plays one. It also
/// hands the main menu the icons of the equipped skins.
class SkinPanel : public Engine::Clonable<SkinPanel>, public IMainMenuPanel, public Engine::IInjectable {
public:
    static constexpr float kFadeSeconds = 0.5f;
    /// The balloon preview bobs this far up and back, each way in kBobSeconds.
    static constexpr float kBobHeight = 50.0f;
    static constexpr float kBobSeconds = 1.25f;

    SkinPanel() = default;

    void Construct(Controllers::Controller_Skins& skinsController, Vorn::Items::IProvider_Items& itemsProvider,
                   Advertising::Controller_Advertising& advertisingController);
    void InjectDependencies(Engine::DiContainer& container) override;

    // IMainMenuPanel
    /// Fades in and rebuilds the open tab.
    void EnablePanel() override;
    /// Fades out and hides the no-connection banner.
    void DisablePanel() override;
    Engine::Transform& GetPanelTransform() override { return GetTransform(); }

    // tabs (the two tab buttons)
    void EnableBalloonsTab(bool forceUpdate);
    void EnableProtectorTab(bool forceUpdate);
    void OnBalloonsTabClicked() { EnableBalloonsTab(false); }
    void OnProtectorsTabClicked() { EnableProtectorTab(false); }
    void EnableTab(Vorn::Items::Skins::SkinType skinType, bool forceUpdate);

    /// A cell was touched (also the equipped skin when a tab opens).
    void OnSkinClickedHandler(const std::shared_ptr<Vorn::Items::Skins::SkinItem>& skinItem);

    /// The icons of the equipped balloon and protector, for the main menu; null without one.
    Engine::SpritePtr GetCharacterImg() const;
    Engine::SpritePtr GetMountImg() const;

    // state, for the screens and tests
    Vorn::Items::Skins::SkinType CurrentSkinType() const { return _currentSkinTypeInShop; }
    const std::shared_ptr<Vorn::Items::Skins::SkinItem>& CurrentSkinItem() const { return _currentSkinItem; }
    const std::vector<Engine::Handle<Items::Model_Skin_Item_View>>& Cells() const { return _viewModelsPool; }

    // scene values
    Engine::Handle<Engine::CanvasGroup> _selfCanvasGroup;
    Engine::Handle<Engine::SceneObject> _content;
    Engine::Handle<Engine::Image> _itemHolderRenderer;
    /// The cell template (inactive); cells are copies of it under `_content`.
    Engine::Handle<Items::Model_Skin_Item_View> _itemViewPrefab;
    Engine::Handle<Engine::Button> _watchAdButton;
    Engine::Handle<Engine::RichText> _watchAdButtonText;
    Engine::Handle<Engine::SceneObject> _labelObj;
    Engine::Handle<Engine::RichText> _labelText;
    Engine::Handle<Engine::LocalizedText> _labelLocalize;
    Engine::Handle<Engine::SceneObject> _selectButton;
    Engine::Handle<Engine::LocalizedText> _selectButtonLocalize;
    Engine::Handle<Engine::SceneObject> _unSelectButton;
    Engine::Handle<Engine::SceneObject> _balloonsSelected, _protectorsSelected, _balloonsUnSelected,
        _protectorsUnSelected;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsOwned(const Vorn::Items::Skins::SkinItem& skin) const;
    Items::Model_Skin_Item_View* FreeCell();
    void StopBobbing();
    void OnWatchAdClicked();

    Controllers::Controller_Skins* _skinsController = nullptr;
    Vorn::Items::IProvider_Items* _itemsProvider = nullptr;
    Advertising::Controller_Advertising* _advertisingController = nullptr;

    std::vector<Engine::Handle<Items::Model_Skin_Item_View>> _viewModelsPool;
    Vorn::Items::Skins::SkinType _currentSkinTypeInShop = Vorn::Items::Skins::SkinType::Balloon;
    std::shared_ptr<Vorn::Items::Skins::SkinItem> _currentSkinItem;
    Engine::Handle<Items::Model_Skin_Item_View> _currentModelSkinItem;
    Engine::TweenPtr _panelTweener;
    Engine::TweenPtr _mountTweener;
    Engine::Vector2 originPos;
    /// A watch-ad click waits for its video; further clicks are ignored until it ends.
    bool _isAdRunning = false;

    VORN_SCENE_FIELDS(_selfCanvasGroup, _content, _itemHolderRenderer, _itemViewPrefab, _watchAdButton,
                      _watchAdButtonText, _labelObj, _labelText, _labelLocalize, _selectButton, _selectButtonLocalize,
                      _unSelectButton, _balloonsSelected, _protectorsSelected, _balloonsUnSelected,
                      _protectorsUnSelected)
};

}  // namespace Vorn::UI
