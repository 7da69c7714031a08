/*
 * Renders small scenes without a window and checks single pixels of the resulting frame. A test
 * builds scene objects, sprites, meshes or UI elements through the fixture, calls Render, and then
 * reads the frame directly, through a PNG file or through the screen capture. Expected positions
 * follow from the 540 by 960 screen and the camera's scale, and expected colours come from the
 * same look table and background setting the program uses. The last test needs no scene and checks
 * the wave offset function alone.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Camera.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UiPainter.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIShadow.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

/// The PNG at `path` as RGBA rows from the top; empty when it does not decode.
struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Pixels are stored row by row with four bytes each and no padding. There is no range check,
    // so a caller must first make sure the image decoded and has the expected size.
    Rgba8 At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

Decoded ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Decoded out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    // Asking for RGBA makes libpng convert whatever the file holds to four bytes per pixel, which
    // is the layout At relies on. The format must be set before the buffer size is computed from
    // it.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // Returns a fresh value because the buffer has already been resized; a failed decode must look
    // empty, with width and height 0. The row stride of 0 tells libpng that rows are tightly
    // packed.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return {};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

// Looks the colour up instead of repeating it, so expectations keep matching when the look of a
// name is changed.
Rgba8 LookOf(const std::string& name) { return Rgba8::From(SpriteLook::ForName(name).colour); }

class SceneRendererTest : public UiFixture {
protected:
    /// A scene object at (x, y) with a collider made by `add`.
    template <class Collider>
    Collider& Shape(const std::string& name, float x, float y) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({x, y, 0});
        return o.AddComponent<Collider>();
    }
    // Builds on the fixture's Ui helper. Positions are offsets from the parent's centre with y
    // pointing up, so on the canvas {0, -300} is centred on row 480 + 300 = 780.
    Image& Panel(const std::string& name, Transform& parent, Vector2 size, Vector2 at, Color colour) {
        auto& img = Ui(name, parent, size, at).GetSceneObject().AddComponent<Image>();
        img.SetColor(colour);
        return img;
    }

    SceneRenderer renderer;
    // The colour of a default view, which is what shows through in the tests that set up no main
    // camera.
    const Rgba8 background = Rgba8::From(WorldView{}.background);
};

// The known scene of the screenshot: the default view is 10 units high, so 96 pixels per unit
// on the 540 × 960 screen, centred on the world origin.
TEST_F(SceneRendererTest, HeadlessScreenshotShowsKnownShapesAndAButton) {
    // World x maps to column 270 + 96x and world y to row 480 - 96y, since rows count downwards.
    // The ball at (2, 3) therefore lands on (462, 192).
    Shape<BoxCollider2D>("Block", 0, 0).SetSize({2, 1});    // pixels x 174..366, y 432..528
    Shape<CircleCollider2D>("Ball", 2, 3);                  // centre (462, 192), radius 48
    auto& tilted = Shape<BoxCollider2D>("Tilted", -2, -3);  // centre (78, 768)
    // Half a unit is 48 pixels, but half the diagonal of a unit square is about 68. A probe 60
    // pixels above the centre is therefore inside the turned box and would miss an upright one.
    tilted.GetTransform().SetLocalEulerAngles({0, 0, 45});
    auto& button = Ui("Start", canvas->GetTransform(), {200, 100}, {0, -300}).GetSceneObject();  // rows 730..830
    auto& image = button.AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    button.AddComponent<Button>().SetTargetGraphic(&image);
    Frames(1);

    renderer.Render();
    const std::string path = (dataDir / "shot.png").string();
    ASSERT_TRUE(renderer.WritePng(path));
    Decoded png = ReadPng(path);
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);

    struct Probe {
        int x, y;
        Rgba8 expected;
        const char* what;
    };
    // The circle probes sit on either side of its radius of 48: 45 to the right is inside, while
    // (36, 36) is about 51 away and so outside, although within the bounding square.
    const std::vector<Probe> probes = {
        {270, 480, LookOf("Block"), "box centre"},
        {176, 434, LookOf("Block"), "box corner inside"},
        {172, 480, background, "left of the box"},
        {270, 530, background, "below the box"},
        {462, 192, LookOf("Ball"), "circle centre"},
        {462 + 45, 192, LookOf("Ball"), "inside the circle's edge"},
        {462 + 36, 192 + 36, background, "outside the circle, inside its bounds"},
        {78, 768 - 60, LookOf("Tilted"), "corner of the 45° box, out of an upright one"},
        {78 + 60, 768 - 60, background, "beside the 45° box"},
        {270, 780, {255, 0, 0, 255}, "button centre"},
        {168, 780, background, "left of the button"},
        {5, 5, background, "empty corner"},
    };
    for (const Probe& p : probes) EXPECT_EQ(png.At(p.x, p.y), p.expected) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(SceneRendererTest, SpritesDrawThroughTheMainCameraBySortingOrder) {
    auto& cam = SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({10, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    // The orthographic size is half the view height, so 960 / (2 × 2.5) = 192. With the camera at
    // x 10, world x maps to column 270 + 192(x - 10).
    camera.SetOrthographicSize(2.5f);  // 192 pixels per unit
    camera.SetBackgroundColor({0.2f, 0.6f, 0.4f, 1.0f});
    const Rgba8 clear = Rgba8::From(camera.BackgroundColor());  // where nothing is drawn
    auto sprite = [](const std::string& object, const std::string& name, float x, int order) -> SpriteRenderer& {
        auto& o = SceneObject::Create(object);
        o.GetTransform().SetPosition({x, 0, 0});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.SetSprite(Sprite::Named(name));  // 100 pixels at 100 per unit: one unit square
        sr.SetSortingOrder(order);
        return sr;
    };
    // Created before the others but given the higher order, so it shows that the sorting order
    // decides what is on top, not the order of creation.
    sprite("front", "Panel", 10.5f, 1);                       // x 270..462, drawn first but on top
    sprite("back", "balloon", 10, 0).SetColor({1, 1, 1, 1});  // ellipse, x 174..366
    auto& tinted = sprite("tinted", "Panel", 9, 0);           // x -18..174
    // A black tint gives black whatever the sprite's own colour is, so the expected pixel does not
    // depend on the look table.
    tinted.SetColor({0, 0, 0, 1});
    auto& rock = sprite("rock", "Rock", 0, 2);                                // its collider, not its square, shows
    rock.GetSceneObject().AddComponent<CircleCollider2D>().SetRadius(0.25f);  // radius 48 pixels
    // Moves the object away from the x of 0 the helper gave it: column 270 + 1.2 × 192 ≈ 500 and
    // row 480 - 192 = 288. The later probe 60 pixels lower is beyond the 48 pixel radius but
    // within the sprite's square, which reaches 96.
    rock.GetSceneObject().GetTransform().SetPosition({11.2f, 1, 0});          // centre (500, 288)
    Frames(1);
    renderer.Render();
    const RasterImage& f = renderer.Frame();
    EXPECT_EQ(f.At(200, 480), LookOf("balloon")) << "ellipse centre-left";
    // This point is (90, 80) from the centre, about 120 away and beyond the ellipse's 96, yet
    // inside the square. It also lies clear of the tinted sprite, which ends at column 174.
    EXPECT_EQ(f.At(180, 400), clear) << "outside the ellipse, inside its square";
    EXPECT_EQ(f.At(300, 480), LookOf("Panel")) << "higher order on top";
    EXPECT_EQ(f.At(100, 480), (Rgba8{0, 0, 0, 255})) << "tint multiplies";
    EXPECT_EQ(f.At(500, 288), LookOf("Rock")) << "collider shape in the sprite's colour";
    EXPECT_EQ(f.At(500, 288 + 60), clear) << "the sprite's square is not drawn";
}

TEST_F(SceneRendererTest, ButtonStatesShadeTheirTargetGraphic) {
    auto& o = Ui("Button", canvas->GetTransform(), {200, 100}).GetSceneObject();
    auto& image = o.AddComponent<Image>();
    image.SetColor({1, 1, 1, 1});
    auto& button = o.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    struct Case {
        const char* state;
        bool pressed, interactable;
        Rgba8 expected;
    };
    // Adding 0.5 before the cast rounds to the nearest whole value instead of cutting off the
    // fraction.
    const auto shade = static_cast<std::uint8_t>(255 * UiPainter::kPressedShade + 0.5f);
    Rgba8 disabled = background;  // half of the shaded white over the background
    disabled.r = static_cast<std::uint8_t>((shade + background.r + 1) / 2);
    disabled.g = static_cast<std::uint8_t>((shade + background.g + 1) / 2);
    disabled.b = static_cast<std::uint8_t>((shade + background.b + 1) / 2);
    const std::vector<Case> cases = {
        {"normal", false, true, {255, 255, 255, 255}},
        {"pressed", true, true, {shade, shade, shade, 255}},
        {"disabled", false, false, disabled},
    };
    // One button goes through all the cases, so both flags are set each time and nothing carries
    // over from the case before.
    for (const Case& c : cases) {
        button.SetPressed(c.pressed);
        button.SetInteractable(c.interactable);
        renderer.Render();
        Rgba8 p = renderer.Frame().At(270, 480);
        // SDL's blending rounds each 8-bit step down.
        EXPECT_NEAR(p.r, c.expected.r, 3) << c.state;
        EXPECT_NEAR(p.g, c.expected.g, 3) << c.state;
        EXPECT_NEAR(p.b, c.expected.b, 3) << c.state;
    }
}

TEST_F(SceneRendererTest, CanvasesDrawInSortingOrderAndGraphicsInHierarchyOrder) {
    // The front canvas is filled before the other one, so green can only end up on top through its
    // sorting order of 5.
    Canvas& front = MakeCanvas("Front", 5);
    Panel("green", front.GetTransform(), {40, 40}, {}, {0, 1, 0, 1});         // x 250..290
    Panel("blue", canvas->GetTransform(), {100, 100}, {}, {0, 0, 1, 1});      // x 220..320, canvas order 0
    Panel("red", canvas->GetTransform(), {100, 100}, {60, 0}, {1, 0, 0, 1});  // x 280..380, later sibling
    renderer.Render();
    EXPECT_EQ(renderer.Frame().At(230, 480), (Rgba8{0, 0, 255, 255}));
    // Column 285 is covered by all three panels, while column 300 is covered by blue and red only,
    // which isolates the sibling order.
    EXPECT_EQ(renderer.Frame().At(285, 480), (Rgba8{0, 255, 0, 255})) << "higher sorting order over both";
    EXPECT_EQ(renderer.Frame().At(300, 480), (Rgba8{255, 0, 0, 255})) << "later sibling over the earlier";
    EXPECT_EQ(renderer.Frame().At(370, 480), (Rgba8{255, 0, 0, 255}));
}

TEST_F(SceneRendererTest, HiddenAndFadedThingsAreDrawnAsTheModelSays) {
    auto& gone = Shape<BoxCollider2D>("Gone", 0, 0);
    gone.GetSceneObject().SetActive(false);
    auto& trigger = Shape<BoxCollider2D>("Zone", 0, 3);  // outline only: centre (270, 192)
    // Two units are 192 pixels, so the box spans columns 174 to 366. The outline probe at 270 - 96
    // sits right on its left edge, and the centre must stay unpainted.
    trigger.SetSize({2, 2});
    trigger.SetIsTrigger(true);
    auto& fill = Panel("fill", canvas->GetTransform(), {200, 20}, {0, -400}, {1, 1, 1, 1});  // row 870
    fill.SetType(Image::Type::Filled);
    // A quarter of 200 pixels is 50, so column 200 is in the filled part and column 240 is past
    // it.
    fill.SetFillAmount(0.25f);  // from the left: x 170..220
    auto& faded = Ui("group", canvas->GetTransform(), {100, 100}, {0, 300}).GetSceneObject();  // row 180
    // The group sits on the same object as the image below, so its alpha must apply to graphics on
    // its own object too.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    faded.AddComponent<Image>();
    Frames(1);
    renderer.Render();
    const RasterImage& f = renderer.Frame();
    EXPECT_EQ(f.At(270, 480), background) << "inactive object";
    EXPECT_EQ(f.At(270, 192), background) << "inside a trigger";
    EXPECT_EQ(f.At(270 - 96, 192), LookOf("Zone")) << "a trigger's outline";
    EXPECT_EQ(f.At(200, 870), (Rgba8{255, 255, 255, 255})) << "filled part";
    EXPECT_EQ(f.At(240, 870), background) << "unfilled part";
    EXPECT_EQ(f.At(270, 160), background) << "group at alpha 0";
}

TEST_F(SceneRendererTest, TextIsDrawnInsideItsBoxWithTheTrueTypeFace) {
    auto& label = Ui("label", canvas->GetTransform(), {400, 80}).GetSceneObject().AddComponent<RichText>();
    label.SetText("Tap to <b>start</b>");
    label.SetColor({1, 1, 1, 1});
    label.SetAlignment(RichText::Alignment::Center);
    renderer.Render();
    // Stops the test when no face is loaded, because counting ink would then say nothing about the
    // layout.
    ASSERT_TRUE(renderer.Text().IsReady());
    const RasterImage& f = renderer.Frame();
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < f.Height(); ++y)
        for (int x = 0; x < f.Width(); ++x) {
            // Any difference from the background counts as ink, including faint smoothed edges,
            // which makes the demand for none outside the box a strict one.
            bool ink = f.At(x, y) != background;
            // The 400 by 80 label centred on (270, 480) covers columns 70 to 469 and rows 440 to
            // 519.
            bool inside = x >= 70 && x < 470 && y >= 440 && y < 520;
            (inside ? inkInside : inkOutside) += ink;
        }
    EXPECT_GT(inkInside, 200);
    EXPECT_EQ(inkOutside, 0);
}

TEST_F(SceneRendererTest, ALinkIsFoundWhereItsTextIsDrawn) {
    auto& label = Ui("label", canvas->GetTransform(), {400, 200}).GetSceneObject().AddComponent<RichText>();
    label.SetColor({1, 1, 1, 1});
    label.SetFontSize(24);
    label.SetText("Some words before the <link=\"here\">place to tap</link>, then more words after it");
    const auto point = label.LinkPoint(0);
    ASSERT_TRUE(point);
    // A round trip: the point reported for the first link must lead back to that link. The
    // assertion above has to come first, as the optional point is dereferenced here.
    EXPECT_EQ(label.LinkAt(*point)->id, "here");
    renderer.Render();
    // Ink of the link's letters around the point (rows from the top in the frame).
    const RasterImage& f = renderer.Frame();
    // The point's y counts up from the bottom, whereas frame rows count down from the top, so y is
    // flipped.
    const int cx = static_cast<int>(point->x), cy = f.Height() - static_cast<int>(point->y);
    int ink = 0;
    for (int y = cy - 10; y <= cy + 10; ++y)
        for (int x = cx - 30; x <= cx + 30; ++x) ink += f.At(x, y) != background;
    EXPECT_GT(ink, 40);
    // Without the renderer the estimate places it; with it, where the face puts the glyphs.
    RichText::SetGlyphLayout(nullptr);
    // Comes last because removing the layout changes where the link is reported to be, and the
    // checks above need the positions the renderer draws at.
    EXPECT_NE(label.LinkPoint(0), point);
}

TEST_F(SceneRendererTest, ARawImageShowsItsTextureInThatNamesLook) {
    auto& raw = Ui("video", canvas->GetTransform(), {200, 100}).GetSceneObject().AddComponent<RawImage>();
    // The texture has a name and a size of 0 by 0, so the expected colour can come from the name
    // alone.
    raw.SetTexture(std::make_shared<const Texture>(Texture{"video promo.mp4", 0, 0}));
    renderer.Render();
    EXPECT_EQ(renderer.Frame().At(270, 480), LookOf("video promo.mp4"));
}

TEST_F(SceneRendererTest, AMaskClipsWhatLiesUnderItAndNothingElse) {
    // A 200 x 100 viewport at the centre: x 170..370, rows 430..530.
    auto& viewport = Ui("Viewport", canvas->GetTransform(), {200, 100}).GetSceneObject();
    viewport.AddComponent<RectMask2D>();
    // Twice as wide and four times as high as the viewport, so without clipping it would spill
    // over on all four sides. The probes lie one pixel inside the mask and two pixels beyond it.
    Panel("inside", viewport.GetTransform(), {400, 400}, {}, {1, 0, 0, 1});
    Panel("beside", canvas->GetTransform(), {20, 20}, {0, 200}, {0, 1, 0, 1});  // rows 270..290
    renderer.Render();
    const RasterImage& f = renderer.Frame();
    EXPECT_EQ(f.At(171, 431), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(f.At(369, 529), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(f.At(168, 480), background) << "left of the viewport";
    EXPECT_EQ(f.At(270, 428), background) << "above it";
    EXPECT_EQ(f.At(270, 280), (Rgba8{0, 255, 0, 255})) << "outside the mask's tree: unclipped";
    // Nothing but the mask is changed, and the next Render must pick that up: column 168, clipped
    // before, now shows the panel.
    viewport.GetComponent<RectMask2D>()->SetEnabled(false);
    renderer.Render();
    EXPECT_EQ(renderer.Frame().At(168, 480), (Rgba8{255, 0, 0, 255})) << "a disabled mask clips nothing";
}

TEST_F(SceneRendererTest, AGradientColoursAnImageFromTopToBottomAndAShadowGlowsAroundIt) {
    auto& image = Panel("Gradient", canvas->GetTransform(), {100, 200}, {-100, 0}, {1, 1, 1, 1});  // rows 380..580
    // The first colour belongs to the top. Row 480 is halfway down rows 380 to 580, so red and
    // blue are both about 128 there.
    image.GetSceneObject().AddComponent<UIGradient>().SetGradient(Gradient::TwoColors({1, 0, 0, 1}, {0, 0, 1, 1}));
    auto& glowing = Panel("Glowing", canvas->GetTransform(), {60, 60}, {150, 0}, {0, 0, 0, 1});  // x 390..450
    auto& shadow = glowing.GetSceneObject().AddComponent<UIShadow>();
    shadow.SetColor({1, 1, 1, 1});
    shadow.SetSize(20);
    // With a size of 20 and a spread of 0.5, the glow is solid for the first 10 pixels and then
    // fades out up to 20. The probes are measured from the left edge at 390: 5 pixels out is
    // solid, 12 is brighter than 18, and 22 is plain background.
    shadow.SetSpread(0.5f);
    renderer.Render();
    const RasterImage& f = renderer.Frame();
    // The top and bottom samples lie slightly inside the image, so their colours are nearly but
    // not exactly pure, hence the margin of 10.
    const Rgba8 top = f.At(170, 381), middle = f.At(170, 480), bottom = f.At(170, 578);
    EXPECT_GT(top.r, 245);
    EXPECT_LT(top.b, 10);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);
    EXPECT_LT(bottom.r, 10);
    EXPECT_GT(bottom.b, 245);
    EXPECT_EQ(f.At(420, 480), (Rgba8{0, 0, 0, 255})) << "the image covers its shadow";
    EXPECT_GT(f.At(395 - 10, 480).r, 250) << "solid over the inner half of its width";
    const int faded = f.At(390 - 18, 480).r;
    EXPECT_GT(faded, background.r) << "fading beyond it";
    EXPECT_LT(faded, f.At(390 - 12, 480).r);
    EXPECT_EQ(f.At(390 - 22, 480), background) << "nothing past its size";
}

TEST_F(SceneRendererTest, WorldTextAndTintedMeshesDrawWhereTheyStand) {
    // The default view: 96 pixels per unit, the origin at the screen's centre.
    auto& line = SceneObject::Create("BestScore");
    line.GetTransform().SetPosition({0, 2, 0});  // row 288
    auto& text = line.AddComponent<TextMesh>();
    text.SetText("1234");
    text.SetColor({1, 1, 1, 1});
    // 0.5 × 96 = 48 pixels around row 288 gives rows 264 to 311, the band in which ink is counted
    // below.
    text.SetCharacterSize(0.5f);  // 48 pixels tall
    auto& hidden = SceneObject::Create("Hidden");
    hidden.GetTransform().SetPosition({0, -3, 0});  // row 768
    hidden.AddComponent<TextMesh>().SetText("no");
    hidden.SetActive(false);
    // A mesh whose material fades it to nothing, and one drawn opaque.
    auto mesh = [](const std::string& name, float x, Color tint) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({x, -2, 0});  // row 672
        auto quad = std::make_shared<Mesh>();
        // A unit square centred on its object, split into two triangles along the diagonal from
        // vertex 0 to vertex 2. At x 1.5 its centre is column 270 + 144 = 414, so it spans 366 to
        // 462.
        quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3});
        o.AddComponent<MeshFilter>().SetSharedMesh(quad);
        auto material = std::make_shared<Material>("Custom/WavySprite");
        // The tint is set on the material and not on the renderer, so the two mesh probes show
        // that the material's colour and its alpha reach the drawing.
        material->SetColor("_Color", tint);
        o.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    };
    mesh("Faded", -1.5f, {1, 1, 1, 0});  // x 78..174
    mesh("Shown", 1.5f, {0, 0, 0, 1});   // x 366..462
    Frames(1);
    renderer.Render();
    const RasterImage& f = renderer.Frame();
    int inkNearTheLine = 0, inkElsewhere = 0;
    for (int y = 0; y < f.Height(); ++y)
        for (int x = 0; x < f.Width(); ++x) {
            // The opaque mesh would otherwise be counted as stray ink. The hidden text is also
            // below this row, so it gets a probe of its own at the end.
            if (y > 600) continue;  // the meshes' rows
            const bool ink = f.At(x, y) != background;
            (y >= 264 && y < 312 && x > 170 && x < 370 ? inkNearTheLine : inkElsewhere) += ink;
        }
    EXPECT_GT(inkNearTheLine, 200) << "the text stands centred on its object";
    EXPECT_EQ(inkElsewhere, 0);
    EXPECT_EQ(f.At(120, 672), background) << "a mesh faded to alpha 0 is not seen";
    EXPECT_EQ(f.At(410, 672), (Rgba8{0, 0, 0, 255})) << "the material's colour tints the mesh";
    EXPECT_EQ(f.At(270, 768), background) << "an inactive text";
}

TEST_F(SceneRendererTest, ScreenCaptureReadsTheRenderedFrame) {
    // Fills the whole screen with white, so the first and last bytes of the capture must both be
    // 255.
    Panel("white", canvas->GetTransform(), {540, 960}, {}, {1, 1, 1, 1});
    renderer.Render();
    // The capture is a static call that is not given the renderer, so it has to find the frame
    // that Render has just produced.
    Outside::CapturedImage shot = Outside::ScreenCapture::CaptureScreen();
    ASSERT_EQ(shot.Width, 540);
    ASSERT_EQ(shot.Height, 960);
    EXPECT_EQ(shot.Rgb[0], 255);
    // Three bytes per pixel without padding: this index is the blue byte of the bottom-right
    // pixel, the last one in the buffer.
    EXPECT_EQ(shot.Rgb[(960 * 540 - 1) * 3 + 2], 255);
}

TEST_F(SceneRendererTest, ScreenshotToAnUnwritablePlaceFailsWithoutThrowing) {
    // Must run before the first Render, as it checks that writing without a frame returns false.
    EXPECT_FALSE(renderer.WritePng((dataDir / "no-frame.png").string())) << "nothing rendered yet";
    renderer.Render();
    // The parent folder does not exist. It must not be created silently, and the failure is
    // reported through the return value.
    EXPECT_FALSE(renderer.WritePng((dataDir / "missing-folder" / "shot.png").string()));
}

TEST(WavySpriteWave, TheStaticSideStaysAndTheFreeSideSwingsOverTime) {
    // A grid 1 wide and 1 high rising from y 0, with the component's defaults: frequency 10,
    // force 0.03, speed 1, direction 0 (sideways swing), static side 1 (the top).
    struct Case {
        const char* what;
        Vector2 local;
        float direction, staticSide;
        bool moves;
    };
    const Case cases[] = {
        {"the top stays with the top static", {0.3f, 1.0f}, 0.0f, 1.0f, false},
        {"the bottom swings with the top static", {0.3f, 0.0f}, 0.0f, 1.0f, true},
        {"the bottom stays with the bottom static", {-0.2f, 0.0f}, 0.0f, 0.0f, false},
        {"the top swings with the bottom static", {-0.2f, 1.0f}, 0.0f, 0.0f, true},
        {"across, the bottom swings", {0.1f, 0.0f}, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Vector2 seen[3];
        // Samples three moments, 0, 0.37 and 0.74, with everything else held fixed, so a
        // difference between the samples can come only from time.
        for (int k = 0; k < 3; ++k)
            seen[k] = SceneRenderer::WaveOffset(c.local, 1.0f, 1.0f, 0.37f * static_cast<float>(k), 10.0f, 0.03f, 1.0f,
                                                c.direction, c.staticSide);
        // One differing pair is enough, because a swinging point may happen to pass through the
        // same offset at two of the moments.
        const bool moved = seen[0] != seen[1] || seen[1] != seen[2];
        EXPECT_EQ(moved, c.moves) << c.what;
        if (!c.moves) {
            // The static side must have an offset of exactly zero; being displaced by a constant
            // amount would also count as not moving.
            EXPECT_EQ(seen[0], (Vector2{0, 0})) << c.what;
        }
        for (const Vector2& o : seen) {
            // Direction 0 swings sideways, so y must stay exactly 0; in the case with direction 1
            // it is x that must. The sum below is therefore the length of the swing itself.
            EXPECT_EQ(c.direction == 0.0f ? o.y : o.x, 0.0f) << c.what << ": the swing keeps to its axis";
            EXPECT_LE(std::abs(o.x) + std::abs(o.y), 0.03f * 4.0f + 1e-5f) << c.what << ": within its reach";
        }
    }
}

}  // namespace
}  // namespace Engine
