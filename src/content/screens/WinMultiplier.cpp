/*
 * Builds the win screen's panel where a swinging needle on a fan of zones goes with a rewarded
 * offer to multiply the run's earnings. AddWinMultiplier puts the dial on the left, the button and
 * two totals on the right, then hands the button the win state, the needle and both totals,
 * because the button's own class works with them during play. The coloured bands and their labels
 * both come from Sectors, which reads that class's zone table, so a changed zone moves both.
 */
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "engine/ui/Drawing.h"
#include "game/core/flow/WinState.h"
#include "game/core/motion/AutoRotate.h"
#include "game/services/rewards/MultiplyScoreRewardedButton.h"

using namespace engine;

namespace screens {
namespace {

using Multiplier = MultiplyScoreRewardedButton;

// The dial is a fan about the needle's pivot. Angles are degrees to the right of straight up.
constexpr float Sweep = 58, DialEnd = 64;
constexpr float InnerRadius = 62, OuterRadius = 122;
// The pivot is the picture's centre, so the size allows for a whole circle, 252 by 256, though the
// fan fills just the upper part. Labels and needle can then be placed from the dial's middle.
constexpr Vec2 DialSize{2 * OuterRadius + 8, 2 * OuterRadius + 12};
// Indexed by zone number, so it needs at least as many colours as `Multiplier::Zones` has entries.
constexpr Color ZoneColors[] = {palette::Good, palette::Gold, Color::Hex(0xFF7A3D)};

// Sine gives x and cosine y because 0 degrees is straight up: at radius 100, 0 degrees is (0, 100)
// and 90 degrees is (100, 0).
Vec2 OnDial(float degrees, float radius) {
    return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// Follows the outer arc forward and the inner arc back, 11 points each, so the 22 corners go round
// the outline without crossing.
Figure Band(float from, float to) {
    constexpr int Steps = 10;
    std::vector<Vec2> corners;
    for (int i = 0; i <= Steps; ++i) corners.push_back(OnDial(Lerp(from, to, float(i) / Steps), OuterRadius));
    for (int i = Steps; i >= 0; --i) corners.push_back(OnDial(Lerp(from, to, float(i) / Steps), InnerRadius));
    return Figure::Polygon(std::move(corners));
}

struct Sector {
    float from, to;
    int zone;
};

/// The middle zone, and each other one on both sides of it.
std::vector<Sector> Sectors() {
    std::vector<Sector> sectors{{-Multiplier::Zones[0].degrees, Multiplier::Zones[0].degrees, 0}};
    for (int zone = 1; zone < int(std::size(Multiplier::Zones)); ++zone) {
        // Each zone starts where the one before it ends, so the table must run from the middle
        // outwards. A zone reaching 90 degrees is cut to 64, where the dial ends.
        const float from = Multiplier::Zones[zone - 1].degrees, to = std::min(Multiplier::Zones[zone].degrees, DialEnd);
        sectors.insert(sectors.end(), {{from, to, zone}, {-to, -from, zone}});
    }
    return sectors;
}

Sprite DrawDial() {
    Drawing dial(DialSize);
    dial.Fill(Band(-DialEnd, DialEnd), {.color = palette::Ink, .grow = 4});
    for (const Sector& sector : Sectors()) {
        const Color color = ZoneColors[sector.zone];
        // Shrinking each band by 1 lets the ink beneath show as a thin line between neighbours.
        dial.Fill(Band(sector.from, sector.to),
                  {.color = color.Lighter(0.15f), .bottom = color.Darker(0.15f), .grow = -1});
    }
    return dial.Finish();
}

Sprite DrawNeedle() {
    const Figure blade = Figure::Polygon({{-7, 0}, {7, 0}, {0, InnerRadius + 18}}, 2), hub = Figure::Disc({}, 13);
    return Drawing({44, 2 * InnerRadius + 52})
        .Fill(blade, {.color = palette::Ink, .grow = 3})
        .Fill(hub, {.color = palette::Ink, .grow = 3})
        .Fill(blade, {.color = palette::White})
        .Fill(hub, {.color = palette::White, .bottom = palette::Pale})
        .Fill(Figure::Disc({}, 5), {.color = palette::Bad})
        .Finish();
}

/// Answers with the needle.
SceneObject& AddDial(SceneObject& panel) {
    static const Sprite face = DrawDial(), pointer = DrawNeedle();
    SceneObject& dial = kit::Picture(panel, "Dial", {kit::Center, {-114, -54}, DialSize}, face).Object();
    for (const Sector& sector : Sectors()) {
        const float middle = (sector.from + sector.to) / 2;
        const std::string text = "x" + FormatNumber(Multiplier::Zones[sector.zone].multiplier, "0.#");
        kit::Label(dial, text, {kit::Center, OnDial(middle, 101), {42, 32}}, {.size = 23})
            .Object()
            .SetLocalAngles({0, 0, -middle});
    }
    SceneObject& needle = kit::Picture(dial, "Needle", {.size = {44, 2 * InnerRadius + 52}}, pointer).Object();
    auto& swing = needle.Add<AutoRotate>();
    swing._local = true;
    // 58 degrees against a dial drawn to 64 leaves 6 degrees of band beyond this angle.
    swing.rotateAngle = {0, 0, Sweep};
    swing.interval = 2.2f;
    return needle;
}

Text& AddTotal(SceneObject& panel, const char* icon, float x, float width) {
    kit::Icon(panel, icon, {kit::Center, {x, 38}, {36, 36}});
    return kit::Label(panel, "0", {kit::Center, {x + 22 + width / 2, 38}, {width, 38}},
                      {.size = 32, .color = palette::Gold, .align = TextAlign::Left});
}

}  // namespace

void AddWinMultiplier(WinState& win, SceneObject& layout, float y) {
    SceneObject& panel = kit::Panel(layout, "Multiplier", {kit::Center, {0, y}, {484, 164}}, {palette::Well}).Object();
    win.MultiplierContainer = panel;

    auto& offer = AddRewardedButton<Multiplier>(panel, "Multiply", {kit::Center, {120, -26}, {208, 76}},
                                                {.text = "CLAIM", .placement = "win_multiplier"});
    offer._winState = win;
    offer._handle = AddDial(panel);
    offer._coinText = AddTotal(panel, kit::icon::Coin, 36, 76);
    offer._gemText = AddTotal(panel, kit::icon::Gem, 156, 48);
    // The needle raises only what the run earned, not the coins that gates paid straight in, and these totals are
    // what the run's earnings become, not what the video adds to them.
    kit::Label(panel, "THE RUN'S EARNINGS BECOME", {kit::Center, {120, 67}, {236, 18}},
               {.size = 16, .color = palette::Pale});
    offer._showConfetti = true;
}

}  // namespace screens
