#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

/// Shows what the LocalizedText on its object computes in the rich-text label on the same object.
class Label_Localized : public Engine::Clonable<Label_Localized>, public Engine::ILocalizationTarget {
public:
    Label_Localized() = default;

    void SetLocalizedText(const std::string& text) override {
        if (auto* label = GetComponent<Engine::RichText>()) label->SetText(text);
    }

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::UI
