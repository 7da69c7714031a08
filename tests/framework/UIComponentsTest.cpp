/*
 * Tests a group of interface components against live scene objects: indexed item rows, text
 * outlines with their own materials, mesh flipping, coloured buttons and notification badges.
 * Components that read their settings on waking are built on inactive objects, configured, and
 * then activated. Buttons and badges also depend on managers registered in a static holder, so
 * those are added before the component needs them and removed after each test. Most checks read
 * the resulting material, sprite, text or active state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "Plugins/KQ/Runtime/ButtonCommon.h"
#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Plugins/KQ/Runtime/Manager_Atlas.h"
#include "Plugins/KQ/Runtime/Manager_Holder.h"
#include "Plugins/KQ/Runtime/Manager_Notificaion.h"
#include "Plugins/KQ/Runtime/TextMeshProOutline.h"
#include "Plugins/KQ/Runtime/UIFlip.h"
#include "Plugins/KQ/Runtime/UIItem.h"
#include "Plugins/KQ/Runtime/UINotification.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace KQ;
using Engine::SceneObject;

class UIComponentsTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Manager_Holder::RemoveAll();
        FrameworkFixture::TearDown();
    }
    // Gives the text a shared material, because the outline component draws through a private copy
    // and needs something to copy from.
    static Engine::RichText& Text(const std::string& name, Engine::Transform* parent = nullptr) {
        auto& obj = SceneObject::Create(name, parent);
        obj.AddComponent<Engine::RectTransform>();
        auto& text = obj.AddComponent<Engine::RichText>();
        text.SetFontSharedMaterial(std::make_shared<Engine::Material>("Distance Field"));
        return text;
    }
    /// An outline on a text, made inactive first so the editor values are set before it wakes.
    static TextMeshProOutline& Outline(const std::function<void(TextMeshProOutline&)>& edit = nullptr) {
        auto& text = Text("label");
        text.GetSceneObject().SetActive(false);
        auto& outline = text.GetSceneObject().AddComponent<TextMeshProOutline>();
        if (edit) edit(outline);
        text.GetSceneObject().SetActive(true);
        return outline;
    }
};

// An entry's index field is the key, not its place in the list: index 0 sits second here and is
// still found. GetAll, by contrast, keeps list order and repeats an object that is entered twice.
TEST_F(UIComponentsTest, ItemEntriesAreFoundByTheirIndexField) {
    auto& row = SceneObject::Create("row").AddComponent<UIItem>();
    auto& second = SceneObject::Create("a").AddComponent<Engine::Image>();
    auto& first = SceneObject::Create("b").AddComponent<Engine::Image>();
    row.images.items = {{1, &second}, {0, &first}, {2, &second}};
    EXPECT_EQ(row.Get<Engine::Image>(0), &first);
    EXPECT_EQ(row.GetAll<Engine::Image>(), (std::vector<Engine::Image*>{&second, &first, &second}));

    Engine::LogCapture log;
    bool called = false;
    // A missing index is logged and the callback is skipped, so callers can rely on receiving a
    // real component by reference.
    row.Set<Engine::Image>(5, [&](Engine::Image&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[ItemIcon] SetItem Image 没有对应索引:5"));
    EXPECT_EQ(row.Get<Engine::RichText>(0), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[ItemIcon] GetItem RichText 没有对应索引:0"));

    row.SetId("gold").SetState(UIItemState::Locked).SetData(std::string("payload"));
    EXPECT_EQ(row.GetData<std::string>(), "payload");
    // The stored payload is a string, so asking for an int yields the default value 0 instead of a
    // conversion or an exception.
    EXPECT_EQ(row.GetData<int>(), 0) << "data of another class reads as empty";
}

// Widths are limited to 0 through 1, and -99 means "keep the current width". The marker has to be
// recognised before clamping, or it would turn into 0 and the 0.25 set beforehand would be lost.
TEST_F(UIComponentsTest, OutlineWidthIsClampedOrKept) {
    struct Case {
        float thickness;
        float width;
    };
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.3f, 0.0f}, Case{0.4f, 0.4f}, Case{-99.0f, 0.25f}}) {
        // A new outline per case, so each starts from 0.25 and no result depends on the case
        // before it.
        auto& outline = Outline([](TextMeshProOutline& o) { o.Outline_Thickness = 0.25f; });
        outline.SetOutline(Engine::Color(1, 0, 0, 1), c.thickness);
        EXPECT_FLOAT_EQ(outline.material->GetFloat(Engine::RichText::kOutlineWidth), c.width) << c.thickness;
        EXPECT_FLOAT_EQ(outline.Outline_Thickness, c.width);
        EXPECT_EQ(outline.material->GetColor(Engine::RichText::kOutlineColor), Engine::Color(1, 0, 0, 1))
            << "the colour is set in every case";
        EXPECT_EQ(outline.text->FontSharedMaterial(), outline.material) << "the text draws with the private copy";
    }
}

TEST_F(UIComponentsTest, ShadowAndGlowSwitchOffWithAnyMinus99) {
    auto& outline = Outline();
    outline.SetShadow(Engine::Color(0, 0, 1, 1), 0.5f, 2.0f, -0.5f, 0.1f);
    EXPECT_TRUE(outline.material->IsKeywordEnabled(Engine::RichText::kUnderlayKeyword));
    EXPECT_FLOAT_EQ(outline.material->GetFloat(Engine::RichText::kUnderlayOffsetX), 1.0f);
    outline.SetShadow(Engine::Color(0, 1, 0, 1), 0.5f, -99.0f, 0.0f, 0.0f);
    EXPECT_FALSE(outline.material->IsKeywordEnabled(Engine::RichText::kUnderlayKeyword));
    EXPECT_EQ(outline.material->GetColor(Engine::RichText::kUnderlayColor), Engine::Color(0, 1, 0, 1));
    outline.SetGlow(Engine::Color(1, 1, 0, 1), 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(outline.material->IsKeywordEnabled(Engine::RichText::kGlowKeyword));
    // Leaving out the numbers has the same effect as passing the marker: the glow goes off.
    outline.SetGlow(Engine::Color(1, 1, 0, 1));
    EXPECT_FALSE(outline.material->IsKeywordEnabled(Engine::RichText::kGlowKeyword));
}

// The component sets the font style outright, so a style chosen elsewhere does not survive. An
// outline width of 0 gives normal text and 0.3 gives bold, while the face value of 0.2 does not
// count towards bold.
TEST_F(UIComponentsTest, BoldFollowsTheOutlineAndTheEditorShadowValues) {
    auto& plain = Outline();
    plain.text->SetFontStyle(Engine::RichText::Italic);
    plain.SetFace(0.2f);
    plain.SetOutline(Engine::Color::White(), 0.0f);
    EXPECT_EQ(plain.text->FontStyle(), Engine::RichText::Normal) << "italic is replaced too";
    plain.SetOutline(Engine::Color::White(), 0.3f);
    EXPECT_EQ(plain.text->FontStyle(), Engine::RichText::Bold);

    // No setter is called here; a shadow offset present before waking is enough to make the text
    // bold.
    auto& shadowed = Outline([](TextMeshProOutline& o) { o.Shadow_Offset_y = 0.1f; });
    EXPECT_EQ(shadowed.text->FontStyle(), Engine::RichText::Bold) << "set when it wakes";
}

// A static table counts live materials by key, so the private copy must be released together with
// the component or the count would stay at 1.
TEST_F(UIComponentsTest, TheMaterialCopyGoesWithItsComponent) {
    auto& outline = Outline();
    // Read beforehand, because neither the component nor its material can be asked once the object
    // is destroyed.
    const std::int64_t key = TextMeshProOutline::KeyOf(*outline.material);
    EXPECT_EQ(TextMeshProOutline::instanceMaterialDict()[key], 1);
    // A weak pointer observes the material without keeping it alive, and the text's own reference
    // is dropped next so that it cannot hold the copy either.
    std::weak_ptr<Engine::Material> material = outline.material;
    outline.text->SetFontSharedMaterial(nullptr);
    Runtime().Destroy(outline.GetSceneObject());
    Runtime().RunFrames(1);
    EXPECT_TRUE(material.expired());
    EXPECT_EQ(TextMeshProOutline::instanceMaterialDict()[key], 0) << "the key stays at 0";
}

// The rect's centre is at the origin, so mirroring only changes signs: (10, 20) becomes (-10,
// -20). Depth is set to 0 even with both flags off.
TEST_F(UIComponentsTest, FlipMirrorsAboutTheRectCentreAndFlattens) {
    auto& obj = SceneObject::Create("flip");
    auto& rect = obj.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({100, 50});
    auto& flip = obj.AddComponent<UIFlip>();
    Engine::Mesh mesh;
    mesh.SetVertices({{-50, -25, 3}, {10, 20, -1}});
    flip.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices(), (std::vector<Engine::Vector3>{{-50, -25, 0}, {10, 20, 0}})) << "flags off: z only";
    flip.horizontal(true);
    flip.vertical(true);
    flip.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices(), (std::vector<Engine::Vector3>{{50, 25, 0}, {-10, -20, 0}}));
    // The mesh already holds mirrored vertices, so an active flip would bring back (-50, -25);
    // staying at (50, 25) proves that nothing ran.
    flip.SetEnabled(false);
    flip.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices()[0], Engine::Vector3(50, 25, 0)) << "disabled: untouched";
}

// Appearance comes from the option list, but what a click does comes from the state itself, so a
// state without an option changes the second and not the first.
TEST_F(UIComponentsTest, ColouredButtonStatesAndLockClicks) {
    Engine::LogCapture log;
    auto atlas = std::make_shared<Manager_Atlas>();
    // Holds just the two sprites that the test displays: the small gray one and the full-size red
    // one.
    atlas->Init(
        Engine::SpriteAtlas("Ui", {Engine::Sprite::Named("Ui_btn_gray_small"), Engine::Sprite::Named("Ui_btn_red")}));
    Manager_Holder::Add(atlas);

    auto& label = Text("label");
    auto& outline = label.GetSceneObject().AddComponent<TextMeshProOutline>();
    auto& obj = SceneObject::Create("button");
    auto& button = obj.AddComponent<Engine::Button>();
    auto& image = obj.AddComponent<Engine::Image>();
    auto& common = obj.AddComponent<ButtonCommon>();
    common.btn = &button;
    common.img = &image;
    common.txt = &label;
    common.outline = &outline;
    common.isSmall = true;
    common.options = {{ButonColorState::Gray, "Locked"}, {ButonColorState::Red, ""}};
    int clicks = 0, locks = 0;
    common.AddListener([&] { ++clicks; }, [&] { ++locks; });
    // The second registration replaces the first. If they added up, one click would raise the
    // counters by two.
    common.AddListener([&] { ++clicks; }, [&] { ++locks; });
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);

    // The sprite name is put together from the colour and the size, here "Ui_btn_gray" plus
    // "_small". Gray also routes clicks to the lock callback.
    common.SetState(ButonColorState::Gray);
    EXPECT_EQ(image.SpriteName(), "Ui_btn_gray_small(Clone)");
    EXPECT_EQ(label.Text(), "Locked");
    EXPECT_EQ(outline.material->GetColor(Engine::RichText::kOutlineColor), Expansion::HexToColor("#313131"));
    EXPECT_FLOAT_EQ(outline.Outline_Thickness, 0.2f);
    button.OnClick().Invoke();
    EXPECT_EQ(locks, 1);

    common.SetState(ButonColorState::Blue);  // no option: the look stays, clicks follow the state
    EXPECT_EQ(image.SpriteName(), "Ui_btn_gray_small(Clone)");
    button.OnClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // The size is read when a state is applied, so it has to change before SetState for the
    // full-size red sprite to be chosen.
    common.isSmall = false;
    common.SetState(ButonColorState::Red);
    EXPECT_EQ(image.SpriteName(), "Ui_btn_red(Clone)");
    EXPECT_EQ(label.Text(), "Locked") << "an empty key keeps the label";
    // A value outside the enum falls back to white.
    EXPECT_EQ(ButtonCommon::GetColor(static_cast<ButonColorState>(7)), Engine::Color::White());
    EXPECT_EQ(ButtonCommon::GetSprite(ButonColorState::Pupler), "Ui_btn_purple");
}

// The view listens to one node of a path tree. Values set on a child such as "root/shop/daily"
// reach the badge on "root/shop", and the type of the notification decides which icon item
// displays it.
TEST_F(UIComponentsTest, BadgeViewShowsItsNode) {
    auto badges = std::make_shared<Manager_Notificaion>();
    Manager_Holder::Add(badges);
    auto& dot = SceneObject::Create("dot");
    std::vector<UIItem*> icons;
    auto& view = SceneObject::Create("badge");
    view.SetActive(false);
    auto& ui = view.AddComponent<UINotification>();
    for (int i = 0; i < 3; ++i) {
        auto& item = SceneObject::Create("icon" + std::to_string(i)).AddComponent<UIItem>();
        item.texts.items = {{0, &Text("t" + std::to_string(i), &item.GetTransform())}};
        // Starts with only the last icon visible, the reverse of what a plain count displays, so
        // both "left alone" and "switched" can be observed.
        item.GetSceneObject().SetActive(i == 2);
        icons.push_back(&item);
        ui.itemIcons.emplace_back(&item);
    }
    ui.obj_animation = &dot;
    ui.key = "root/shop";
    view.SetActive(true);
    EXPECT_FALSE(dot.ActiveSelf()) << "count 0 hides the badge";
    EXPECT_TRUE(icons[2]->GetSceneObject().ActiveSelf()) << "and leaves the icon items alone";

    badges->Find("root/shop/daily").SetValue(4);
    EXPECT_TRUE(dot.ActiveSelf());
    EXPECT_TRUE(icons[0]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(icons[2]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(icons[0]->Get<Engine::RichText>(0)->Text(), "4");

    // With a message set, the badge shows the message text instead of the number 2, and the
    // visible icon changes from item 0 to item 2.
    badges->Find("root/shop/daily").SetMessage(NotificationType::greenTag, "NEW", 1).SetValue(2);
    EXPECT_EQ(icons[2]->Get<Engine::RichText>(0)->Text(), "NEW");
    EXPECT_FALSE(icons[0]->GetSceneObject().ActiveSelf());

    // Listener counts guard against leaks: the view holds one subscription at a time, moves it
    // when the key changes, and drops it when its object is deactivated.
    Notification& shop = badges->Find("root/shop");
    EXPECT_EQ(shop.ListenerCount(), 1);
    ui.SetKey("root/shop");
    EXPECT_EQ(shop.ListenerCount(), 1) << "the same key changes nothing";
    ui.SetKey("root/bag");
    EXPECT_EQ(shop.ListenerCount(), 0) << "the listener moved";
    EXPECT_EQ(badges->Find("root/bag").ListenerCount(), 1);
    view.SetActive(false);
    EXPECT_EQ(badges->Find("root/bag").ListenerCount(), 0);
}
