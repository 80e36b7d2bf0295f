#include "engine/ui/paint/Atlas.h"

#include <optional>
#include <vector>

#include "engine/jobs/Job.h"

namespace engine {
namespace {

constexpr int PageSize = 2048;
constexpr int Gutter = 4;  // Repeated edge pixels around each picture, so that neighbours stay out of its mipmaps.
constexpr int Grid = 8;

/// Packs cells into pages by their skyline: each cell goes where its top would be lowest, leftmost among equals.
/// Pictures of many heights leave little room unused this way, and each page costs its size in memory twice over.
class Pages {
public:
    struct Place {
        std::shared_ptr<Texture> page;
        Int2 corner;
    };

    Place Reserve(Int2 cell) {
        if (cell.x > PageSize || cell.y > PageSize) return {std::make_shared<Texture>(cell), {}};
        std::optional<Int2> corner = _page ? Lowest(cell) : std::nullopt;
        if (!corner) {
            _page = std::make_shared<Texture>(Int2(PageSize));
            _skyline = {{0, 0, PageSize}};
            corner = Lowest(cell);
        }
        Raise(*corner, cell);
        return {_page, *corner};
    }

private:
    /// A stretch of the page's top edge of filled cells, from x rightwards.
    struct Span {
        int x, y, width;
    };

    /// Where the cell's bottom left corner would go, or none when the page is full.
    std::optional<Int2> Lowest(Int2 cell) const {
        std::optional<Int2> best;
        for (size_t first = 0; first < _skyline.size(); ++first) {
            const int x = _skyline[first].x;
            if (x + cell.x > PageSize) break;
            int y = 0;
            for (size_t i = first; i < _skyline.size() && _skyline[i].x < x + cell.x; ++i)
                y = std::max(y, _skyline[i].y);
            if (y + cell.y <= PageSize && (!best || y < best->y)) best = Int2(x, y);
        }
        return best;
    }

    /// Lifts the skyline over the cell placed at corner.
    void Raise(Int2 corner, Int2 cell) {
        const int left = corner.x, right = corner.x + cell.x;
        std::vector<Span> raised;
        // Neighbours at one height become one span, which keeps the search short.
        const auto add = [&raised](Span span) {
            if (!raised.empty() && raised.back().y == span.y) {
                raised.back().width += span.width;
            } else {
                raised.push_back(span);
            }
        };
        for (const Span& span : _skyline) {
            const int end = span.x + span.width;
            if (end <= left || span.x >= right) {
                add(span);
                continue;
            }
            if (span.x < left) add({span.x, span.y, left - span.x});
            if (span.x <= left) add({left, corner.y + cell.y, cell.x});
            if (end > right) add({right, span.y, end - right});
        }
        _skyline = std::move(raised);
    }

    std::shared_ptr<Texture> _page;  ///< The one being filled; sprites keep the full ones alive.
    std::vector<Span> _skyline;      ///< Of the page being filled, left to right.
};

Pages& ThePages() {
    static Pages pages;
    return pages;
}

Int2 CellOf(Int2 size) {
    return (size + 2 * Gutter + Grid - 1) / Grid * Grid;
}

Sprite SpriteAt(const Pages::Place& place, Int2 size) {
    const Vec2 min = place.corner + Gutter, pageSize = place.page->Size();
    return {place.page, {min / pageSize, (min + Vec2(size)) / pageSize}};
}

void CopyInto(const Pages::Place& place, Int2 size, std::span<const uint32_t> pixels) {
    std::vector<uint32_t> row(CellOf(size).x);
    for (int y = 0; y < CellOf(size).y; ++y) {
        const uint32_t* from = &pixels[std::clamp(y - Gutter, 0, size.y - 1) * size.x];
        for (int x = 0; x < int(row.size()); ++x) row[x] = from[std::clamp(x - Gutter, 0, size.x - 1)];
        place.page->SetRow(place.corner + Int2(0, y), row);
    }
}

/// A picture whose place is taken while a worker draws it.
struct Drawn {
    Pages::Place place;
    Int2 size;
    std::shared_ptr<std::vector<uint32_t>> pixels;  ///< The worker's own, until it is through.
    Job job;
    std::function<void(std::span<const uint32_t>)> then;
};

std::vector<Drawn>& BeingDrawn() {
    static std::vector<Drawn> drawn;
    return drawn;
}

}  // namespace

Sprite AddToAtlas(Int2 size, std::span<const uint32_t> pixels) {
    const Pages::Place place = ThePages().Reserve(CellOf(size));
    CopyInto(place, size, pixels);
    return SpriteAt(place, size);
}

Sprite AddToAtlasLater(Int2 size, std::function<std::vector<uint32_t>()> draw,
                       std::function<void(std::span<const uint32_t> packed)> drawn) {
    Drawn& picture = BeingDrawn().emplace_back(
        Drawn{ThePages().Reserve(CellOf(size)), size, std::make_shared<std::vector<uint32_t>>(), {}, std::move(drawn)});
    picture.job = Job::Start([pixels = picture.pixels, draw = std::move(draw)] { *pixels = draw(); });
    picture.place.page->SettleBeforeReading(SettleAtlas);
    return SpriteAt(picture.place, size);
}

void SettleAtlas() {
    for (const Drawn& picture : std::exchange(BeingDrawn(), {})) {
        picture.job.Complete();
        CopyInto(picture.place, picture.size, *picture.pixels);
        if (picture.then) picture.then(*picture.pixels);
    }
}

std::vector<uint32_t> Packed(std::span<const Color> pixels) {
    std::vector<uint32_t> packed(pixels.size());
    std::ranges::transform(pixels, packed.begin(), &Color::Pack);
    return packed;
}

Sprite AddToAtlas(Int2 size, std::span<const Color> pixels) {
    return AddToAtlas(size, Packed(pixels));
}

const Sprite& WhiteSprite() {
    static const Sprite white = [] {
        Sprite sprite = AddToAtlas({8, 8}, std::array<Color, 64>{});
        sprite.uv = {sprite.uv.Center(), sprite.uv.Center()};
        return sprite;
    }();
    return white;
}

}  // namespace engine
