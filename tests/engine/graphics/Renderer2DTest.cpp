// The draw pass: world sprites sorted by layer, order and creation, then overlays on top, one frame each Render.
#include "engine/graphics/Renderer2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "tests/engine/graphics/GraphicsFixture.h"

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::RenderBackend;
using graphics_test::GraphicsTest;
using graphics_test::kBlack;
using graphics_test::kBlue;
using graphics_test::kGreen;
using graphics_test::kRed;
using graphics_test::kWhite;
using graphics_test::SolidSprite;
using render_test::PixelAt;
using render_test::Rgba;

namespace {

// Renders small scenes and checks either pixels of the finished picture or the order in which
// drawables and overlays were called. The fixture supplies the renderer, backend and camera that
// the tests share with their sprites. Sprites go through the sorted world pass, which needs an
// enabled camera, while overlays are callbacks run afterwards with the backend itself. Probes and
// callbacks note their ids in a local vector, which shows orders that pixels alone could not. The
// last test builds its own application, because there the order of construction is what matters.
class Renderer2DPass : public GraphicsTest {};

TEST_F(Renderer2DPass, SortsByLayerThenOrderThenCreation) {
    struct Case {
        const char* what;
        int firstLayer, firstOrder;
        int secondLayer, secondOrder;
        Rgba onTop;
    };
    // The first sprite is red and made first, the second is blue; both cover the centre.
    const Case cases[] = {
        {"all equal: the later one", 0, 0, 0, 0, kBlue},
        {"higher order wins", 0, 5, 0, 1, kRed},
        {"higher layer beats order", 1, -10, 0, 10, kRed},
        {"lower layer loses", -1, 0, 0, 0, kBlue},
        {"negative order under zero", 0, 0, 0, -1, kRed},
    };
    for (const Case& c : cases) {
        engine::SpriteRenderer& first = AddSprite(SolidSprite(kRed));
        engine::SpriteRenderer& second = AddSprite(SolidSprite(kBlue));
        first.SetSortingLayer(c.firstLayer);
        first.SetSortingOrder(c.firstOrder);
        second.SetSortingLayer(c.secondLayer);
        second.SetSortingOrder(c.secondOrder);
        EXPECT_EQ(PixelAt(Frame(), 50, 50), c.onTop) << c.what;
        // Both sprites go at once, so that the next case has only its own pair over the centre.
        engine::Object::DestroyImmediate(first.gameObject());
        engine::Object::DestroyImmediate(second.gameObject());
    }
}

TEST_F(Renderer2DPass, CreationOrderHoldsAfterReEnabling) {
    engine::SpriteRenderer& first = AddSprite(SolidSprite(kRed));
    AddSprite(SolidSprite(kBlue));
    // Red was made first and lies under blue. Had switching it off and on counted as a new
    // creation, red would now be on top.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(PixelAt(Frame(), 50, 50), kBlue);
}

// Equal in layer, order and creation: drawn in the order they were registered.
class Probe : public engine::Drawable {
public:
    // Keeps a pointer to the caller's vector, so the vector must outlive any pass that draws this
    // probe.
    Probe(int id, std::vector<int>& drawn) : id_(id), drawn_(&drawn) {}
    int sortingLayer() const override { return 0; }
    int sortingOrder() const override { return 0; }
    void Draw(RenderBackend&, const engine::OrthographicCamera&) override { drawn_->push_back(id_); }

private:
    int id_;
    std::vector<int>* drawn_;
};

TEST_F(Renderer2DPass, TiesKeepRegistrationOrderWhileManyComeAndGo) {
    std::vector<int> drawn;
    std::vector<std::unique_ptr<Probe>> probes;
    for (int id = 0; id < 40; ++id) {
        probes.push_back(std::make_unique<Probe>(id, drawn));
        renderer_.Register(*probes.back());
    }
    // What stays is 10, 11, 13, 14, 16 and so on up to 38: 20 of the 30 ids from 10 to 39, as ten
    // of those are multiples of three. With 12 registered again at the end, 21 are expected.
    std::vector<int> expected;
    for (int id = 0; id < 40; ++id) {
        // The first ten and every third after them leave; 12 leaves and comes back last.
        if (id < 10 || id % 3 == 0 || id == 12)
            renderer_.Unregister(*probes[static_cast<std::size_t>(id)]);
        else
            expected.push_back(id);
    }
    renderer_.Register(*probes[12]);
    // 13 is still registered. A second registration must neither move it nor add another entry, so
    // nothing more is expected for it.
    renderer_.Register(*probes[13]);
    expected.push_back(12);

    renderer_.Render();
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(renderer_.drawableCount(), expected.size());
    EXPECT_FALSE(renderer_.IsRegistered(*probes[0]));
    EXPECT_TRUE(renderer_.IsRegistered(*probes[12]));
    // The renderer belongs to the fixture and outlives these local probes, so they have to be
    // taken out before they are destroyed. Calling this for probes that have already left is
    // allowed.
    for (const auto& probe : probes) renderer_.Unregister(*probe);
}

TEST_F(Renderer2DPass, OverlaysComeAfterTheWorldInTheirOrder) {
    AddSprite(SolidSprite(kRed)).SetSortingOrder(1000);
    std::vector<int> drawn;
    renderer_.AddOverlay(
        [&drawn](RenderBackend& backend) {
            drawn.push_back(2);
            backend.FillRect({45, 45, 10, 10}, Color::green());
        },
        2);
    // Added second but with the lower order, so it runs first. The two overlays of order 2 then
    // run in the order they were added, giving 1, 2, 3.
    renderer_.AddOverlay([&drawn](RenderBackend&) { drawn.push_back(1); }, 1);
    renderer_.AddOverlay([&drawn](RenderBackend&) { drawn.push_back(3); }, 2);
    const engine::Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 50, 50), kGreen);
    // The green square covers pixels 45 to 54, so (42, 42) still shows the sprite. Its sorting
    // order of 1000 does not lift it above an overlay.
    EXPECT_EQ(PixelAt(frame, 42, 42), kRed);
    EXPECT_EQ(drawn, (std::vector{1, 2, 3}));
}

