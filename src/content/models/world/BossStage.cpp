/*
 * Builds a drum whose top is light and whose side darkens with depth, then sets boulders round its
 * rim from a fixed seed, so the stage looks the same each time.
 */
#include "content/models/world/BossStage.h"

#include "content/models/world/Scenery.h"

using namespace engine;
using namespace kit;

namespace models {

Shape BossStage(float radius, float depth) {
    constexpr Color Top = Color::Hex(0xC9BFE6), Side = Color::Hex(0x7A6FB8), Foot = Color::Hex(0x4E4690);
    constexpr int Boulders = 14;
    Shape stage = Cylinder(radius, depth, radius * 0.12f, 20).Move(0, -depth / 2, 0).Faceted().PaintBy([=](Vec3 at) {
        return at.y > -0.8f ? Top : Lerp(Side, Foot, -at.y / depth);
    });
    // A ring of boulders breaks up the rim, which would otherwise read as a plain drum.
    Dice dice(11);
    for (int i = 0; i < Boulders; ++i) {
        const float size = radius * dice.Between(0.11f, 0.19f);
        // Each boulder strays at most a quarter of its 25.7 degree slot, so neighbouring centres
        // stay at least half a slot apart.
        const float angle = 360.0f * (float(i) + dice.Between(-0.25f, 0.25f)) / Boulders;
        stage += Sphere(size, 5)
                     .Scale(1, dice.Between(0.6f, 1.1f), 1)
                     .Turn(10, dice.Between(0, 360), 15)
                     .Faceted()
                     .Gradient(Side, Top)
                     .Move(radius * 0.98f, -size * 0.3f, 0)
                     .Turn(0, angle, 0);
    }
    return stage;
}

}  // namespace models
