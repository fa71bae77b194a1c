// Scanline coverage with non-zero winding, and the mask filters.
#include "tools/artgen/Mask.h"

#include <algorithm>
#include <cmath>

namespace game::artgen {

namespace {

// Sample lines sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of a pixel row, each worth a fifth of the
// coverage. Near-horizontal edges therefore shade in steps of 0.2, and a higher count costs time
// in proportion.
constexpr int kSampleRows = 5;

// A point where an edge meets the sample line: x counts from the mask's left column, and winding
// is 1 for an edge running down the picture, -1 for one running up.
struct Crossing {
    float x;
    int winding;
};

// Adds the exact overlap of x0..x1 with each pixel. From 1.25 to 3.5 at weight 0.2, pixel 1 gains
// 0.15, pixel 2 gains 0.2 and pixel 3 gains 0.1. Parts outside the row are clamped away, and an
// empty or reversed span adds nothing.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
    const int width = static_cast<int>(row.size());
    x0 = std::clamp(x0, 0.0f, static_cast<float>(width));
    x1 = std::clamp(x1, 0.0f, static_cast<float>(width));
    if (x1 <= x0) return;
    const int first = static_cast<int>(x0);
    // A span clamped to the right border has x1 equal to width, one past the last pixel, so the
    // index is held back and the last pixel then gets its full share.
    const int last = std::min(static_cast<int>(x1), width - 1);
    if (first == last) {
        row[first] += (x1 - x0) * weight;
        return;
    }
    row[first] += (static_cast<float>(first + 1) - x0) * weight;
    for (int x = first + 1; x < last; ++x) row[x] += weight;
    row[last] += (x1 - static_cast<float>(last)) * weight;
}

// Blurs along one axis with a running sum, so the cost per pixel does not grow with the radius.
// The divisor stays 2 * radius + 1 even where the window hangs over the border, which makes
// everything outside count as empty.
void BoxBlur(std::vector<float>& data, int width, int height, int radius, bool horizontal) {
    std::vector<float> line;
    const int count = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    for (int l = 0; l < lines; ++l) {
        line.assign(static_cast<std::size_t>(count), 0.0f);
        const auto index = [&](int i) {
            return horizontal ? static_cast<std::size_t>(l) * width + i : static_cast<std::size_t>(i) * width + l;
        };
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < count) sum += data[index(i)];
        for (int i = 0; i < count; ++i) {
            line[i] = sum / static_cast<float>(2 * radius + 1);
            const int out = i - radius;
            const int in = i + radius + 1;
            // The value leaving the window must still be the unblurred one, which is why results
            // collect in `line` and are copied back only once the whole line is done.
            if (out >= 0) sum -= data[index(out)];
            if (in < count) sum += data[index(in)];
        }
        for (int i = 0; i < count; ++i) data[index(i)] = line[i];
    }
}

}  // namespace

Mask Mask::FromShape(const Shape& shape, int width, int height) {
    struct Edge {
        Vector2 a;
        Vector2 b;
        int winding;
    };
    std::vector<Edge> edges;
    // The bounds start inside out, so a shape without points leaves x1 <= x0 and returns early
    // with a single empty pixel.
    float left = static_cast<float>(width), right = 0.0f, top = static_cast<float>(height), bottom = 0.0f;
    for (const auto& c : shape.contours()) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Vector2 a = c[i];
            const Vector2 b = c[(i + 1) % c.size()];
            left = std::min(left, a.x);
            right = std::max(right, a.x);
            top = std::min(top, a.y);
            bottom = std::max(bottom, a.y);
            // A horizontal edge would divide by zero when its crossing is worked out, and its
            // neighbours already mark where the span begins and ends. Its points have been counted
            // in the bounds by now.
            if (a.y == b.y) continue;
            // Edges are stored top end first, and the winding remembers which way the contour ran.
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
        }
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)) + 1);
    Mask mask(std::max(1, x1 - x0), std::max(1, y1 - y0));
    mask.SetOrigin(x0, y0);
    if (x1 <= x0 || y1 <= y0) return mask;

    // Sorting by top end lets `next` move through the list just once for the whole picture.
    // `active` points into `edges`, so the vector must not change from here on.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.a.y < r.a.y; });
    std::vector<const Edge*> active;
    std::size_t next = 0;
    std::vector<float> row(static_cast<std::size_t>(mask.width_));
    std::vector<Crossing> crossings;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < kSampleRows; ++s) {
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSampleRows;
            while (next < edges.size() && edges[next].a.y <= sy) active.push_back(&edges[next++]);
            // An edge counts from its top end up to, but not including, its bottom end. Where two
            // edges of a contour join on a sample line, the point is thus not counted twice.
            std::erase_if(active, [sy](const Edge* e) { return e->b.y <= sy; });
            crossings.clear();
            for (const Edge* e : active) {
                if (e->a.y > sy) continue;
                const float t = (sy - e->a.y) / (e->b.y - e->a.y);
                crossings.push_back({e->a.x + (e->b.x - e->a.x) * t - static_cast<float>(x0), e->winding});
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            float spanStart = 0.0f;
            // A span opens when the winding leaves zero and closes when it returns. Two
            // overlapping contours in the same direction give 1, 2, 1, 0 and so one span, while an
            // inner contour running the other way gives 1, 0, 1, 0 and leaves a hole.
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) AddSpan(row, spanStart, c.x, 1.0f / kSampleRows);
            }
        }
        for (int x = 0; x < mask.width_; ++x) mask.at(x, y - y0) = std::min(row[x], 1.0f);
    }
    return mask;
}

// The origin moves back by the same amount as the pixels move in, so the coverage keeps its place
// on the picture. The origin may become negative.
Mask Mask::Padded(int pad) const {
    Mask out(width_ + 2 * pad, height_ + 2 * pad);
    out.SetOrigin(originX_ - pad, originY_ - pad);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.at(x + pad, y + pad) = at(x, y);
    return out;
}

// Each pixel takes the strongest source coverage under the brush. At radius 2.5, offsets up to
// distance 2 count fully, distance 2.24 counts about 0.76 and distance 3 nothing. Reading from
// `source` and writing to `out` keeps grown pixels from growing again. The work rises with the
// square of the radius.
Mask Mask::Dilated(float radius) const {
    const int r = static_cast<int>(std::ceil(radius));
    const Mask source = Padded(r + 1);
    Mask out = source;
    for (int y = 0; y < source.height_; ++y) {
        for (int x = 0; x < source.width_; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= source.height_) continue;
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= source.width_) continue;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // The brush's own edge is soft over one pixel, so outlines stay smooth.
                    const float brush = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, source.at(sx, sy) * brush);
                }
            }
            out.at(x, y) = best;
        }
    }
    return out;
}

Mask Mask::Blurred(int radius) const {
    // Each pass spreads coverage by `radius` pixels, so three passes need three times that margin
    // to avoid a cut edge: radius 6 adds 18 pixels on every side.
    Mask out = Padded(radius * 3);
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlur(out.cover_, out.width_, out.height_, radius, true);
        BoxBlur(out.cover_, out.width_, out.height_, radius, false);
    }
    return out;
}

}  // namespace game::artgen
