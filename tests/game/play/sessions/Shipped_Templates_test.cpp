#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "tests/game/play/PlayedSession.h"
#include "tests/support/TemplateReferences.h"

namespace {

// Whatever the game registers is copied here, so a template added later is checked without a word.
TEST(ShippedTemplates, EveryTemplateOfTheComposedGameCopiesWithItsReferencesInsideTheCopy) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());

    const auto names = Engine::Templates::Names();
    for (const char* family : {"Prefabs/", "GameManagers/", "UI/Popups/", "Stages/", "Protectors/"})
        EXPECT_TRUE(
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(family, 0) == 0; }))
            << "no template under " << family;

    Engine::LogCapture log;
    // Under an inactive parent the copies do not wake, so what they hold is what the copy gave them.
    auto& asleep = Engine::SceneObject::Create("Asleep");
    asleep.SetActive(false);
    int references = 0;
    for (const auto& name : names) {
        const Engine::SceneObject* original = Engine::Templates::Find(name);
        Engine::SceneObject* copy = Engine::Templates::Instantiate(name, &asleep.GetTransform());
        ASSERT_NE(copy, nullptr) << name;
        const auto inCopy = TemplateReferences::Of(*copy);
        EXPECT_EQ(inCopy, TemplateReferences::Of(*original))
            << name << ": the copy's references lead where the template's do";
        for (const auto& r : inCopy)
            EXPECT_FALSE(TemplateReferences::LeadsOut(r)) << name << ": " << r << " leaves the copy";
        references += static_cast<int>(inCopy.size());
    }
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "still points into the original"));
    EXPECT_GT(references, static_cast<int>(names.size())) << "popups, stages and protectors point at their own objects";
    Engine::DestroyImmediate(&asleep);
}

}  // namespace
