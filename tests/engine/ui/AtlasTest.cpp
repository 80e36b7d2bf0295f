#include <gtest/gtest.h>

#include <set>

#include "engine/ui/paint/Atlas.h"

using namespace engine;

namespace {

// Glyphs, emoji and panels come in many sizes; packed badly they fill twice the pages, and every page is 16 MB.
TEST(AtlasTest, PicturesOfManySizesShareFewPagesAndNeverOverlap) {
    constexpr int PagePixels = 2048 * 2048;
    std::vector<Sprite> sprites;
    std::set<const Texture*> pages;
    int pixels = 0;
    // Few of any one height, as a screen's glyphs, icons and panels come.
    for (int i = 0; pixels < 3 * PagePixels; ++i) {
        const Int2 size(40 + (i * 29) % 120, 24 + (i * 97) % 420);
        sprites.push_back(AddToAtlas(size, std::vector<Color>(size_t(size.x * size.y), Color(1, 0, 0, 1))));
        pages.insert(sprites.back().texture.get());
        pixels += (size.x + 8) * (size.y + 8);
    }
    // Three pages of pictures, one that was partly filled already, and a little to spare.
    EXPECT_LE(pages.size(), 5u);

    for (size_t a = 0; a < sprites.size(); ++a) {
        for (size_t b = a + 1; b < sprites.size(); ++b) {
            if (sprites[a].texture != sprites[b].texture) continue;
            const Rect &p = sprites[a].uv, &q = sprites[b].uv;
            const bool apart = p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y || q.max.y <= p.min.y;
            ASSERT_TRUE(apart) << a << " and " << b;
        }
    }
}

}  // namespace
