/*
 * Builds the pieces of a footbridge in two styles, plus the rubble it leaves. The three public
 * functions pick by style and share one rule: a value other than Timber gets the stone parts. Deck
 * pieces are centred on their origin, while towers and rubble are built up from the road at y = 0.
 * Nothing is kept between calls.
 */
#include "content/models/obstacles/Bridge.h"

#include "content/kit/Palette.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Oak = Color::Hex(0xA8552A), Plank = Color::Hex(0xF0B768);
constexpr Color Sandstone = Color::Hex(0xF6E3BC), Slate = Color::Hex(0x5B6FE6);
constexpr float Depth = 0.62f;

/// On both faces, since a fallen piece may show either. It tells that the piece pays.
Shape CoinStuds(float y) {
    const Shape coin = Cylinder(0.15f, 0.05f, 0, 10).Turn(90, 0, 0).Paint(palette::Gold) +
                       Star(0.1f, 0.1f).Paint(Color::Hex(0xE8940F));
    // Half the depth puts the coin at the front face and 0.03 stands it proud; Around(2) then
    // repeats it half a turn away, on the back.
    return coin.Glowing(0.45f).Move(0, y, -Depth / 2 - 0.03f).Around(2);
}

Shape TimberPiece() {
    // Each plank is 0.025 short of half the piece, so a 0.025 gap shows between the two planks and
    // also between neighbouring pieces.
    const Shape plank = Box({BridgePieceWidth / 2 - 0.025f, 0.09f, Depth - 0.1f}).Move(BridgePieceWidth / 4, -0.03f, 0);
    const Shape side{Box({BridgePieceWidth, 0.26f, 0.09f}, 0.03f).Move(0, -0.1f, 0).Paint(Oak),
                     Box({0.07f, 0.24f, 0.06f}).Move(0.17f, 0.13f, 0).Pair().Paint(Oak),
                     Box({BridgePieceWidth, 0.07f, 0.09f}).Move(0, 0.26f, 0).Paint(Oak.Lighter(0.15f))};
    return {plank.Pair().Paint(Plank), side.Move(0, 0, 0.04f - Depth / 2).Around(2), CoinStuds(-0.07f)};
}

Shape StonePiece() {
    const Shape block = Box({BridgePieceWidth, 0.42f, Depth}, 0.05f).Gradient(Sandstone.Darker(0.18f), Sandstone);
    // The merlon is 0.3 wide on a 0.56 piece, which leaves gaps of 0.26 when pieces stand side by
    // side.
    const Shape merlon = Box({0.3f, 0.15f, 0.13f}).Move(0, 0.28f, 0.08f - Depth / 2).Paint(Slate);
    return {block, merlon.Around(2), CoinStuds(0)};
}

Shape Pennant() {
    return Rod({}, {0, 0.5f, 0}, 0.02f, 4) +
           Extrude({{0, 0.26f}, {-0.36f, 0.38f}, {0, 0.5f}}, 0.02f).Paint(palette::Gold).Glowing(0.3f);
}

Shape TimberTower() {
    constexpr float Height = BridgeTowerHeight + 0.55f;
    const Shape post = Cylinder(0.13f, Height, 0, 8).Move(0, Height / 2, 0).Paint(Oak) +
                       Sphere(0.17f, 8).Move(0, Height + 0.06f, 0).Paint(palette::Gold);
    // The pennant's foot at Height + 0.15 is hidden in the front post's gold ball, which reaches
    // Height + 0.23.
    return {post.Move(0, 0, 0.26f).Around(2), Box({0.32f, 0.36f, 0.86f}, 0.06f).Move(0, 0.18f, 0).Paint(Sandstone),
            Box({0.26f, 0.14f, 0.8f}).Move(0, 1.1f, 0).Row(2, {0, 0.85f, 0}).Paint(Plank),
            Pennant().Move(0, Height + 0.15f, -0.26f)};
}

Shape StoneTower() {
    constexpr float Height = BridgeTowerHeight + 0.5f;
    return {Box({0.34f, Height, 0.7f}, 0.05f).Move(0, Height / 2, 0).Gradient(Sandstone.Darker(0.2f), Sandstone),
            Box({0.4f, 0.16f, 0.78f}).Move(0, 0.08f, 0).Row(3, {0, 0.9f, 0}).Paint(Sandstone.Darker(0.28f)),
            Cone(0.42f, 0.55f, 4).Scale(0.85f, 1, 1.45f).Move(0, Height, 0).Faceted().Paint(Slate),
            Pennant().Move(0, Height + 0.45f, 0)};
}

}  // namespace

Shape BridgePiece(BridgeStyle style) {
    return style == BridgeStyle::Timber ? TimberPiece() : StonePiece();
}

Shape BridgeTowers(BridgeStyle style) {
    return (style == BridgeStyle::Timber ? TimberTower() : StoneTower()).Move(BridgeTowerX, 0, 0).Pair();
}

Shape BridgeRubble(BridgeStyle style) {
    const bool isTimber = style == BridgeStyle::Timber;
    const Shape chip = isTimber ? Box({0.3f, 0.05f, 0.08f}).Paint(Plank) : Box(Vec3(0.13f)).Paint(Sandstone);
    // The fixed seed gives the same scatter on each call, for both styles. Adding or reordering
    // draws in the loop changes the layout.
    Generator scatter(3);
    Shape rubble;
    for (int i = 0; i < 14; ++i) {
        const Vec2 at = scatter.InCircle() * Vec2(1.9f, 1.2f);
        // The chip turns about its own centre before it moves out; turning afterwards would swing
        // it round the origin instead.
        rubble += chip.Turn(0, scatter.Range(0.0f, 180.0f), 0).Move(at.x, 0.04f, at.y);
    }
    return rubble;
}

}  // namespace models
