/*
 * Forwards to the current runtime, which holds the templates; nothing is kept here.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Templates::Register(const std::string& name, const std::function<void(SceneObject&)>& builder) {
    Runtime::Current().RegisterTemplate(name, builder);
}

const SceneObject* Templates::Find(const std::string& name) { return Runtime::Current().FindTemplate(name); }

std::vector<std::string> Templates::Names() { return Runtime::Current().TemplateNames(); }

SceneObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    // The original is only read as the source of the copy, and an unknown name ends here with a
    // logged error instead of reaching the runtime.
    const SceneObject* original = Find(name);
    if (!original) {
        Log::Error("no template named '" + name + "' is registered");
        return nullptr;
    }
    return Runtime::Current().Instantiate(*original, parent);
}

}  // namespace Engine