TEST_F(Renderer2DPass, RemovedOverlayIsNotDrawnEvenWhenRemovedMidPass) {
    std::vector<int> drawn;
    // Declared ahead of the first callback, which captures it by reference and reads it only when
    // the pass runs. By then it holds the second overlay's token.
    engine::OverlayToken second;
    renderer_.AddOverlay(
        [&](RenderBackend&) {
            drawn.push_back(1);
            renderer_.RemoveOverlay(second);
        },
        0);
    second = renderer_.AddOverlay([&](RenderBackend&) { drawn.push_back(2); }, 1);
    Frame();
    EXPECT_EQ(drawn, (std::vector{1}));
    // The token was used up during the pass, so removing it again reports false.
    EXPECT_FALSE(renderer_.RemoveOverlay(second));
}

TEST_F(Renderer2DPass, ClearsWithTheCameraBackgroundOrClearColourWithoutACamera) {
    AddSprite(SolidSprite(kWhite));
    camera_->SetBackgroundColor(Color::blue());
    EXPECT_EQ(PixelAt(Frame(), 0, 0), kBlue);
    camera_->SetEnabled(false);
    // With the camera off, its blue background no longer applies and this colour fills the frame
    // instead.
    renderer_.clearColor = Color::red();
    const engine::Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 0, 0), kRed);
    // No camera, no world.
    EXPECT_EQ(PixelAt(frame, 50, 50), kRed);
}

TEST_F(Renderer2DPass, OneFailingDrawableIsLoggedAndTheRestDrawn) {
    struct Broken : engine::Drawable {
        int sortingLayer() const override { return 0; }
        int sortingOrder() const override { return 0; }
        void Draw(RenderBackend&, const engine::OrthographicCamera&) override { throw std::runtime_error("no art"); }
    } broken;
    renderer_.Register(broken);
    // Order 1 puts the white sprite after the broken drawable, so seeing white shows that the pass
    // went on past the exception.
    AddSprite(SolidSprite(kWhite)).SetSortingOrder(1);
    LogCapture log;
    EXPECT_EQ(PixelAt(Frame(), 50, 50), kWhite);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Renderer2D] A drawable threw: no art"));
    // The drawable is a local of this test, so the renderer must let go of it before the function
    // returns.
    renderer_.Unregister(broken);
}

