// TrueType fonts by name and size, a fallback font for scripts they lack, and an LRU of rasterised
// text lines as textures of one backend.
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Finds and opens fonts, picks for each line the font that can draw it, and turns lines into
// textures. LineTexture looks among the finished textures first; on a miss Rasterize asks LineFace
// for the font, which takes the choice from FontForLine and opens it at a fitting size. Measuring
// goes through LineFace as well, so it sees the same font as drawing. Fonts holds the open fonts
// and remembered choices, TextLru the textures; both fill on demand, and SetFolders empties them.
struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Decisions of FontForLine kept before the cache starts afresh: far more lines than a screen shows.
constexpr std::size_t kLineFontCapacity = 4096;

// The separator is not allowed in a font name, so name and size cannot run together: "A1" at size
// 2 and "A" at size 12 get different keys.
std::string SizedKey(std::string_view font, int size) { return std::string(font) + '\x1f' + std::to_string(size); }

bool HasFontExtension(std::string_view font) {
    return font.ends_with(".ttf") || font.ends_with(".otf") || font.ends_with(".ttc");
}

std::string PackageHint(std::string_view font) {
    if (font.starts_with("NotoSansCJK") || font.starts_with("NotoSerifCJK"))
        return "the Noto CJK fonts come with the package fonts-noto-cjk";
    return "the DejaVu fonts come with the package fonts-dejavu-core";
}

// Accepts a bare file name only. A slash is refused because it would let a name point outside the
// folder it is joined to.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == ' ';
    });
}

}  // namespace

