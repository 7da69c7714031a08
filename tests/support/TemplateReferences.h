#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace TemplateReferences {

/// The path of names from `root` to the scene object `o` belongs to, or "" when it is outside.
inline std::string PathIn(const Engine::SceneObject& root, const Engine::Object& o) {
    const auto* at = dynamic_cast<const Engine::SceneObject*>(&o);
    std::string suffix;
    if (auto* c = dynamic_cast<const Engine::Component*>(&o)) {
        at = &c->GetSceneObject();
        suffix = " (" + Engine::DemangledTypeName(typeid(*c)) + ")";
    }
    std::string path;
    for (const Engine::Transform* t = &at->GetTransform(); t; t = t->Parent()) {
        if (&t->GetSceneObject() == &root) return "/" + path + suffix;
        path = t->GetSceneObject().Name() + (path.empty() ? "" : "/" + path);
    }
    return "";
}

/// Every declared reference of the components under `o`, as "Type.field -> /path (Type)" from
/// `root` ("Type.field -> " when it leads out of `root`), in tree order.
inline void Collect(const Engine::SceneObject& root, const Engine::SceneObject& o, std::vector<std::string>& out) {
    for (auto& c : o.Components()) {
        std::vector<Engine::SceneReference> refs;
        c->CollectSceneReferences(refs);
        for (const auto& r : refs)
            out.push_back(Engine::DemangledTypeName(typeid(*c)) + "." + r.field + " -> " + PathIn(root, *r.target));
    }
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i)
        Collect(root, o.GetTransform().GetChild(i).GetSceneObject(), out);
}

inline std::vector<std::string> Of(const Engine::SceneObject& root) {
    std::vector<std::string> out;
    Collect(root, root, out);
    return out;
}

/// A reference of Of(root) that leads out of root.
inline bool LeadsOut(const std::string& reference) { return reference.find("-> /") == std::string::npos; }

}  // namespace TemplateReferences
