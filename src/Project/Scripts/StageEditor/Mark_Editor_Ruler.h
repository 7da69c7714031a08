#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class TextMesh;
}

namespace Vorn::StageEditor {

/// One numbered mark of the ruler.
class Mark_Editor_Ruler : public Engine::Clonable<Mark_Editor_Ruler> {
public:
    Mark_Editor_Ruler() = default;

    void SetText(const std::string& text);

    // scene references
    Engine::Handle<Engine::TextMesh> _textMeshPro;

    VORN_SCENE_FIELDS(_textMeshPro)
};

}  // namespace Vorn::StageEditor
