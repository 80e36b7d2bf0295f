/*
 * Draws the league shields and the podium medals from plain figures and keeps each finished sprite
 * for reuse. A shield grows with its league: wings from league 1, a gem in place of the star from
 * 3, a crown from 5. Parts are painted from back to front, so the order of the fills decides what
 * covers what.
 */
#include "content/screens/leaderboard/Badges.h"

#include "content/kit/Palette.h"
#include "engine/ui/Drawing.h"

using namespace engine;

namespace screens {
namespace {

constexpr int FirstWithGem = 3, FirstWithCrown = 5;

// The ink copy, grown by 3.5, must go first; the figure then covers all of it but the rim.
void FillRimmed(Drawing& drawing, const Figure& figure, Color top, Color bottom) {
    drawing.Fill(figure, {.color = palette::Ink, .grow = 3.5f}).Fill(figure, {top, bottom});
}

Figure Shield(float scale) {
    std::vector<Vec2> corners{{0, 36}, {29, 27}, {28, -6}, {18, -26}, {0, -40}, {-18, -26}, {-28, -6}, {-29, 27}};
    // The shift is added after scaling, so the full shield and the smaller one inside it share a
    // centre.
    for (Vec2& corner : corners) corner = corner * scale + Vec2(0, -6);
    return Figure::Polygon(std::move(corners), 4 * scale);
}

void AddWings(Drawing& drawing, int feathers, Color color) {
    // Counts down from the lowest feather, so that each higher one overlaps the one below.
    for (int feather = feathers - 1; feather >= 0; --feather) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 root(side * 22, 2 - 10.0f * feather), tip(side * (52 - 3.0f * feather), 24 - 17.0f * feather);
            FillRimmed(drawing, Figure::Stroke({root, tip}, 13), palette::White, color.Lighter(0.4f));
        }
    }
}

void AddCrown(Drawing& drawing, float height) {
    const Figure crown = Figure::Polygon(
        {{-17, 26}, {-22, height - 5}, {-9, height - 13}, {0, height}, {9, height - 13}, {22, height - 5}, {17, 26}},
        2);
    FillRimmed(drawing, crown, palette::Gold.Lighter(0.5f), palette::Action);
}

Sprite DrawBadge(int league, Color color) {
    Drawing drawing({128, 128});
    if (league > 0) AddWings(drawing, 2 + league / 3, color);
    // The peak rises by 4 per league: 50 at league 5 and 58 at league 7, or 61.5 with its rim,
    // within the 64 above the centre.
    if (league >= FirstWithCrown) AddCrown(drawing, 50 + 4.0f * (league - FirstWithCrown));
    FillRimmed(drawing, Shield(1), color.Lighter(0.55f), color.Darker(0.15f));
    drawing.Fill(Shield(0.76f), {color.Darker(0.3f), color});

    const Figure emblem = league < FirstWithGem ? Figure::Star({0, -4}, 5, 15, 7, 2.5f)
                                                : Figure::Polygon({{0, -21}, {-16, -1}, {-9, 9}, {9, 9}, {16, -1}}, 2);
    return drawing.Fill(emblem, {.color = color.Darker(0.55f), .grow = 2, .offset = {0, -1.5f}})
        .Fill(emblem, {palette::White, color.Lighter(0.6f)})
        .Fill(Figure::Stroke({{-27, 10}, {-27, 20}, {-14, 25}}, 3), {palette::White.WithAlpha(0.85f)})
        .Finish();
}

Sprite DrawMedal(Color metal) {
    Drawing drawing({72, 72});
    for (const float side : {-1.0f, 1.0f}) {
        const Figure tail =
            Figure::Polygon({{0, -8}, {side * 16, -2}, {side * 27, -25}, {side * 17, -23}, {side * 12, -31}}, 1);
        FillRimmed(drawing, tail, palette::Bad.Darker(0.2f), palette::Bad);
    }
    FillRimmed(drawing, Figure::Disc({0, 3}, 26), metal.Lighter(0.6f), metal.Darker(0.15f));
    return drawing.Fill(Figure::Disc({0, 3}, 20), {metal.Darker(0.1f), metal.Lighter(0.3f)}).Finish();
}

}  // namespace

Sprite LeagueBadge(int league, Color color) {
    static std::map<std::pair<int, uint32_t>, Sprite> badges;
    // A new key gets an empty sprite, which is the sign that it has yet to be drawn.
    Sprite& badge = badges[{league, color.Pack()}];
    if (!badge) badge = DrawBadge(league, color);
    return badge;
}

Sprite Medal(Color metal) {
    static std::map<uint32_t, Sprite> medals;
    Sprite& medal = medals[metal.Pack()];
    if (!medal) medal = DrawMedal(metal);
    return medal;
}

}  // namespace screens
