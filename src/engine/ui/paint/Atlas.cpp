#include "engine/ui/paint/Atlas.h"

namespace engine {
namespace {

constexpr int PageSize = 2048;
constexpr int Gutter = 4;  // Repeated edge pixels around each picture, so that neighbours stay out of its mipmaps.
constexpr int Grid = 8;

/// Packs cells into pages, side by side on shelves of about their own height.
class Pages {
public:
    struct Place {
        std::shared_ptr<Texture> page;
        Int2 corner;
    };

    Place Reserve(Int2 cell) {
        if (cell.x > PageSize || cell.y > PageSize) return {std::make_shared<Texture>(cell), {}};

        auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
            return s.height >= cell.y && s.height <= cell.y * 3 / 2 && s.free.x + cell.x <= PageSize;
        });
        if (shelf == _shelves.end()) shelf = AddShelf(cell.y);
        shelf->free.x += cell.x;
        return {_page, shelf->free - Int2(cell.x, 0)};
    }

private:
    struct Shelf {
        Int2 free;
        int height;
    };

    std::vector<Shelf>::iterator AddShelf(int height) {
        int bottom = _shelves.empty() ? 0 : _shelves.back().free.y + _shelves.back().height;
        if (!_page || bottom + height > PageSize) {
            _page = std::make_shared<Texture>(Int2(PageSize));
            _shelves.clear();
            bottom = 0;
        }
        return _shelves.insert(_shelves.end(), {{0, bottom}, height});
    }

    std::shared_ptr<Texture> _page;  ///< The one being filled; sprites keep the full ones alive.
    std::vector<Shelf> _shelves;
};

}  // namespace

Sprite AddToAtlas(Int2 size, std::span<const Color> pixels) {
    static Pages pages;
    const Int2 cell = (size + 2 * Gutter + Grid - 1) / Grid * Grid;
    const auto [page, corner] = pages.Reserve(cell);

    std::vector<Color> row(cell.x);
    for (int y = 0; y < cell.y; ++y) {
        const Color* from = &pixels[std::clamp(y - Gutter, 0, size.y - 1) * size.x];
        for (int x = 0; x < cell.x; ++x) row[x] = from[std::clamp(x - Gutter, 0, size.x - 1)];
        page->SetRow(corner + Int2(0, y), row);
    }
    const Vec2 min = corner + Gutter, pageSize = page->Size();
    return {page, {min / pageSize, (min + Vec2(size)) / pageSize}};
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
