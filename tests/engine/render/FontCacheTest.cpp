// Fonts are found by plain name in the configured then standard folders, and drawn text is kept in an LRU.
#include "engine/render/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/HeadlessBackend.h"
#include "tests/support/TempDir.h"

using engine::Color;
using engine::FontCache;
using engine::HeadlessBackend;
using testing_support::TempDir;

namespace {

TEST(FontCache, FindsTheDejaVuFonts) {
    HeadlessBackend backend({8, 8});
    for (const auto name : {FontCache::kRegularFont, FontCache::kBoldFont}) {
        const auto file = backend.fonts().FindFont(name);
        EXPECT_EQ(file.filename().string(), std::string(name) + ".ttf");
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
}

TEST(FontCache, ConfiguredFolderComesFirst) {
    HeadlessBackend backend({8, 8});
    TempDir folder;
    std::filesystem::copy_file(backend.fonts().FindFont(FontCache::kBoldFont), folder / "HudFont.ttf");
    std::filesystem::copy_file(backend.fonts().FindFont(FontCache::kBoldFont), folder / "DejaVuSans.ttf");
    backend.fonts().SetFolders({folder.path()});

    EXPECT_EQ(backend.fonts().FindFont("HudFont"), folder / "HudFont.ttf");
    EXPECT_EQ(backend.fonts().FindFont(FontCache::kRegularFont), folder / "DejaVuSans.ttf");
    EXPECT_EQ(backend.fonts().SearchFolders().front(), folder.path());
    EXPECT_EQ(backend.MeasureText("HudFont", 20, "Go"), backend.MeasureText(FontCache::kBoldFont, 20, "Go"));
}

TEST(FontCache, MissingFontNamesTheFoldersAndThePackage) {
    HeadlessBackend backend({8, 8});
    TempDir folder;
    backend.fonts().SetFolders({folder.path()});
    try {
        backend.MeasureText("NoSuchFont", 20, "x");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"NoSuchFont.ttf\" not found in: " + folder.path().string()), std::string::npos)
            << message;
        EXPECT_NE(message.find("/usr/share/fonts/truetype/dejavu"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
    }
}

TEST(FontCache, AMissingFallbackNamesItsPackage) {
    HeadlessBackend backend({8, 8});
    EXPECT_EQ(backend.fonts().FindFont(FontCache::kBoldFallbackFont).filename(), "NotoSansCJK-Bold.ttc");
    try {
        backend.fonts().FindFont("NotoSansCJK-Thin.ttc");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"NotoSansCJK-Thin.ttc\" not found"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-noto-cjk"), std::string::npos) << message;
    }
}

// Every script of the game's languages is drawn without a missing-glyph box, in DejaVu where it
// has the glyphs (Latin with Vietnamese marks, Cyrillic) and Noto CJK for the rest.
TEST(FontCache, EachLineIsDrawnInAFontThatHasAllItsGlyphs) {
    HeadlessBackend backend({8, 8});
    FontCache& fonts = backend.fonts();
    struct Case {
        std::string font;
        const char* line;
        std::string_view drawnWith;
    };
    const std::string regular(FontCache::kRegularFont);
    const std::string bold(FontCache::kBoldFont);
    const Case cases[] = {
        {bold, "PLAY", FontCache::kBoldFont},
        {bold, "Ti\u1EBFng Vi\u1EC7t", FontCache::kBoldFont},
        {bold, "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", FontCache::kBoldFont},
        {bold, "\u65E5\u672C\u8A9E", FontCache::kBoldFallbackFont},
        {bold, "\uD55C\uAD6D\uC5B4", FontCache::kBoldFallbackFont},
        {bold, "\u4E2D\u56FD 500", FontCache::kBoldFallbackFont},
        {regular, "\u4E2D\u570B", FontCache::kRegularFallbackFont},
        {regular, "\u3072\u3089\u304C\u306A", FontCache::kRegularFallbackFont},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.FontForLine(c.font, 30, c.line), c.drawnWith) << c.line;
        EXPECT_TRUE(fonts.MissingGlyphs(c.font, 30, c.line).empty()) << c.line;
        EXPECT_GT(fonts.Rasterize(c.font, 30, c.line).width(), 0) << c.line;
    }
    // No font has this private-use point: the line stays with the font asked for, and says so.
    EXPECT_EQ(fonts.FontForLine(bold, 30, "A\uE000"), FontCache::kBoldFont);
    EXPECT_EQ(fonts.MissingGlyphs(bold, 30, "ok\nA\uE000"), U"\uE000");
}

// Noto CJK's own line is taller than DejaVu's: its lines are drawn at the size whose line is no
// taller, so a label laid out for DejaVu keeps its box in every script.
TEST(FontCache, AFallbackLineIsNoTallerThanTheFontsOwn) {
    HeadlessBackend backend({8, 8});
    FontCache& fonts = backend.fonts();
    for (const int size : {12, 24, 40, 76}) {
        const int dejaVu = fonts.LineHeight(FontCache::kBoldFont, size, "HOME");
        const int noto = fonts.LineHeight(FontCache::kBoldFont, size, "\u4E3B\u9875");
        EXPECT_LE(noto, dejaVu) << size;
        EXPECT_GE(noto, dejaVu - 2) << size;
        EXPECT_EQ(fonts.Rasterize(FontCache::kBoldFont, size, "\u4E3B\u9875").height(), noto) << size;
        EXPECT_EQ(fonts.Measure(FontCache::kBoldFont, size, "HOME\n\u4E3B\u9875").y,
                  static_cast<float>(fonts.LineSkip(FontCache::kBoldFont, size, "HOME\n\u4E3B\u9875") + dejaVu))
            << size;
    }
}

TEST(FontCache, NamesThatCouldLeaveTheFoldersAreRefused) {
    HeadlessBackend backend({8, 8});
    for (const char* name : {"", "../DejaVuSans", "dejavu/DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans",
                             ".hidden", "a..b", "Dejavu\\Sans", "DejaVuSans\n"}) {
        EXPECT_THROW(backend.fonts().FindFont(name), std::invalid_argument) << name;
    }
}

TEST(FontCache, SizeBelowOneIsRefused) {
    HeadlessBackend backend({8, 8});
    EXPECT_THROW(backend.MeasureText(FontCache::kRegularFont, 0, "x"), std::invalid_argument);
    EXPECT_THROW(backend.DrawText({.text = "x", .size = -3}), std::invalid_argument);
}

TEST(FontCache, RasterisesWhiteGlyphsOnTransparent) {
    HeadlessBackend backend({8, 8});
    const auto image = backend.fonts().Rasterize(FontCache::kRegularFont, 24, "Go");
    EXPECT_EQ(image.width(), static_cast<int>(backend.MeasureText(FontCache::kRegularFont, 24, "Go").x));
    EXPECT_EQ(image.height(), backend.fonts().LineHeight(FontCache::kRegularFont, 24));
    bool opaque = false;
    bool clear = false;
    for (std::size_t i = 0; i < image.pixels().size(); i += 4) {
        EXPECT_EQ(image.pixels()[i], 255);
        EXPECT_EQ(image.pixels()[i + 1], 255);
        EXPECT_EQ(image.pixels()[i + 2], 255);
        opaque = opaque || image.pixels()[i + 3] == 255;
        clear = clear || image.pixels()[i + 3] == 0;
    }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(clear);
    EXPECT_THROW(backend.fonts().Rasterize(FontCache::kRegularFont, 24, ""), std::invalid_argument);
}

TEST(FontCache, RepeatedTextIsRasterisedOnceWhateverItsColour) {
    HeadlessBackend backend({200, 60});
    for (int frame = 0; frame < 5; ++frame) {
        backend.BeginFrame(Color::black());
        backend.DrawText({.text = "02:35", .position = {0, 0}, .color = Color(1, 1, 1, frame / 5.0f)});
        backend.DrawText({.text = "02:35", .position = {0, 30}, .scale = 1.0f + frame * 0.1f});
        backend.EndFrame();
    }
    EXPECT_EQ(backend.fonts().rasterizedCount(), 1u);
    backend.DrawText({.text = "02:35", .size = 20});
    backend.DrawText({.text = "02:35", .font = std::string(FontCache::kBoldFont)});
    EXPECT_EQ(backend.fonts().rasterizedCount(), 3u);
    EXPECT_EQ(backend.fonts().cachedTextCount(), 3u);
}

TEST(FontCache, LeastRecentlyDrawnTextLeavesFirst) {
    HeadlessBackend backend({200, 60});
    backend.fonts().SetTextCapacity(2);
    const auto draw = [&](const char* text) { backend.DrawText({.text = text}); };
    draw("A");
    draw("B");
    draw("C");  // A leaves
    EXPECT_EQ(backend.fonts().cachedTextCount(), 2u);
    draw("B");
    EXPECT_EQ(backend.fonts().rasterizedCount(), 3u);
    draw("A");  // C leaves, B stays as it was used after C
    draw("B");
    EXPECT_EQ(backend.fonts().rasterizedCount(), 4u);
    draw("C");
    EXPECT_EQ(backend.fonts().rasterizedCount(), 5u);

    backend.fonts().SetTextCapacity(0);
    EXPECT_EQ(backend.fonts().textCapacity(), 1u);
    EXPECT_EQ(backend.fonts().cachedTextCount(), 1u);
}

TEST(FontCache, SeveralBackendsKeepTheirFontsOpen) {
    auto first = std::make_unique<HeadlessBackend>(engine::PixelSize{64, 32});
    HeadlessBackend second({64, 32});
    first->DrawText({.text = "1"});
    first.reset();
    second.BeginFrame(Color::black());
    second.DrawText({.text = "1", .position = {4, 0}});
    EXPECT_GT(second.MeasureText(FontCache::kRegularFont, 32, "1").x, 0.0f);
}

}  // namespace