struct FontCache::Fonts {
    Fonts() {
        // Counted by SDL_ttf, so several caches can live at once.
        if (TTF_Init() != 0) throw std::runtime_error(std::string("[FontCache] TTF_Init failed: ") + TTF_GetError());
    }
    ~Fonts() {
        // The fonts have to be closed before TTF_Quit; left to the map's own destructor, they
        // would be closed after it.
        open.clear();
        TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Opens a font once per name and size. The map owns it, so the pointer holds until SetFolders
    // or the end of the cache.
    TTF_Font* Open(const FontCache& cache, std::string_view font, int size) {
        if (size < 1) throw std::invalid_argument("[FontCache] Font size must be at least 1, got " + std::to_string(size));
        const std::string key = SizedKey(font, size);
        if (const auto found = open.find(key); found != open.end()) return found->second.get();
        const auto file = cache.FindFont(font);
        TTF_Font* opened = TTF_OpenFont(file.string().c_str(), size);
        if (!opened) throw std::runtime_error("[FontCache] Cannot open " + file.string() + ": " + TTF_GetError());
        open.emplace(key, opened);
        return opened;
    }

    std::map<std::string, std::unique_ptr<TTF_Font, FontCloser>, std::less<>> open;
    // Per font name: whether it has a glyph for a code point, whatever the size.
    std::map<std::string, std::unordered_map<char32_t, bool>, std::less<>> coverage;
    // Per fallback font name: whether it could be found.
    std::map<std::string, bool, std::less<>> installed;
    // Font, size and line -> the font that draws the line.
    std::unordered_map<std::string, std::string> lineFont;
    // Primary font and size -> the size its fallback opens at.
    std::map<std::string, int, std::less<>> fallbackSize;
};

struct FontCache::TextLru {
    using Entry = std::pair<std::string, std::shared_ptr<TextureHandle>>;
    std::list<Entry> recent;  // most recently used first
    // List iterators stay valid while other entries come, go or move, so reordering the list needs
    // no change here.
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
};

FontCache::FontCache(RenderBackend& backend, std::size_t textCapacity)
    : backend_(backend),
      textCapacity_(std::max<std::size_t>(textCapacity, 1)),
      fonts_(std::make_unique<Fonts>()),
      text_(std::make_unique<TextLru>()) {}

// Defined here because unique_ptr needs the complete Fonts and TextLru to delete them.
FontCache::~FontCache() = default;

// All that is remembered may depend on files found in the old folders, so all of it goes. Font
// pointers obtained earlier are closed by this, while textures that callers still hold live on
// through their shared_ptr.
void FontCache::SetFolders(std::vector<std::filesystem::path> folders) {
    folders_ = std::move(folders);
    fonts_->open.clear();
    fonts_->coverage.clear();
    fonts_->installed.clear();
    fonts_->lineFont.clear();
    fonts_->fallbackSize.clear();
    text_->recent.clear();
    text_->index.clear();
}

// Gives at least one line: "" yields one empty line, and "a\n" yields "a" and an empty one. The
// views point into the text, which must outlive them.
std::vector<std::string_view> FontCache::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::filesystem::path> FontCache::SearchFolders() const {
    auto folders = folders_;
    const auto standard = StandardFolders();
    // The folders set by the caller come first, so a font there wins over a system font of the
    // same name.
    folders.insert(folders.end(), standard.begin(), standard.end());
    return folders;
}

std::vector<std::filesystem::path> FontCache::StandardFolders() {
    std::vector<std::filesystem::path> folders{
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",      "/usr/share/fonts/dejavu",
        "/usr/share/fonts/opentype/noto",   "/usr/share/fonts/noto-cjk", "/usr/share/fonts/truetype",
        "/usr/share/fonts",                 "/usr/local/share/fonts",
    };
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    return folders;
}

// A malformed name throws invalid_argument and a missing font runtime_error. FontForLine relies on
// the difference, as it catches only the second.
std::filesystem::path FontCache::FindFont(std::string_view font) const {
    if (!IsPlainFileName(font) || font.find("..") != std::string_view::npos) {
        throw std::invalid_argument("[FontCache] Not a font name: \"" + std::string(font) + "\"");
    }
    const std::string file = HasFontExtension(font) ? std::string(font) : std::string(font) + ".ttf";
    std::string looked;
    for (const auto& folder : SearchFolders()) {
        // With an error code, a folder that is missing or cannot be read just counts as not having
        // the font, and the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / file, error)) return folder / file;
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    throw std::runtime_error("[FontCache] Font \"" + file + "\" not found in: " + looked + " (" + PackageHint(font) +
                             ")");
}

std::string_view FontCache::FallbackFor(std::string_view font) {
    return font.find("Bold") != std::string_view::npos ? kBoldFallbackFont : kRegularFallbackFont;
}

// Opens the font only for a code point it has not met before. It stops at the first missing glyph,
// so the points after that are neither looked up nor remembered; an empty line counts as covered.
bool FontCache::Covers(std::string_view font, int size, const std::u32string& points) {
    auto known = fonts_->coverage.find(font);
    if (known == fonts_->coverage.end()) known = fonts_->coverage.try_emplace(std::string(font)).first;
    TTF_Font* opened = nullptr;
    for (const char32_t point : points) {
        if (point == U'\n') continue;
        auto found = known->second.find(point);
        if (found == known->second.end()) {
            if (!opened) opened = fonts_->Open(*this, font, size);
            found = known->second.emplace(point, TTF_GlyphIsProvided32(opened, point) != 0).first;
        }
        if (!found->second) return false;
    }
    return true;
}

// Picks one font for the whole line, never a mix. The fallback is taken only when the requested
// font lacks a glyph and the fallback has them all; if neither covers the line, it stays with the
// requested font.
std::string FontCache::FontForLine(std::string_view font, int size, std::string_view line) {
    std::string key = SizedKey(font, size) + '\x1f' + std::string(line);
    if (const auto found = fonts_->lineFont.find(key); found != fonts_->lineFont.end()) return found->second;

    const std::u32string points = DecodeUtf8(line);
    std::string chosen(font);
    const std::string_view fallback = FallbackFor(font);
    if (!Covers(font, size, points) && fallback != font) {
        // The outcome of the search is kept, so a missing fallback is searched for and logged
        // once, not for each line that needs it.
        auto installed = fonts_->installed.find(fallback);
        if (installed == fonts_->installed.end()) {
            bool found = true;
            try {
                FindFont(fallback);
            } catch (const std::runtime_error& error) {
                // Text in the scripts it covers shows as boxes, but the game goes on.
                Log::Error(error.what());
                found = false;
            }
            installed = fonts_->installed.emplace(std::string(fallback), found).first;
        }
        if (installed->second && Covers(fallback, size, points)) chosen = fallback;
    }
    // Dropping every choice loses nothing but time, since each can be worked out again from the
    // line.
    if (fonts_->lineFont.size() >= kLineFontCapacity) fonts_->lineFont.clear();
    fonts_->lineFont.emplace(std::move(key), chosen);
    return chosen;
}

TTF_Font* FontCache::LineFace(std::string_view font, int size, std::string_view line) {
    const std::string chosen = FontForLine(font, size, line);
    if (chosen == font) return fonts_->Open(*this, font, size);
    // Noto CJK's line is a good deal taller than DejaVu's: opened so that its line is no taller,
    // labels laid out for the font keep their boxes, and ideographs sit level with capitals.
    const std::string key = SizedKey(font, size);
    // The key can leave out the fallback's name, because FallbackFor derives it from the font's
    // name alone.
    auto fitted = fonts_->fallbackSize.find(key);
    if (fitted == fonts_->fallbackSize.end()) {
        const int primary = TTF_FontHeight(fonts_->Open(*this, font, size));
        const int full = TTF_FontHeight(fonts_->Open(*this, chosen, size));
        // With size 30, a primary height of 36 and a fallback height of 45, this gives 30 * 36 /
        // 45 = 24. Heights do not follow the size exactly, so the loop below steps down until the
        // line fits or the size reaches 1.
        int scaled = std::max(1, full > primary ? size * primary / full : size);
        while (scaled > 1 && TTF_FontHeight(fonts_->Open(*this, chosen, scaled)) > primary) --scaled;
        fitted = fonts_->fallbackSize.emplace(key, scaled).first;
    }
    return fonts_->Open(*this, chosen, fitted->second);
}

// Asks the font that would draw each line, so a code point supplied by the fallback is not
// reported. A missing one is listed each time it occurs.
std::u32string FontCache::MissingGlyphs(std::string_view font, int size, std::string_view text) {
    std::u32string missing;
    for (const auto line : SplitLines(text)) {
        TTF_Font* opened = LineFace(font, size, line);
        for (const char32_t point : DecodeUtf8(line))
            if (!TTF_GlyphIsProvided32(opened, point)) missing.push_back(point);
    }
    return missing;
}

Vector2 FontCache::Measure(std::string_view font, int size, std::string_view text) {
    int widest = 0;
    for (const auto line : SplitLines(text)) {
        // An empty line adds no width but still counts towards the height below.
        if (line.empty()) continue;
        TTF_Font* opened = LineFace(font, size, line);
        int width = 0;
        if (TTF_SizeUTF8(opened, std::string(line).c_str(), &width, nullptr) != 0) {
            throw std::runtime_error(std::string("[FontCache] Cannot measure text: ") + TTF_GetError());
        }
        widest = std::max(widest, width);
    }
    const auto lines = static_cast<int>(SplitLines(text).size());
    // Three lines with a skip of 20 and a height of 22 are 2 * 20 + 22 = 62 high: the last line
    // adds its height, not another skip.
    return {static_cast<float>(widest),
            static_cast<float>((lines - 1) * LineSkip(font, size, text) + LineHeight(font, size, text))};
}

// Takes the largest skip of the lines' fonts, so text that mixes the font and its fallback gets
// one even spacing.
int FontCache::LineSkip(std::string_view font, int size, std::string_view text) {
    int skip = 0;
    for (const auto line : SplitLines(text))
        skip = std::max(skip, TTF_FontLineSkip(LineFace(font, size, line)));
    return skip;
}

int FontCache::LineHeight(std::string_view font, int size, std::string_view text) {
    int height = 0;
    for (const auto line : SplitLines(text))
        height = std::max(height, TTF_FontHeight(LineFace(font, size, line)));
    return height;
}

Texture FontCache::Rasterize(std::string_view font, int size, std::string_view line) {
    if (line.empty()) throw std::invalid_argument("[FontCache] An empty line has nothing to rasterise");
    TTF_Font* opened = LineFace(font, size, line);
    const std::string text(line);
    // Held by a unique_ptr so that the surface is freed on the throwing paths too.
    const std::unique_ptr<SDL_Surface, SurfaceFreer> rendered(
        TTF_RenderUTF8_Blended(opened, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) throw std::runtime_error(std::string("[FontCache] Cannot rasterise text: ") + TTF_GetError());
    // RGBA32 fixes the byte order as R, G, B, A on every machine, four bytes to a pixel, which the
    // copy below counts on.
    const std::unique_ptr<SDL_Surface, SurfaceFreer> rgba(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("[FontCache] Cannot convert text: ") + SDL_GetError());

    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, making pitch larger than the row's pixels, so a single copy of the
        // whole block could carry padding into the texture.
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    return Texture(rgba->w, rgba->h, std::move(pixels));
}

std::shared_ptr<TextureHandle> FontCache::LineTexture(std::string_view font, int size, std::string_view line) {
    std::string key = SizedKey(font, size) + '\x1f' + std::string(line);
    auto& lru = *text_;
    if (const auto found = lru.index.find(key); found != lru.index.end()) {
        // splice relinks the node without copying it, so the iterator kept in the index stays
        // right.
        lru.recent.splice(lru.recent.begin(), lru.recent, found->second);
        return found->second->second;
    }
    // Nothing is stored until this has succeeded, so a line that fails to rasterise leaves the
    // cache as it was.
    auto texture = backend_.CreateTexture(Rasterize(font, size, line));
    ++rasterizedCount_;
    lru.recent.emplace_front(key, texture);
    // The list got its own copy of the key above, so it can be moved here; TrimText needs that
    // copy to find the index entry.
    lru.index.emplace(std::move(key), lru.recent.begin());
    TrimText();
    return texture;
}

void FontCache::SetTextCapacity(std::size_t capacity) {
    // At least 1, or TrimText would throw out the line that LineTexture has just added.
    textCapacity_ = std::max<std::size_t>(capacity, 1);
    TrimText();
}

void FontCache::TrimText() {
    auto& lru = *text_;
    while (lru.recent.size() > textCapacity_) {
        // The index entry goes first because its key is read from the list node that pop_back
        // destroys. A caller's own handle outlives both.
        lru.index.erase(lru.recent.back().first);
        lru.recent.pop_back();
    }
}

std::size_t FontCache::cachedTextCount() const { return text_->recent.size(); }

}  // namespace engine
