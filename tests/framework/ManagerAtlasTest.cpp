/*
 * Checks which sprites an atlas lookup returns and what gets logged on a miss or a duplicate, then
 * what the bundle manager logs, loads and throws. The atlas cases build their input with the Atlas
 * helper, pass it to Init and compare lookups with the captured log. The bundle cases work on the
 * static state of Engine::Addressables, so that state is prepared before Init runs and reset at
 * the end, or one case would leak into the next.
 */
#include "Plugins/KQ/Runtime/Manager_Atlas.h"

#include <gtest/gtest.h>

#include "Plugins/KQ/Runtime/Manager_Bundle.h"
#include "engine/core/Log.h"

using namespace KQ;

namespace {
Engine::SpriteAtlas Atlas(std::string name, std::vector<std::string> sprites) {
    std::vector<Engine::SpritePtr> list;
    for (auto& s : sprites) list.push_back(Engine::Sprite::Named(s));
    return Engine::SpriteAtlas(std::move(name), std::move(list));
}
}  // namespace

// The lookup key is the name the sprite has in the atlas, while the object handed out carries
// "(Clone)" in its own name. Searching by that longer name is a miss: null plus a warning.
TEST(ManagerAtlasTest, SpriteCopiesAreFoundUnderTheirOwnNames) {
    Engine::LogCapture log;
    Manager_Atlas atlas;
    atlas.Init(Atlas("Ui(Clone)", {"Ui_btn_green", "Ui_btn_red"}));
    const auto green = atlas.GetSprite("Ui_btn_green");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->Name(), "Ui_btn_green(Clone)");
    EXPECT_EQ(atlas.GetSprite("Ui_btn_green(Clone)"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[Atlas] 没有找到图片: Ui_btn_green(Clone)"));
}

TEST(ManagerAtlasTest, DuplicateAtlasesAndSpritesKeepTheFirst) {
    Engine::LogCapture log;
    Manager_Atlas atlas;
    atlas.Init(Atlas("Ui", {"a", "b"}));
    const auto firstA = atlas.GetSprite("a");
    // "a" is already taken, which gives the error line and keeps the first sprite, but "c" from
    // the same atlas is still added.
    atlas.Init(Atlas("Other", {"a", "c"}));
    // "Ui(Clone)" counts as the "Ui" already loaded, so the suffix plays no part in the
    // comparison.
    atlas.Init(Atlas("Ui(Clone)", {"d"}));
    const auto lines = log.Lines();
    std::vector<std::string> messages;
    for (const auto& l : lines) messages.push_back(std::string(Engine::ToString(l.level)) + " " + l.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"error [Atlas] 重复图片: a", "warning [Atlas] 相同图集: Ui(Clone)"}));
    EXPECT_EQ(atlas.GetSprite("a"), firstA);
    EXPECT_NE(atlas.GetSprite("c"), nullptr);
    EXPECT_NE(atlas.GetSprite("d"), nullptr) << "a duplicate atlas still offers its sprites";
}

TEST(ManagerBundleTest, InitLogsTheCatalogueCheck) {
    struct Case {
        std::vector<Engine::Addressables::CatalogUpdate> updates;
        std::vector<std::string> lines;
    };
    // The size line sums the updates in units of 1024 * 1024: 1572864 + 0 gives 1.50. The name
    // list keeps its separator after the last name.
    const Case cases[] = {
        {{}, {"[寻址]检查", "[寻址]无更新"}},
        {{{"main", 3 * 1024 * 1024 / 2}, {"extra", 0}},
         {"[寻址]检查", "[寻址]更新: main, extra, ", "[寻址]更新大小：1.50"}},
    };
    for (const Case& c : cases) {
        Engine::Addressables::Reset();
        Engine::Addressables::SetCatalogUpdates(c.updates);
        Engine::LogCapture log;
        Manager_Bundle bundle;
        auto task = bundle.Init();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
        std::vector<std::string> messages;
        for (const auto& l : log.Lines()) {
            EXPECT_EQ(l.level, Engine::LogLevel::Info);
            messages.push_back(l.message);
        }
        EXPECT_EQ(messages, c.lines);
    }
    // There is no Reset before this block on purpose: it sees the state left by the last case,
    // whose two updates must no longer be pending.
    Engine::LogCapture log;
    Manager_Bundle bundle;
    auto again = bundle.Init();
    again.GetResult();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[寻址]无更新")) << "the updates were applied";
    Engine::Addressables::Reset();
}

TEST(ManagerBundleTest, FailuresReachTheCaller) {
    Engine::Addressables::Reset();
    Engine::Addressables::SetInitializationFailure("no network");
    Manager_Bundle bundle;
    // Init itself must not throw. The failure is held in the task and surfaces at GetResult.
    auto init = bundle.Init();
    EXPECT_THROW(init.GetResult(), std::runtime_error);

    Engine::Addressables::Reset();
    Engine::Addressables::AddAsset("Prefabs/Coin", std::make_shared<std::string>("coin"));
    auto found = bundle.LoadAsync<std::string>("Prefabs/Coin");
    EXPECT_EQ(*found.GetResult(), "coin");
    // The key exists but holds a string, so a request for another type fails in the same way as an
    // invalid key.
    auto wrongKind = bundle.LoadAsync<int>("Prefabs/Coin");
    EXPECT_THROW(wrongKind.GetResult(), Engine::InvalidKeyException);
    Engine::Addressables::Reset();
}
