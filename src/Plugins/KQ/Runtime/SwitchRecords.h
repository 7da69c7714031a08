/*
 * Plain data that pairs a selected and an unselected value for each visual property of a tab.
 * SwitchT is the pair, and the Switch structs group such pairs around one image or text. A flag
 * decides whether its pair counts, so a record can change a colour and leave size and position as
 * they are.
 */
#pragma once
// The editor records of the tab switches: what a tab's images and texts show selected and
// unselected. Each Need flag enables the value after it.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneFields.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace KQ {

// Two values per state, for settings that belong together. There is no For here, so a reader picks
// the halves itself: Select0 with Select1, or Unselect0 with Unselect1.
template <class T, class K = void>
struct SwitchT {
    T Select0{};
    K Select1{};
    T Unselect0{};
    K Unselect1{};
};

// Chosen when K is left out: one value per state, picked by For. Members are value-initialised, so
// an untouched int pair holds 0 and an untouched pointer pair holds null.
template <class T>
struct SwitchT<T, void> {
    T Select{};
    T Unselect{};
    const T& For(bool isSelect) const { return isSelect ? Select : Unselect; }
};

/// Corner colours of a text's vertex gradient.
struct TextMeshProGradient {
    // The colours below start white, so a fresh record describes a gradient that is off and would
    // not tint the text.
    bool enabledGradient = false;
    Engine::ColorGradient::Mode colorMode = Engine::ColorGradient::Mode::FourCornersGradient;
    Engine::Color topLeft = Engine::Color::White();
    Engine::Color topRight = Engine::Color::White();
    Engine::Color bottomLeft = Engine::Color::White();
    Engine::Color bottomRight = Engine::Color::White();
};

struct SwitchImage {
    Engine::Handle<Engine::Image> Image;
    bool NeedImageSprite = false;
    /// 如果为空的话,会隐藏该图片
    SwitchT<Engine::SpritePtr> ImageSprite;
    bool NeedImageColor = false;
    SwitchT<Engine::Color> ImageColor;
    bool NeedImageSize = false;
    SwitchT<Engine::Vector2> ImageSize;
    bool NeedImagePosition = false;
    SwitchT<Engine::Vector2> ImagePosition;

    // Clears the flags and nothing else: the image reference and the stored values remain, and
    // setting a flag again brings its old value back.
    void RestButton() { NeedImageSprite = NeedImageColor = NeedImageSize = NeedImagePosition = false; }

    // Names each field by hand, with every flag ahead of its value; a field added to the struct
    // needs an entry here too.
    VORN_SCENE_FIELDS(Image, NeedImageSprite, ImageSprite, NeedImageColor, ImageColor, NeedImageSize, ImageSize,
                      NeedImagePosition, ImagePosition)
};

struct SwitchTextMeshPro {
    Engine::Handle<Engine::RichText> Text;
    bool NeedTextColor = false;
    SwitchT<Engine::Color> TextColor;
    bool NeedTextOutline = false;
    // The first value of each state is the outline's colour, the second a float that goes with it.
    SwitchT<Engine::Color, float> TextOutline;
    bool NeedTextSize = false;
    SwitchT<int> TextSize;
    bool NeedTextPosition = false;
    SwitchT<Engine::Vector2> TextPosition;
    bool NeedSize = false;
    SwitchT<Engine::Vector2> Size;
    bool NeedGradient = false;
    /// A look without a record leaves the gradient alone.
    SwitchT<std::shared_ptr<TextMeshProGradient>> Gradient;

    // As in SwitchImage, the text reference and the values survive; a gradient record stays
    // attached while its flag is off.
    void RestButton() {
        NeedTextColor = NeedTextOutline = NeedTextSize = NeedTextPosition = NeedSize = NeedGradient = false;
    }

    VORN_SCENE_FIELDS(Text, NeedTextColor, TextColor, NeedTextOutline, TextOutline, NeedTextSize, TextSize,
                      NeedTextPosition, TextPosition, NeedSize, Size, NeedGradient, Gradient)
};

/// The same for a plain text; no tab applies these.
struct SwitchText {
    Engine::Handle<Engine::RichText> Text;
    bool NeedTextColor = false;
    SwitchT<Engine::Color> TextColor;
    bool NeedTextOutline = false;
    // Colour alone, with no float beside it, unlike the outline of SwitchTextMeshPro, so For works
    // on this pair.
    SwitchT<Engine::Color> TextOutline;
    bool NeedTextShadow = false;
    SwitchT<Engine::Color> TextShadow;
    bool NeedTextSize = false;
    SwitchT<int> TextSize;
    bool NeedTextPosition = false;
    SwitchT<Engine::Vector2> TextPosition;
    bool NeedSize = false;
    SwitchT<Engine::Vector2> Size;

    void RestButton() {
        NeedTextColor = NeedTextOutline = NeedTextShadow = NeedTextSize = NeedTextPosition = NeedSize = false;
    }

    VORN_SCENE_FIELDS(Text, NeedTextColor, TextColor, NeedTextOutline, TextOutline, NeedTextShadow, TextShadow,
                      NeedTextSize, TextSize, NeedTextPosition, TextPosition, NeedSize, Size)
};

}  // namespace KQ
