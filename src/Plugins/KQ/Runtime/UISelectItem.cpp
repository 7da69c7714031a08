/*
 * Switches a tab between its looks by writing stored values into its images and texts. Execute
 * remembers the state, swaps the two lock objects and then, unless locked, walks both record lists
 * and applies the properties whose Need flag is set. One selected flag picks the values for both
 * lists, so the two looks share a single path. A record whose image or text no longer resolves is
 * passed over.
 */
#include "Plugins/KQ/Runtime/UISelectItem.h"

#include "Plugins/KQ/Runtime/TextMeshProOutline.h"
#include "engine/ui/RectTransform.h"

namespace KQ {

namespace {
void Show(const Engine::Handle<Engine::SceneObject>& obj, bool shown) {
    if (auto* o = obj.Get()) o->SetActive(shown);
}
Engine::RectTransform* RectOf(Engine::Component& c) { return Engine::RectTransform::Of(c.GetTransform()); }
}  // namespace

void UISelectItem::Execute(SelectItemState state) {
    if (state == _state) return;
    _state = state;
    if (state == SelectItemState::Locked) {
        Show(lockObject, true);
        Show(noLockObject, false);
        return;
    }
    Show(lockObject, false);
    Show(noLockObject, true);
    // Any state but Selected counts as unselected from here on, so going from Selected to None
    // looks the same as going to Unselected.
    const bool isSelect = state == SelectItemState::Selected;
    for (const SwitchImage& s : images) {
        Engine::Image* image = s.Image.Get();
        if (!image) continue;
        image->GetSceneObject().SetActive(true);
        if (s.NeedImageSprite) {
            const Engine::SpritePtr& sprite = s.ImageSprite.For(isSelect);
            image->SetSprite(sprite);
            // A look without a sprite turns the image off, and the next look that has one turns it
            // on again.
            image->SetEnabled(sprite != nullptr);
        }
        if (s.NeedImageColor) image->SetColor(s.ImageColor.For(isSelect));
        if (auto* rect = RectOf(*image)) {
            if (s.NeedImageSize) rect->SetSizeDelta(s.ImageSize.For(isSelect));
            if (s.NeedImagePosition) rect->SetAnchoredPosition(s.ImagePosition.For(isSelect));
        }
    }
    for (const SwitchTextMeshPro& s : textMeshPros) {
        Engine::RichText* text = s.Text.Get();
        if (!text) continue;
        if (s.NeedTextColor) text->SetColor(s.TextColor.For(isSelect));
        if (s.NeedTextOutline)
            if (auto* outline = text->GetComponent<TextMeshProOutline>())
                outline->SetOutline(isSelect ? s.TextOutline.Select0 : s.TextOutline.Unselect0,
                                    isSelect ? s.TextOutline.Select1 : s.TextOutline.Unselect1);
        if (s.NeedTextSize) {
            const float size = static_cast<float>(s.TextSize.For(isSelect));
            text->SetFontSize(size);
            // With auto sizing on, the upper bound has to follow as well, or the fitted size would
            // keep the other look's limit.
            if (text->EnableAutoSizing()) text->SetFontSizeMax(size);
        }
        if (auto* rect = RectOf(*text)) {
            if (s.NeedTextPosition) rect->SetAnchoredPosition(s.TextPosition.For(isSelect));
            if (s.NeedSize) rect->SetSizeDelta(s.Size.For(isSelect));
        }
        if (s.NeedGradient)
            if (const auto& g = s.Gradient.For(isSelect)) {
                text->SetEnableVertexGradient(g->enabledGradient);
                // Each text gets a preset of its own, so a later edit of one gradient cannot reach
                // another text.
                auto preset = std::make_shared<Engine::ColorGradient>();
                preset->colorMode = g->colorMode;
                preset->topLeft = g->topLeft;
                preset->topRight = g->topRight;
                preset->bottomLeft = g->bottomLeft;
                preset->bottomRight = g->bottomRight;
                text->SetColorGradientPreset(std::move(preset));
            }
    }
}

}  // namespace KQ
