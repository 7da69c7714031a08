#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelsFixture.h"
#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/di/DiContainer.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::SceneObject;

/// The path of names from `root` to the scene object `o` belongs to, or "" when it is outside.
std::string PathIn(const SceneObject& root, const Object& o) {
    const SceneObject* at = dynamic_cast<const SceneObject*>(&o);
    std::string suffix;
    if (auto* c = dynamic_cast<const Component*>(&o)) {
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

/// Each component's declared references, as paths from the root, in tree order.
std::vector<std::string> References(const SceneObject& root, const SceneObject& o) {
    std::vector<std::string> out;
    for (auto& c : o.Components()) {
        std::vector<Engine::SceneReference> refs;
        c->CollectSceneReferences(refs);
        for (const auto& r : refs)
            out.push_back(Engine::DemangledTypeName(typeid(*c)) + "." + r.field + " -> " + PathIn(root, *r.target));
    }
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i) {
        auto more = References(root, o.GetTransform().GetChild(i).GetSceneObject());
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

class TemplateCopiesTest : public LevelsTest::LevelsFixture {
protected:
    /// A copy's references lead to the same places in the copy as the template's in the template.
    int ExpectCopyPointsIntoItself(const std::string& name) {
        const SceneObject* original = Engine::Templates::Find(name);
        EXPECT_NE(original, nullptr) << name;
        if (!original) return 0;
        Engine::LogCapture log;
        SceneObject* copy = Engine::Templates::Instantiate(name);
        EXPECT_NE(copy, nullptr) << name;
        if (!copy) return 0;
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "still points into the original")) << name;
        const auto inTemplate = References(*original, *original);
        const auto inCopy = References(*copy, *copy);
        EXPECT_EQ(inCopy, inTemplate) << name;
        for (const auto& r : inCopy) EXPECT_EQ(r.find("-> /"), r.find("->")) << name << ": " << r << " leaves the copy";
        return static_cast<int>(inCopy.size());
    }
};

}  // namespace

TEST_F(TemplateCopiesTest, EveryShippedStageAndPopupCopiesWithItsReferencesInsideTheCopy) {
    PKWRemoteConfigManager::Init(nullptr);
    const auto stages = Vorn::Configs::Provider_Stages::Load();
    ASSERT_FALSE(stages.Stages().empty());
    int references = 0;
    for (const auto* stage : stages.Stages()) references += ExpectCopyPointsIntoItself("Stages/" + stage->Id());
    EXPECT_GT(references, static_cast<int>(stages.Stages().size()))
        << "the stages' joints, spinners, spawners and activators point at their own objects";

    Vorn::Configs::PopupConfig popups;
    Vorn::UI::Screens_Game_UI::RegisterPopups(popups);
    ASSERT_FALSE(popups.popups.empty());
    int popupReferences = 0;
    for (const auto& entry : popups.popups) popupReferences += ExpectCopyPointsIntoItself(entry.prefab);
    EXPECT_GT(popupReferences, 20) << "every popup points at its window, texts and buttons";
}
