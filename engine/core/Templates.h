#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

/// Templates (prefabs) of the current runtime: object trees built once by name, copied on demand.
class Templates {
public:
    /// Builds the template now by calling `builder` on its detached root (named `name`'s last path
    /// segment). Its objects run no hooks; every component in it must be clonable. Replaces a
    /// template of the same name.
    static void Register(const std::string& name, const std::function<void(SceneObject&)>& builder);
    /// The template's root, or null. Read-only: copy it with Instantiate.
    static const SceneObject* Find(const std::string& name);
    /// The names of the registered templates, in the order first registered.
    static std::vector<std::string> Names();
    /// A deep copy of the template under `parent` (null: a scene root), hooks run as for new objects.
    /// Logs an error and returns null for an unknown name.
    static SceneObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

}  // namespace Engine
