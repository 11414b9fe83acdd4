/*
 * Draws small scenes into an offscreen renderer and checks the frame that comes back, so
 * placement, mirroring, sorting, light, interface, text, particles and texture requests are pinned
 * by colours at known pixels. The fixture owns an Engine and a Renderer; tests build objects
 * through its helpers, change some fields, then draw the scene and read it back. Pictures are made
 * in memory by name and reach the renderer through a provider that counts the requests, or through
 * a source that may answer that a picture is not ready yet.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

// Pixels are 0xAARRGGBB, the layout in which the frames read back are compared.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00, kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
// The tests that draw text assert that this font loads, so on a machine without it they fail and
// are not skipped.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Takes the place of picture files. An unknown name gives an empty Image, which is how a missing
// picture looks to the renderer.
Image Art(const std::string& name) {
    if (name == "halves") {  // left half red, right half blue: shows mirroring and turning
        Image img(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) img.at(x, y) = x < 10 ? kRed : kBlue;
        return img;
    }
    if (name == "topred") {  // top half red, bottom half blue
        Image img(10, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x) img.at(x, y) = y < 10 ? kRed : kBlue;
        return img;
    }
    if (name == "red") return Image(8, 8, kRed);
    if (name == "green") return Image(8, 8, kGreen);
    if (name == "white") return Image(8, 8, kWhite);
    return {};
}

// Compares red, green and blue and leaves alpha out. The tolerance takes up rounding in blending:
// half of 255 may come out as 127 or 128, and both pass for 0x80.
bool Near(uint32_t got, uint32_t want, int tol = 12) {
    for (int shift : {16, 8, 0}) {
        int a = int((got >> shift) & 255), b = int((want >> shift) & 255);
        if (std::abs(a - b) > tol) return false;
    }
    return true;
}

std::string Hex(uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFF);
    return buf;
}

struct Probe {
    int x, y;
    uint32_t want;
};

// The renderer is declared after the engine, so it is destroyed first, while the scene it drew
// still exists. Each test gets a fresh pair and starts with no requests counted.
struct RenderTest : ::testing::Test {
    Engine engine;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    std::map<std::string, int> asked;

    void SetUp() override {
        std::string err;
        renderer = Renderer::CreateOffscreen(&err);
        ASSERT_TRUE(renderer) << err;
        renderer->imageProvider = [this](const std::string& n) {
            ++asked[n];
            return Art(n);
        };
        auto& camObj = engine.scene.CreateObject("Main Camera");
        camera = &camObj.AddComponent<Camera>();  // orthographic size 3.6: 100 pixels per unit
        camera->background = Color::Hex(0x000000);
    }

    SpriteRenderer& Sprite(const std::string& sprite, Vec2 at, Object* parent = nullptr) {
        auto& o = engine.scene.CreateObject(sprite, parent);
        o.transform.SetLocalPosition({at.x, at.y, 0});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        return sr;
    }

    // Anchor and pivot at (0, 0) and the full logical size make a child's offsets plain screen
    // pixels from the top left corner. The type is written engine::Canvas because this method's
    // name hides it inside the fixture.
    Object& Canvas(int sortOrder) {
        auto& o = engine.scene.CreateObject("Canvas");
        o.AddComponent<engine::Canvas>().sortOrder = sortOrder;
        auto& r = o.AddComponent<UiRect>();
        r.anchor = {0, 0};
        r.pivot = {0, 0};
        r.size = {float(kLogicalWidth), float(kLogicalHeight)};
        return o;
    }

    Object& Box(Object& parent, const std::string& name, Rect at) {
        auto& o = engine.scene.CreateObject(name, &parent);
        auto& r = o.AddComponent<UiRect>();
        r.anchor = {0, 0};
        r.pivot = {0, 0};
        r.offset = {at.x, at.y};
        r.size = {at.w, at.h};
        return o;
    }

    UiImage& Image(Object& parent, Rect at, Color c, const std::string& sprite = "") {
        auto& img = Box(parent, "Image", at).AddComponent<UiImage>();
        img.color = c;
        img.sprite = sprite;
        return img;
    }

    // Draws without stepping the engine: no time passes and destroyed objects are not flushed, so
    // the picture shows the scene just as the test left it. A change made afterwards needs another
    // call to be seen.
    engine::Image Frame() {
        renderer->Draw(engine.scene);
        engine::Image img;
        EXPECT_TRUE(renderer->ReadFrame(img));
        return img;
    }

    void ExpectPixels(const engine::Image& img, const std::vector<Probe>& probes, const std::string& what) {
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(img.at(p.x, p.y), p.want))
                << what << " at (" << p.x << "," << p.y << "): got " << Hex(img.at(p.x, p.y)) << " want " << Hex(p.want);
    }

    // Counts the pixels that differ from the background by more than 40 in some channel, so the
    // faintest edges of glyphs are left out. The right and bottom edges are exclusive, and parts
    // of the rectangle outside the image are skipped.
    int InkIn(const engine::Image& img, Rect r, uint32_t background = kBlack) {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x)
                if (img.contains(x, y) && !Near(img.at(x, y), background, 40)) ++n;
        return n;
    }
};

// A 1x1 unit sprite at world (2, 1) lands centred on screen pixel (840, 260) with the camera at the origin.
struct PlacementCase {
    const char* name;
    // Runs after the sprite is made at (2, 1) and gets the whole fixture, so a case can also move
    // the camera or add a parent.
    std::function<void(RenderTest&, SpriteRenderer&)> setup;
    std::vector<Probe> probes;
};

TEST_F(RenderTest, SpritesArePlacedTurnedAndMirroredWhereTheCameraPutsThem) {
    // The 100-pixel sprite covers x 790 to 890 and y 210 to 310. Probes at 815 and 865 hit the
    // middles of its halves; those at (760, 260) and (840, 200) lie outside and must show
    // background, which bounds its size.
    const std::vector<PlacementCase> cases = {
        {"plain", [](RenderTest&, SpriteRenderer&) {}, {{815, 260, kRed}, {865, 260, kBlue}, {760, 260, kBlack}, {840, 200, kBlack}}},
        {"flipX", [](RenderTest&, SpriteRenderer& s) { s.flipX = true; }, {{815, 260, kBlue}, {865, 260, kRed}}},
        {"negative x scale", [](RenderTest&, SpriteRenderer& s) { s.object().transform.SetLocalScale({-1, 1}); },
         {{815, 260, kBlue}, {865, 260, kRed}}},
        {"turned a quarter counter-clockwise", [](RenderTest&, SpriteRenderer& s) { s.object().transform.SetLocalRotation(90); },
         {{840, 235, kBlue}, {840, 285, kRed}}},
        {"flipX and turned", [](RenderTest&, SpriteRenderer& s) {
             s.flipX = true;
             s.object().transform.SetLocalRotation(90);
         },
         {{840, 235, kRed}, {840, 285, kBlue}}},
        {"scaled twice as wide", [](RenderTest&, SpriteRenderer& s) { s.object().transform.SetLocalScale({2, 1}); },
         {{760, 260, kRed}, {920, 260, kBlue}, {840, 200, kBlack}}},
        {"camera moved right", [](RenderTest& t, SpriteRenderer&) { t.camera->object().transform.SetLocalPosition({1, 0, 0}); },
         {{715, 260, kRed}, {765, 260, kBlue}, {840, 260, kBlack}}},
        {"pivot at bottom-left", [](RenderTest&, SpriteRenderer& s) { s.pivot = {0, 0}; },
         {{865, 215, kRed}, {915, 215, kBlue}, {815, 260, kBlack}}},
        {"pivot at bottom-left, flipX", [](RenderTest&, SpriteRenderer& s) {
             // Mirroring goes about the pivot: instead of reaching from 840 to 940 the sprite
             // reaches from 740 to 840, with red still next to the pivot.
             s.pivot = {0, 0};
             s.flipX = true;
         },
         {{815, 215, kRed}, {765, 215, kBlue}, {865, 215, kBlack}}},
        {"child of a turned parent", [](RenderTest& t, SpriteRenderer& s) {
             auto& parent = t.engine.scene.CreateObject("Parent");
             parent.transform.SetLocalPosition({2, 0, 0});
             parent.transform.SetLocalRotation(90);
             // The parent's quarter turn takes local (1, 0) to (0, 1), and its own place (2, 0)
             // makes that (2, 1), where the other cases have the sprite.
             s.object().SetParent(&parent);
             s.object().transform.SetLocalPosition({1, 0, 0});  // world (2, 1), turned with the parent
         },
         {{840, 235, kBlue}, {840, 285, kRed}}},
        {"hidden", [](RenderTest&, SpriteRenderer& s) { s.object().SetActive(false); }, {{815, 260, kBlack}, {865, 260, kBlack}}},
    };
    for (const auto& c : cases) {
        // Clear takes the camera with it, so a new one has to be made and the fixture's pointer
        // set again before it is used.
        engine.scene.Clear();
        auto& camObj = engine.scene.CreateObject("Main Camera");
        camera = &camObj.AddComponent<Camera>();
        camera->background = Color::Hex(0x000000);
        auto& s = Sprite("halves", {2, 1});
        c.setup(*this, s);
        ExpectPixels(Frame(), c.probes, c.name);
    }
}

TEST_F(RenderTest, VerticalMirrorAndHalfTurnShowTheRightSideUp) {
    struct Case {
        const char* name;
        bool flipY;
        float rotation;
        uint32_t top, bottom;
    };
    // A half turn and flipY each put blue on top. Together they bring red back up; what is left is
    // a left-right mirror, which this picture cannot show.
    for (const Case& c : std::vector<Case>{{"plain", false, 0, kRed, kBlue}, {"flipY", true, 0, kBlue, kRed},
                                           {"half turn", false, 180, kBlue, kRed}, {"flipY and half turn", true, 180, kRed, kBlue}}) {
        engine.scene.Clear();
        camera = &engine.scene.CreateObject("Main Camera").AddComponent<Camera>();
        camera->background = Color::Hex(0x000000);
        auto& s = Sprite("topred", {0, 0});
        s.flipY = c.flipY;
        s.object().transform.SetLocalRotation(c.rotation);
        ExpectPixels(Frame(), {{640, 335, c.top}, {640, 385, c.bottom}}, c.name);
    }
}

TEST_F(RenderTest, SpritesDrawInSortingLayerThenOrderThenCreationOrder) {
    struct Case {
        const char* name;
        int firstLayer, firstOrder, secondLayer, secondOrder;
        uint32_t onTop;  // the first sprite is red, the second green, both at the origin
    };
    // The layer cases set the orders against the layers: -10 in layer 1 must still cover 10 in
    // layer 0, and 99 in layer -1 must stay under 0 in layer 0.
    for (const Case& c : std::vector<Case>{{"same order: later on top", 0, 0, 0, 0, kGreen},
                                           {"higher order on top though made first", 0, 5, 0, 1, kRed},
                                           {"layer beats order", 1, -10, 0, 10, kRed},
                                           {"lower layer under", -1, 99, 0, 0, kGreen}}) {
        engine.scene.Clear();
        camera = &engine.scene.CreateObject("Main Camera").AddComponent<Camera>();
        auto& a = Sprite("red", {0, 0});
        a.sortingLayer = c.firstLayer;
        a.sortingOrder = c.firstOrder;
        auto& b = Sprite("green", {0, 0});
        b.sortingLayer = c.secondLayer;
        b.sortingOrder = c.secondOrder;
        ExpectPixels(Frame(), {{640, 360, c.onTop}}, c.name);
    }
}

TEST_F(RenderTest, GlobalLightDarkensLitSpritesOnlyAndTintMultiplies) {
    engine.scene.CreateObject("Light").AddComponent<Light2D>().intensity = 0.5f;
    Sprite("white", {-2, 0});                      // lit
    Sprite("white", {2, 0}).lit = false;           // not lit
    Sprite("white", {0, 2}).color = {1, 0, 0, 1};  // lit and tinted red
    auto img = Frame();
    // Intensity 0.5 brings 255 to about 128, 0x80; the tint multiplies on top, leaving (128, 0, 0)
    // for the red one. The sprites' centres are 200 pixels from the middle: x 440, x 840 and y
    // 160.
    ExpectPixels(img, {{440, 360, 0xFF808080}, {840, 360, kWhite}, {640, 160, 0xFF800000}, {640, 360, kBlack}}, "light");
    EXPECT_EQ(camera->background, Color::Hex(0x000000));
}

TEST_F(RenderTest, CameraBackgroundFillsTheFrame) {
    camera->background = Color::Hex(0x336699);
    ExpectPixels(Frame(), {{0, 0, 0xFF336699}, {1279, 719, 0xFF336699}}, "background");
}

TEST_F(RenderTest, CanvasesDrawOverTheWorldInSortOrderAndHideWhatIsHidden) {
    Sprite("red", {0, 0});
    auto& high = Canvas(5);  // made first, drawn last
    auto& low = Canvas(1);
    Image(high, {600, 320, 40, 40}, Color{0, 0, 1, 1});
    Image(low, {600, 320, 80, 80}, Color{0, 1, 0, 1});
    Image(low, {0, 0, 50, 50}, Color{1, 1, 1, 1}).object().SetActive(false);
    // A quarter of 200 pixels from the left is 50, so the bar ends at x 150: the probe at 120 is
    // white and the one at 200 is background.
    auto& filled = Image(low, {100, 600, 200, 50}, Color{1, 1, 1, 1});
    filled.filled = true;
    filled.fillAmount = 0.25f;
    auto& sprite = Image(low, {1000, 100, 100, 50}, Color{1, 1, 1, 1}, "halves");
    (void)sprite;
    ExpectPixels(Frame(),
                 {{620, 340, kBlue}, {670, 390, kGreen}, {640, 405, kRed}, {25, 25, kBlack}, {120, 625, kWhite}, {200, 625, kBlack},
                  {1025, 125, kRed}, {1075, 125, kBlue}},
                 "canvases");
}

TEST_F(RenderTest, UnusableButtonIsTintedWithItsVisuals) {
    auto& canvas = Canvas(0);
    for (bool interactable : {true, false}) {
        auto& btnObj = Box(canvas, "Button", {interactable ? 100.f : 300.f, 100, 100, 100});
        auto& btn = btnObj.AddComponent<Button>();
        btn.interactable = interactable;
        btn.disabledTint = {0.5f, 0.5f, 0.5f, 1};
        // The picture sits on a child and not on the button itself, so the tint has to reach down
        // the tree.
        auto& img = engine.scene.CreateObject("Face", &btnObj).AddComponent<UiImage>();
        img.color = {1, 1, 1, 1};
        auto& r = img.object().AddComponent<UiRect>();
        r.size = {100, 100};
    }
    ExpectPixels(Frame(), {{150, 150, kWhite}, {350, 150, 0xFF808080}}, "buttons");
}

TEST_F(RenderTest, SliderShowsItsValueWithDefaultLookOrItsOwnParts) {
    auto& canvas = Canvas(0);
    auto& plainObj = Box(canvas, "Plain", {100, 100, 400, 40});
    plainObj.AddComponent<Slider>().SetValueWithoutNotify(0.5f);
    auto& partsObj = Box(canvas, "Parts", {100, 300, 400, 40});
    partsObj.AddComponent<Slider>().SetValueWithoutNotify(0.25f);
    partsObj.AddComponent<UiImage>().color = {0, 0, 1, 1};  // track
    auto& fill = Box(partsObj, "Fill", {0, 0, 400, 40});
    fill.AddComponent<UiImage>().color = {0, 1, 0, 1};
    auto& knob = Box(partsObj, "Handle", {0, 0, 20, 40});  // placed at the left; drawn at the value
    knob.AddComponent<UiImage>().color = {1, 0, 0, 1};
    auto img = Frame();
    // The plain slider's value lies at x 300, so 150 and 400 fall on fill and track. In the other,
    // a quarter of 400 pixels ends the fill at 200; red there and green at 105 show the handle
    // drawn at the value and not where it was placed.
    ExpectPixels(img, {{150, 120, 0xFFF2BF4D}, {400, 120, 0xFF262633}, {140, 310, kGreen}, {300, 310, kBlue}, {200, 310, kRed},
                       {105, 310, kGreen}},
                 "sliders");
}

TEST_F(RenderTest, SlicedImageKeepsCornersAndFillsTheMiddle) {
    auto& canvas = Canvas(0);
    // The picture's colours still meet at the centre of the 300 pixels, x 250, so 200 is red and
    // 300 is blue; 100 and 399 are the first and last columns.
    Image(canvas, {100, 100, 300, 100}, Color{1, 1, 1, 1}, "halves").sliced = true;
    // The 20x10 picture has a 2-pixel border: the left column stays red, the right blue, the middle stretches.
    ExpectPixels(Frame(), {{100, 150, kRed}, {399, 150, kBlue}, {200, 150, kRed}, {300, 150, kBlue}}, "sliced");
}

TEST_F(RenderTest, LabelsDrawUtf8TextInsideTheirRectangle) {
    ASSERT_TRUE(renderer->SetFont(kFont));
    auto& canvas = Canvas(0);
    struct Case {
        const char* text;
        TextAlign align;
        Rect at;
        bool shrink;
    };
    // The Cyrillic line takes two bytes a letter in UTF-8, the tall box has to wrap because it may
    // not shrink, and the last text is far too wide for its box at size 32 and must shrink.
    const std::vector<Case> cases = {{"Hello", TextAlign::Left, {50, 50, 400, 60}, true},
                                     {"Привет, мир", TextAlign::Center, {50, 150, 400, 60}, true},
                                     {"Right", TextAlign::Right, {50, 250, 400, 60}, true},
                                     {"A long sentence that wraps over several lines in a narrow box", TextAlign::Center,
                                      {600, 50, 200, 300}, false},
                                     {"Shrunk to fit this small rectangle", TextAlign::Center, {600, 400, 150, 30}, true}};
    for (const Case& c : cases) {
        auto& l = Box(canvas, c.text, c.at).AddComponent<Label>();
        l.text = c.text;
        l.align = c.align;
        l.fontSize = 32;
        l.shrinkToFit = c.shrink;
    }
    auto img = Frame();
    for (const Case& c : cases) {
        int inside = InkIn(img, c.at);
        EXPECT_GT(inside, 50) << c.text;
        // A margin of 30 pixels shows ink that spills over, yet stays short of the next label,
        // since the rectangles are at least 40 pixels apart.
        Rect around{c.at.x - 30, c.at.y - 30, c.at.w + 60, c.at.h + 60};
        EXPECT_EQ(InkIn(img, around), inside) << c.text << " spills out of its rectangle";
    }
    // Alignment: the left label's ink starts at its left edge, the right label's ends at its right edge.
    EXPECT_GT(InkIn(img, {50, 50, 40, 60}), 0);
    EXPECT_EQ(InkIn(img, {350, 50, 100, 60}), 0);
    EXPECT_GT(InkIn(img, {410, 250, 40, 60}), 0);
    EXPECT_EQ(InkIn(img, {50, 250, 200, 60}), 0);
    // Wrapping uses several lines: ink in the top and bottom thirds of the tall box.
    EXPECT_GT(InkIn(img, {600, 50, 200, 100}), 0);
    EXPECT_GT(InkIn(img, {600, 200, 200, 40}) + InkIn(img, {600, 240, 200, 110}), 0);
}

TEST_F(RenderTest, LabelsOffAnyCanvasFloatOverTheWorldAtTheirObject) {
    ASSERT_TRUE(renderer->SetFont(kFont));
    Sprite("green", {-3, 0});
    auto& o = engine.scene.CreateObject("Damage");
    o.transform.SetLocalPosition({2, 1, 0});
    auto& l = o.AddComponent<Label>();
    l.text = "-12";
    l.color = {1, 0, 0, 1};
    auto img = Frame();
    EXPECT_GT(InkIn(img, {800, 240, 80, 40}), 20);
    // The wide area holds as much ink as the small one around (840, 260), so no text lies in the
    // rest of it; the green sprite at x 340 is outside both.
    EXPECT_EQ(InkIn(img, {700, 150, 300, 300}), InkIn(img, {800, 240, 80, 40}));
    ExpectPixels(img, {{340, 360, kGreen}}, "sprite under");
}

TEST_F(RenderTest, MissingFontIsReportedAndTextIsSkipped) {
    EXPECT_FALSE(renderer->SetFont("/nonexistent/Font.ttf"));
    auto& canvas = Canvas(0);
    Box(canvas, "Label", {50, 50, 400, 60}).AddComponent<Label>().text = "Hello";
    EXPECT_EQ(InkIn(Frame(), {0, 0, 500, 200}), 0);
}

TEST_F(RenderTest, TexturesAreMadeOncePerNameAndTextCacheStaysBounded) {
    ASSERT_TRUE(renderer->SetFont(kFont));
    Sprite("red", {0, 0});
    Sprite("red", {1, 0});
    Sprite("missing", {2, 0});
    auto& canvas = Canvas(0);
    auto& label = Box(canvas, "Label", {50, 50, 400, 60}).AddComponent<Label>();
    // A new text each round needs a new entry, so 50 rounds beyond the capacity would overfill a
    // cache that never drops one.
    for (int i = 0; i < int(renderer->text().capacity()) + 50; ++i) {
        label.text = "n" + std::to_string(i);
        renderer->Draw(engine.scene);
    }
    // Two sprites share this name and many frames are drawn, yet it is asked once. A name without
    // a picture is remembered as well, and not asked again at the next draw.
    EXPECT_EQ(asked["red"], 1);
    EXPECT_EQ(asked["missing"], 1);
    EXPECT_LE(renderer->text().count(), renderer->text().capacity());
}

TEST_F(RenderTest, ScreenshotPngHoldsTheFrame) {
    Sprite("halves", {2, 1});
    renderer->Draw(engine.scene);
    TempFolder folder;
    auto path = (folder / "frame.png").string();
    std::string err;
    ASSERT_TRUE(renderer->SavePng(path, &err)) << err;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded picture may have another pixel layout; ARGB8888 matches the colour constants and
    // makes each pixel one uint32_t.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, kLogicalWidth);
    EXPECT_EQ(argb->h, kLogicalHeight);
    // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long and not
    // simply the width.
    auto px = [&](int x, int y) { return static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x]; };
    EXPECT_TRUE(Near(px(815, 260), kRed)) << Hex(px(815, 260));
    EXPECT_TRUE(Near(px(865, 260), kBlue)) << Hex(px(865, 260));
    EXPECT_TRUE(Near(px(100, 100), kBlack)) << Hex(px(100, 100));
    SDL_FreeSurface(argb);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer->SavePng("/nonexistent-dir/x.png", &err));
    EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos) << err;
}

}  // namespace

// Screen effects: a shake moves the world and not the interface; a tint darkens the world under
// the interface; particles take their place among the sprites by sorting order.
namespace {

TEST_F(RenderTest, TheCameraOffsetMovesTheWorldAndNotTheInterface) {
    Sprite("red", {0, 0});  // 100 x 100 pixels around the centre
    Object& canvas = Canvas(0);
    Image(canvas, {0, 0, 100, 100}, Color::Hex(0x00FF00));
    engine::Image still = Frame();
    ExpectPixels(still, {{660, 360, kRed}, {520, 360, kBlack}, {50, 50, kGreen}}, "still");
    // A camera shifted one unit to the right draws the world 100 pixels to the left: the sprite
    // goes from 590..690 to 490..590. ScreenToWorld must add the same offset: x 540 is one unit
    // left of the centre, and -1 + 1 = 0.
    camera->offset = {1, 0};
    engine::Image shaken = Frame();
    ExpectPixels(shaken, {{660, 360, kBlack}, {520, 360, kRed}, {50, 50, kGreen}}, "shaken");
    Vec2 w = camera->ScreenToWorld({540, 360});
    EXPECT_NEAR(w.x, 0, 1e-4) << "a tap finds the world where it is drawn";
}

TEST_F(RenderTest, AScreenTintLiesOverTheWorldAndUnderTheInterface) {
    Sprite("red", {0, 0});
    Object& canvas = Canvas(0);
    Image(canvas, {0, 0, 100, 100}, Color::Hex(0x00FF00));
    auto& tint = engine.scene.CreateObject("Night").AddComponent<ScreenTint>();
    // Black at half strength leaves about 0x80 of the red's 255; the green square in the corner
    // stays full because the tint lies under the interface.
    tint.color = Color::Hex(0x000000, 0.5f);
    ExpectPixels(Frame(), {{640, 360, 0xFF800000}, {50, 50, kGreen}}, "tinted");
    tint.enabled = false;
    ExpectPixels(Frame(), {{640, 360, kRed}}, "off");
}

TEST_F(RenderTest, ParticlesAreDrawnInTheSpritesSortingOrder) {
    Sprite("red", {0, 0});
    auto& e = engine.scene.CreateObject("Sparks").AddComponent<ParticleEmitter>();
    e.playing = false;
    e.speedMin = e.speedMax = 0;
    // Half a unit is 50 pixels, so the still particle covers 615 to 665: the probe at 640 meets
    // the particle and the one at 680 the sprite beside it.
    e.startSize = e.endSize = 0.5f;
    e.startColor = e.endColor = Color::Hex(0xFFFFFF);
    e.Emit(1);
    e.sortingOrder = 1;
    ExpectPixels(Frame(), {{640, 360, kWhite}, {680, 360, kRed}}, "over the sprite");
    e.sortingOrder = -1;
    ExpectPixels(Frame(), {{640, 360, kRed}}, "under it");
}

}  // namespace

// A sprite still being made is skipped, never waited for, and drawn once it comes; an unknown one
// is asked once.
TEST_F(RenderTest, APendingSpriteIsSkippedUntilItComes) {
    bool ready = false;
    std::map<std::string, int> sourced;
    // Answers in three ways: Missing settles the name for good, Pending has the renderer ask again
    // at the next draw, and Ready hands over a shared picture.
    renderer->imageSource = [&](const std::string& n, std::shared_ptr<const engine::Image>& out) {
        ++sourced[n];
        if (n == "nothing") return MediaState::Missing;
        if (!ready) return MediaState::Pending;
        out = std::make_shared<const engine::Image>(Art(n));
        return MediaState::Ready;
    };
    Sprite("halves", {2, 1});
    Sprite("nothing", {-2, 1});
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
    ready = true;
    EXPECT_TRUE(Near(Frame().at(815, 260), kRed));
    Frame();
    // Two pending answers and the one that delivered make 3; the fourth frame uses the texture it
    // already has.
    EXPECT_EQ(sourced["halves"], 3);
    EXPECT_EQ(sourced["nothing"], 1);
    EXPECT_TRUE(asked.empty());  // the waiting provider is not asked when a source is set
}

// The renderer keeps its lists between frames: a sprite added, hidden, shown or destroyed shows so
// in the very next frame.
TEST_F(RenderTest, TheDrawnListsFollowTheScene) {
    // An empty frame comes first, so the renderer has already drawn once without the sprite when
    // it is added.
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
    SpriteRenderer& sr = Sprite("halves", {2, 1});
    EXPECT_TRUE(Near(Frame().at(815, 260), kRed));
    sr.object().SetActive(false);
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
    sr.object().SetActive(true);
    sr.enabled = false;
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
    sr.enabled = true;
    EXPECT_TRUE(Near(Frame().at(815, 260), kRed));
    engine.scene.Destroy(sr.object());
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));  // gone at once, before the frame's end
    // From here on sr must count as gone, and the kept lists must no longer hold its address when
    // the next frame is drawn.
    engine.scene.FlushDestroyed();
    EXPECT_TRUE(Near(Frame().at(815, 260), kBlack));
}
