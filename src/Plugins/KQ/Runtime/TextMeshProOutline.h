#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/RichText.h"

namespace KQ {

/// Text effects (outline, underlay shadow, glow, face dilation, automatic bold) on a private copy
/// of a rich text's material. A numeric argument of -99 leaves a value unchanged (outline width)
/// or switches an effect off (shadow, glow). Setters return the component for chaining; isInit
/// skips the final refresh.
class TextMeshProOutline : public Engine::Clonable<TextMeshProOutline> {
public:
    static constexpr float kUnchanged = -99.0f;
    static constexpr const char* kGlowOffset = "_GlowOffset";
    static constexpr const char* kGlowInner = "_GlowInner";
    static constexpr const char* kGlowOuter = "_GlowOuter";
    static constexpr const char* kGlowPower = "_GlowPower";

    TextMeshProOutline() = default;
    /// A copy makes its own material when it wakes.

    TextMeshProOutline& SetOutline(Engine::Color color, float thickness = kUnchanged, bool isInit = false);
    TextMeshProOutline& SetShadow(Engine::Color color, float dilate = kUnchanged, float x = kUnchanged,
                                  float y = kUnchanged, float soft = kUnchanged, bool isInit = false);
    TextMeshProOutline& SetGlow(Engine::Color color, float offset = kUnchanged, float inner = kUnchanged,
                                float outer = kUnchanged, float power = kUnchanged, bool isInit = false);
    TextMeshProOutline& SetFace(float dilate, bool isInit = false);
    /// With isBold: bold when an outline or the editor's shadow values are non-zero, normal otherwise.
    void SetBold();
    /// Gives the text the material and asks for a redraw; failures are swallowed.
    void SetAllDirty();
    /// Makes the material copy once (of the text's shared material, else its font's).
    void Create();
    /// Applies the editor values; run when the component wakes.
    void Init();

    /// Users of each material copy, by the material's hash code.
    static std::unordered_map<std::int64_t, int>& instanceMaterialDict();
    static std::int64_t KeyOf(const Engine::Material& material);

    // editor values
    bool isBold = true;
    float Face_Dilate = 0.0f;
    Engine::Color Outline_Color = Engine::Color::White();
    float Outline_Thickness = 0.0f;
    Engine::Color Shadow_Color = Engine::Color::White();
    float Shadow_Dilate = 0.0f;
    float Shadow_Softness = 0.0f;
    float Shadow_Offset_x = 0.0f;
    float Shadow_Offset_y = 0.0f;
    Engine::Color Glow_Color = Engine::Color::White();
    float Glow_Offset = 0.0f;
    float Glow_Inner = 0.0f;
    float Glow_Outer = 0.0f;
    float Glow_Power = 0.0f;

    Engine::MaterialPtr material;
    Engine::RichText* text = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isCreate = false;

    VORN_SCENE_FIELDS(isBold, Face_Dilate, Outline_Color, Outline_Thickness, Shadow_Color, Shadow_Dilate,
                      Shadow_Softness, Shadow_Offset_x, Shadow_Offset_y, Glow_Color, Glow_Offset, Glow_Inner,
                      Glow_Outer, Glow_Power)
};

}  // namespace KQ
