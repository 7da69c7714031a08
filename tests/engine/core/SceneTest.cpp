/*
 * Covers scene loading, templates, copying and resource lookup on a fresh runtime per test. Scenes
 * and templates are registered under a name with a function that builds them; loading a scene only
 * files a request that the end of the frame carries out, while instantiating gives a finished copy
 * at once. Spinner serves as the clonable component and Plain as the one that copies must drop.
 * The resource test writes real files below the fixture's data folder and reads them back by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

using namespace Engine;

namespace {

class Plain : public Component {};

/// Clonable, with a handle into its own tree that a copy must re-point.
class Spinner : public Clonable<Spinner> {
public:
    float speed = 1.0f;
    Handle<SceneObject> blade;
    // Not listed for copying, so each copy counts its own Awake calls from 0.
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }

private:
    VORN_SCENE_FIELDS(speed, blade)
};

class SceneTest : public RuntimeFixture {};

}  // namespace

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    SceneManager::RegisterScene("A", [] { SceneObject::Create("fromA"); });
    SceneManager::RegisterScene("B", [] { SceneObject::Create("fromB"); });
    SceneManager::LoadScene("A");
    // The request takes effect only once a frame has run to its end.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    SceneObject& keeper = SceneObject::Create("keeper");
    keeper.DontDestroyOnLoad();
    // Not marked itself: it must survive the load because its parent does.
    SceneObject::Create("child", &keeper.GetTransform());
    // A handle, unlike a raw pointer, can still be tested after its object is destroyed, which
    // shows that the old scene is gone.
    Handle<SceneObject> fromA = SceneObject::Find("fromA");

    std::string loaded;
    auto sub = SceneManager::SceneLoaded().Subscribe([&](const std::string& n) { loaded = n; });
    auto hook = runtime->AddFrameHook(FramePhase::Update, [&](const FrameTick&) {
        // SceneLoaded fills `loaded`, which turns this hook off. Otherwise the frame run for
        // "Nowhere" would ask for "B" again and disturb that check.
        if (!loaded.empty()) return;
        SceneManager::LoadScene("B");
        EXPECT_TRUE(fromA) << "a load waits for the end of the frame";
    });
    Frames(1);
    EXPECT_EQ(loaded, "B");
    EXPECT_FALSE(fromA);
    EXPECT_NE(SceneObject::Find("fromB"), nullptr);
    EXPECT_NE(SceneObject::Find("keeper"), nullptr);
    EXPECT_NE(SceneObject::Find("child"), nullptr);

    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    // A failed load must leave the current scene active.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, TemplatesInstantiateAsDeepCopiesUnderAParent) {
    Templates::Register("Prefabs/Fan", [](SceneObject& root) {
        auto& spinner = root.AddComponent<Spinner>();
        spinner.speed = 3.0f;
        SceneObject& blade = SceneObject::Create("Blade", &root.GetTransform());
        blade.SetTag("Enemy");
        blade.GetTransform().SetLocalPosition({0, 2, 0});
        spinner.blade = &blade;
    });
    const SceneObject* prototype = Resources::LoadTemplate("Prefabs/Fan");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->GetComponent<Spinner>()->awakes, 0) << "templates run no hooks";

    SceneObject& parent = SceneObject::Create("parent");
    SceneObject* a = Templates::Instantiate("Prefabs/Fan", &parent.GetTransform());
    SceneObject* b = Templates::Instantiate("Prefabs/Fan", &parent.GetTransform());
    ASSERT_TRUE(a && b);
    // The name comes from the last part of the template's path, "Fan", with the suffix added.
    EXPECT_EQ(a->Name(), "Fan(Clone)");
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);

    Spinner* sa = a->GetComponent<Spinner>();
    Spinner* sb = b->GetComponent<Spinner>();
    // The template's hooks stayed silent, but an instantiated copy is live and is woken exactly
    // once.
    EXPECT_EQ(sa->awakes, 1);
    EXPECT_FLOAT_EQ(sa->speed, 3.0f);
    Transform* bladeA = a->GetTransform().Find("Blade");
    ASSERT_NE(bladeA, nullptr);
    EXPECT_EQ(sa->blade.Get(), &bladeA->GetSceneObject()) << "handles inside the copy point into the copy";
    EXPECT_NE(sa->blade.Get(), sb->blade.Get());
    EXPECT_TRUE(bladeA->GetSceneObject().CompareTag("Enemy"));
    EXPECT_FLOAT_EQ(bladeA->LocalPosition().y, 2.0f);

    // Changing one copy must not reach back into the template that later copies are made from.
    sa->speed = 9.0f;
    EXPECT_FLOAT_EQ(prototype->GetComponent<Spinner>()->speed, 3.0f);

    // A live object copies too, and the copy of a component is found through the map.
    Spinner* c = Instantiate(*sa);
    ASSERT_NE(c, nullptr);
    // 9 and not the template's 3: the copy is taken from the live object's current state.
    EXPECT_FLOAT_EQ(c->speed, 9.0f);
    EXPECT_NE(c, sa);

    // Registering a name again replaces that template in its place.
    Templates::Register("Prefabs/Cup", [](SceneObject&) {});
    Templates::Register("Prefabs/Fan", [](SceneObject&) {});
    // "Cup" was registered between the two "Fan" calls, so moving a replaced name to the end would
    // give Cup, Fan here.
    EXPECT_EQ(Templates::Names(), (std::vector<std::string>{"Prefabs/Fan", "Prefabs/Cup"}));
}

TEST_F(SceneTest, UnclonableComponentsAreLeftOutWithAnError) {
    LogCapture log;
    SceneObject& o = SceneObject::Create("mixed");
    o.AddComponent<Plain>();
    o.AddComponent<Spinner>();
    // Leaving out a component does not fail the copy: the object and its clonable parts still
    // arrive.
    SceneObject* copy = Instantiate(o);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
    EXPECT_NE(copy->GetComponent<Spinner>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Plain"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Clonable"));
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
}

TEST_F(SceneTest, ResourcesReadTextByNameAndStayInsideTheFolder) {
    std::filesystem::create_directories(dataDir / "assets/Resources/Audio");
    // The literal is split because a hex escape takes in every hex digit after it, so a "b"
    // directly behind \x92 would become part of it. Each stream is a temporary, closed at the end
    // of its statement, so the files are complete before they are read.
    std::ofstream(dataDir / "assets/Resources/RemoteDefaults.txt") << "a\xC6\x92"
                                                                      "b";
    std::ofstream(dataDir / "assets/Resources/Audio/pop.wav") << "RIFF";
    std::ofstream(dataDir / "secret.txt") << "outside";

    EXPECT_EQ(Resources::LoadText("RemoteDefaults"), std::optional<std::string>("a\xC6\x92"
                                                                                "b"));
    // The name is given without an extension, and the lookup finds the file that has one.
    ASSERT_TRUE(Resources::FindFile("Audio/pop"));
    EXPECT_EQ(Resources::FindFile("Audio/pop")->filename(), "pop.wav");
    // The relative paths really lead to the file written above: two steps up from
    // assets/Resources, or three from its Audio folder, end in the data folder. They must be
    // refused although the file exists.
    for (const char* bad : {"Missing", "", "../../secret", "/etc/passwd", "Audio/../../../secret"})
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;
}
