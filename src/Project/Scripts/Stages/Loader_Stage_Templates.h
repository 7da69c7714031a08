#pragma once

#include <string>
#include <string_view>

namespace Vorn::Stages {

class BaseStage;

/// Builds stage templates from their authored files (assets/Stages/<id>.json, one per stage)
/// and registers each under "Stages/" + id.
///
/// A file holds the stage's id, form ("OldStage" or "Stage"), background sprite and vertical
/// scale ("height": the stage is twice as tall), and its objects: name, tag, position, rotation,
/// scale, active flag, sprite or mesh, collider shape, body, joints, behaviour components with
/// their fields, and children. References to other objects of the stage (a hinge's connected
/// body, a spinner's centre, a spawner's template, an activator's behaviours) are paths of names
/// from the stage's root. Unknown keys, types and references are errors.
class Loader_Stage_Templates {
public:
    static constexpr const char* Folder = "Stages";
    static constexpr const char* TemplatePrefix = "Stages/";

    /// Reads assets/Stages/<id>.json and registers its template. Throws Configs::Config_Error naming
    /// the file, the object and the field.
    static const BaseStage& LoadStage(const std::string& id);
    /// The same from a text at hand; `source` names it in errors.
    static const BaseStage& LoadStageFromText(std::string_view text, const std::string& source);
};

}  // namespace Vorn::Stages
