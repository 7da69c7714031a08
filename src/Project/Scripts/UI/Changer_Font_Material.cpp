/*
 * Gives a label its own font material with an underlay and renews it after each translation. A
 * text change only raises _needUpdateMaterial; Update waits until the label is active and has a
 * font, lowers the flag and starts Reapply, which does the work at the end of the frame. When
 * Apply finds no label or font it raises the flag again and Update takes over.
 */
#include "Project/Scripts/UI/Changer_Font_Material.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Material.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

void Changer_Font_Material::Awake() {
    _localize = GetComponent<Engine::LocalizedText>();
    if (auto* localize = _localize.Get()) {
        Engine::Handle<Changer_Font_Material> self(this);
        _localized = localize->TextChanged().Subscribe([self](const std::string&) {
            if (auto* changer = self.Get()) changer->_needUpdateMaterial = true;
        });
    }
    _needUpdateMaterial = true;
}

void Changer_Font_Material::OnDestroy() { _localized.Reset(); }

void Changer_Font_Material::Update() {
    if (!_needUpdateMaterial) return;
    if (!_textMeshProUGUI) _textMeshProUGUI = GetComponent<Engine::RichText>();
    auto* label = _textMeshProUGUI.Get();
    if (!label || !GetSceneObject().ActiveInHierarchy() || !IsEnabled() || !label->Font()) return;
    // Lowered before the routine starts, so the next frames do not start further ones, and a
    // request raised in the meantime is kept.
    _needUpdateMaterial = false;
    StartRoutine(Reapply());
}

// Goes past Update's checks. Only Update looks the label up, so a call before that ends with Apply
// raising the flag.
void Changer_Font_Material::RefreshMaterial() { StartRoutine(Reapply()); }

Engine::Routine Changer_Font_Material::Reapply() {
    co_await Engine::WaitForEndOfFrame{};
    Apply();
    co_await Engine::WaitForEndOfFrame{};
    // A raised flag means that Apply gave up or a new translation came in, and a later Reapply
    // will do this step. Otherwise the default dilate of 0.03 is set to 0.02 here.
    if (_needUpdateMaterial) co_return;
    if (auto* label = _textMeshProUGUI.Get())
        if (auto material = label->FontMaterial())
            material->SetFloat(Engine::RichText::kFaceDilate, _faceDilate - 0.01f);
}

void Changer_Font_Material::Apply() {
    auto* label = _textMeshProUGUI.Get();
    if (!label || !label->Font()) {
        _needUpdateMaterial = true;  // retried next frame
        return;
    }
    try {
        auto shared = label->FontSharedMaterial();
        // Working on a copy keeps the underlay off other labels that share the font's material.
        auto material = shared ? std::make_shared<Engine::Material>(*shared)
                               : std::make_shared<Engine::Material>("UI/Text Underlay");
        label->SetFontSharedMaterial(material);
        material->EnableKeyword("UNDERLAY_ON");
        material->SetFloat("_UnderlayOffsetX", _underlayOffsetX);
        material->SetFloat("_UnderlayOffsetY", _underlayOffsetY);
        material->SetFloat("_UnderlayDilate", _underlayDilate);
        material->SetColor("_UnderlayColor", _underlayColor);
        material->SetFloat("_FaceDilate", _faceDilate);
    } catch (const std::exception& e) {
        Engine::Log::Error("[UI] Changer_Font_Material on '" + GetSceneObject().Name() + "': " + e.what());
        throw;
    }
}

}  // namespace Vorn::UI