TEST_F(Renderer2DPass, SpritesSharingATextureUploadItOnceUntilItIsGone) {
    const engine::Sprite shared = SolidSprite(kWhite);
    engine::SpriteRenderer& a = AddSprite(shared, {-2, 0});
    engine::SpriteRenderer& b = AddSprite(shared, {2, 0});
    Frame();
    EXPECT_EQ(renderer_.textures().size(), 1u);
    a.SetSprite(SolidSprite(kRed));
    b.SetSprite(std::nullopt);
    Frame();
    // `shared` still holds the white texture here.
    EXPECT_EQ(renderer_.textures().size(), 2u);
}

TEST_F(Renderer2DPass, TextureFreedIsPrunedAfterTheFrame) {
    // The sprite is a temporary, so no local keeps its texture alive. Once the component drops it,
    // the next frame also drops the cached upload, unlike in the test above.
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite));
    Frame();
    EXPECT_EQ(renderer_.textures().size(), 1u);
    sprite.SetSprite(std::nullopt);
    Frame();
    EXPECT_EQ(renderer_.textures().size(), 0u);
}

TEST_F(Renderer2DPass, DrawListInAnOverlayDrawsSpritesInPixels) {
    const engine::Sprite sprite = graphics_test::QuadrantSprite();
    renderer_.AddOverlay(
        [&sprite](RenderBackend& backend) {
            engine::DrawList draw(backend);
            // The sprite's top-right quarter (blue), stretched.
            draw.DrawSprite(sprite, {.destination = {0, 0, 30, 30}, .source = engine::Rect{10, 0, 10, 10}});
        },
        0);
    // The 10 by 10 texel quarter is stretched over pixels 0 to 29. Both (1, 1) and (28, 28) are
    // therefore blue, and (31, 31) lies just past the square and keeps the black background.
    const engine::Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 1, 1), kBlue);
    EXPECT_EQ(PixelAt(frame, 28, 28), kBlue);
    EXPECT_EQ(PixelAt(frame, 31, 31), kBlack);
}

TEST_F(Renderer2DPass, OnDemandDrawingLeavesFramesToTheCaller) {
    AddSprite(SolidSprite(kWhite));
    renderer_.SetDrawEveryFrame(false);
    // Three steps with automatic drawing off leave the count at 0. The direct call makes it 1, and
    // one step with drawing on again makes it 2.
    app().Step(3);
    EXPECT_EQ(renderer_.framesRendered(), 0);
    renderer_.Render();
    EXPECT_EQ(PixelAt(backend_.ReadPixels(), 50, 50), kWhite);
    EXPECT_EQ(renderer_.framesRendered(), 1);
    renderer_.SetDrawEveryFrame(true);
    app().Step();
    EXPECT_EQ(renderer_.framesRendered(), 2);
}

TEST(Renderer2DSetup, TakesInSpritesEnabledBeforeItAndOnlyOneRuns) {
    engine::Application app(std::make_unique<engine::ManualClock>());
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>().SetBackgroundColor(Color::black());
    engine::GameObject::Create("Early").AddComponent<engine::SpriteRenderer>(SolidSprite(kWhite));
    engine::HeadlessBackend backend({100, 100});
    engine::Renderer2D renderer(app, backend);
    // A second renderer is refused while the first lives. The frame drawn afterwards shows that
    // the first one still works.
    EXPECT_THROW(engine::Renderer2D(app, backend), std::logic_error);
    app.Step();
    EXPECT_EQ(PixelAt(backend.ReadPixels(), 50, 50), kWhite);
    EXPECT_EQ(renderer.framesRendered(), 1);
}

}  // namespace
