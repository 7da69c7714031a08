/*
 * Gives a text its own copy of the font material and writes outline, shadow, glow and face
 * settings into it. Each setter creates the copy if needed, changes the material and then, unless
 * called with isInit, hands it to the text and marks the text for redrawing. Init runs the setters
 * in that quiet mode with the editor's values and refreshes once at the end. A static dictionary
 * counts the users of each material, raised in Create and lowered in OnDestroy.
 */
#include "Plugins/KQ/Runtime/TextMeshProOutline.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "engine/core/SceneObject.h"

namespace KQ {

namespace {
float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
struct EffectValue {
    const char* property;
    float value;
};
/// Switches the effect on with its four values (each clamped to -1..1), or off when any is -99.
void SetEffect(Engine::Material& material, const char* keyword, std::initializer_list<EffectValue> values) {
    // Tested on the raw values, before clamping would turn -99 into -1. One such value is enough
    // to switch the whole effect off.
    const bool off = std::any_of(values.begin(), values.end(),
                                 [](const EffectValue& v) { return v.value == TextMeshProOutline::kUnchanged; });
    if (off) {
        material.DisableKeyword(keyword);
        return;
    }
    material.EnableKeyword(keyword);
    // An input of 0.5 stays 0.5, while 2 becomes 1.
    for (const EffectValue& v : values) material.SetFloat(v.property, Clamp(v.value, -1.0f, 1.0f));
}
}  // namespace

std::unordered_map<std::int64_t, int>& TextMeshProOutline::instanceMaterialDict() {
    static std::unordered_map<std::int64_t, int> dict;
    return dict;
}

// Built from the address, not the contents, so two copies with equal settings are meant to count
// apart.
std::int64_t TextMeshProOutline::KeyOf(const Engine::Material& m) {
    return static_cast<std::int32_t>(std::hash<const Engine::Material*>{}(&m));
}

void TextMeshProOutline::Awake() {
    Expansion::TryGetCompontent<Engine::RichText>(GetSceneObject());
    Init();
}

void TextMeshProOutline::Create() {
    if (!text) text = GetComponent<Engine::RichText>();
    // Without a text _isCreate stays false, so the next setter tries again; an existing material
    // is never replaced here.
    if (material || !text) return;
    // The source is the text's shared material, then the font's own, then a plain "Distance Field"
    // one. It is copied because writing to a shared material would change other texts that use it.
    Engine::MaterialPtr source = text->FontSharedMaterial();
    if (!source && text->Font()) source = text->Font()->material;
    material = std::make_shared<Engine::Material>(source ? *source : Engine::Material("Distance Field"));
    ++instanceMaterialDict()[KeyOf(*material)];
    _isCreate = true;
}

TextMeshProOutline& TextMeshProOutline::SetOutline(Engine::Color color, float thickness, bool isInit) {
    if (!_isCreate) Create();
    // No material means there was no text to copy from; the call then returns without storing the
    // colour.
    if (!material) return *this;
    Outline_Color = color;
    material->SetColor(Engine::RichText::kOutlineColor, color);
    // kUnchanged keeps the current width while the colour still applies. Other values are clamped
    // to 0..1 and stored, so 1.5 is kept as 1 and SetBold sees the clamped number.
    if (thickness != kUnchanged) {
        thickness = Clamp(thickness, 0.0f, 1.0f);
        material->SetFloat(Engine::RichText::kOutlineWidth, thickness);
        Outline_Thickness = thickness;
    }
    if (!isInit) {
        SetBold();
        SetAllDirty();
    }
    return *this;
}

// Only the colour is kept in a field. A later Init therefore applies the editor's offsets, dilate
// and softness again, not the numbers passed here.
TextMeshProOutline& TextMeshProOutline::SetShadow(Engine::Color color, float dilate, float x, float y, float soft,
                                                  bool isInit) {
    if (!_isCreate) Create();
    if (!material) return *this;
    Shadow_Color = color;
    material->SetColor(Engine::RichText::kUnderlayColor, color);
    SetEffect(*material, Engine::RichText::kUnderlayKeyword,
              {{Engine::RichText::kUnderlayOffsetX, x},
               {Engine::RichText::kUnderlayOffsetY, y},
               {Engine::RichText::kUnderlayDilate, dilate},
               {Engine::RichText::kUnderlaySoftness, soft}});
    if (!isInit) {
        SetBold();
        SetAllDirty();
    }
    return *this;
}

// Works like SetShadow: the colour is stored, the four numbers go to the material alone, and
// kUnchanged in any of them turns the glow off.
TextMeshProOutline& TextMeshProOutline::SetGlow(Engine::Color color, float offset, float inner, float outer,
                                                float power, bool isInit) {
    if (!_isCreate) Create();
    if (!material) return *this;
    Glow_Color = color;
    material->SetColor(Engine::RichText::kGlowColor, color);
    SetEffect(*material, Engine::RichText::kGlowKeyword,
              {{kGlowOffset, offset}, {kGlowInner, inner}, {kGlowOuter, outer}, {kGlowPower, power}});
    if (!isInit) {
        SetBold();
        SetAllDirty();
    }
    return *this;
}

TextMeshProOutline& TextMeshProOutline::SetFace(float dilate, bool isInit) {
    if (!_isCreate) Create();
    if (!material) return *this;
    // kUnchanged has no special meaning for the face: -99 is clamped to -1 like any other low
    // value.
    material->SetFloat(Engine::RichText::kFaceDilate, Clamp(dilate, -1.0f, 1.0f));
    if (!isInit) SetAllDirty();
    return *this;
}

// With isBold set, this replaces the text's font style in both directions: Bold if an outline or
// shadow number is non-zero, Normal otherwise. Glow and face dilate play no part.
void TextMeshProOutline::SetBold() {
    if (!isBold || !text) return;
    // The shadow values are the editor's: SetShadow does not store its numbers.
    const bool bold =
        Outline_Thickness != 0.0f || Shadow_Dilate != 0.0f || Shadow_Offset_x != 0.0f || Shadow_Offset_y != 0.0f;
    text->SetFontStyle(bold ? Engine::RichText::Bold : Engine::RichText::Normal);
}

void TextMeshProOutline::SetAllDirty() {
    try {
        if (!text || !material) return;
        // The text draws with the copy only after this assignment; until then the setters have
        // changed a material it may not be using.
        text->SetFontSharedMaterial(material);
        text->SetAllDirty();
    } catch (const std::exception&) {
        // A text mid-teardown cannot take the material; the next refresh will.
    }
}

void TextMeshProOutline::Init() {
    Create();
    SetFace(Face_Dilate, true);
    SetOutline(Outline_Color, Outline_Thickness, true);
    SetShadow(Shadow_Color, Shadow_Dilate, Shadow_Offset_x, Shadow_Offset_y, Shadow_Softness, true);
    SetGlow(Glow_Color, Glow_Offset, Glow_Inner, Glow_Outer, Glow_Power, true);
    // Comes after SetOutline, which may have clamped the thickness read here.
    SetBold();
    SetAllDirty();
}

void TextMeshProOutline::OnDestroy() {
    if (!material) return;
    auto& dict = instanceMaterialDict();
    if (auto it = dict.find(KeyOf(*material)); it != dict.end()) {
        --it->second;
        // Keeps the material while other users are counted. Normally Create raised the count to 1,
        // this lowers it to 0, and the material is released below.
        if (it->second > 0) return;
    }
    material.reset();
    // Lets a later setter build a new copy.
    _isCreate = false;
}

}  // namespace KQ
