/*
 * Builds a stone hand overgrown with crystals. Nearly all of it comes from two parts: Shard, which
 * is placed by a root and a growth vector, and Rock, a faceted ball. Gauntor sets them along a
 * seven-sided forearm and hands one shard to BareHand as the tip of each finger and the thumb.
 * Cluster makes the weapon for one step, and Geode the shot.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Slate = Color::Hex(0x625CA0), Pale = Color::Hex(0xA9A3E0);
constexpr Color Quartz = Color::Hex(0xFF3FB4), Blush = Color::Hex(0xFFC2EE);

/// A crystal that grows from `root` along `growth`.
Shape Shard(Vec3 root, Vec3 growth) {
    // The length of the growth sets the size as well as the reach: (0, 0.45, 0.45) is about 0.64
    // long and gives a crystal 0.89 high. A zero vector would leave neither height nor direction.
    const float length = Length(growth);
    const Shape shard =
        Crystal(0.07f + length * 0.13f, length * 1.4f, 5).Gradient(Quartz.Darker(0.2f), Quartz.Lighter(0.3f));
    // The crystal is shifted along its own axis, then swung towards its growth, then carried to
    // its root. Moving it to the root any earlier would swing the root away too.
    return shard.Move(0, length * 0.3f, 0).Toward(growth).Move(root).Glowing(0.35f);
}

Shape Rock(float radius) {
    return Sphere(radius, 6).Turn(20, 35, 10).Faceted().Gradient(Slate, Pale);
}

Shape Cluster(int step) {
    // Only the middle shard grows with the step, up to 1.6 times its first length at step 3. The
    // later pairs keep their size.
    Shape cluster = Shard({0, 0.15f, 0.5f}, Vec3(0, 0.45f, 0.45f) * (1 + 0.2f * float(step)));
    if (step >= 1) cluster += Shard({0.17f, 0.15f, 0.45f}, {0.3f, 0.36f, 0.05f}).Pair();
    if (step >= 2) cluster += Shard({0.16f, 0.15f, 0.75f}, {0.16f, 0.3f, 0.36f}).Pair();
    if (step >= 3) cluster += Torus(0.5f, 0.04f, 14, 4).Move(0, 0.75f, 0.6f).Paint(Blush).Glowing();
    return cluster;
}

Shape Geode() {
    // The second growth is the first one negated, so its three copies fall halfway between the
    // others. Six shards stand 60 degrees apart, leaning forward and back in turn.
    return Rock(0.2f) + Shard({}, {0, 0.3f, 0.2f}).Around(3, axis::Forward) +
           Shard({}, {0, -0.3f, -0.2f}).Around(3, axis::Forward);
}

}  // namespace

HeroModel Gauntor() {
    // Pale at the elbow and crowned with quartz there, since a camera behind the hand sees that end first.
    const Shape arm{Forearm(0.6f, 0.42f, 7).Faceted().Gradient(Pale, Slate, axis::Forward),
                    Shard({0, 0.3f, -1.4f}, {0, 0.45f, -0.5f}),
                    Shard({0.32f, 0.12f, -1.4f}, {0.4f, 0.22f, -0.4f}).Pair(),
                    Band(-0.42f, 0.45f, 0.06f, 7).Paint(Quartz).Glowing(),
                    Bracelet(Rock(0.24f), 7, -0.16f, 0.38f),
                    Shard({0.2f, 0.4f, -0.95f}, {0.45f, 0.55f, 0.1f}),
                    Shard({-0.15f, 0.45f, -0.85f}, {-0.4f, 0.42f, 0.1f})};
    // The tip shard is given relative to a fingertip, since BareHand moves it to the end of each
    // last segment. Being chiselled, the fingers get five flat sides instead of seven smooth ones.
    return {
        .color = Quartz,
        .accent = Blush,
        .crumb = Shard({0, -0.3f, 0}, {0, 0.3f, 0}).Scale(3.5f),
        .rest = {.lift = 36, .curl = {0.25f, 0.22f, 0.25f, 0.3f}, .spread = 17, .thumbCurl = 0.15f},
        .strike = {.lift = 12, .curl = {0.9f, 0.9f, 0.9f, 0.9f}, .thumbCurl = 0.9f},
        .hand = arm + BareHand({.palm = Slate,
                                .finger = {Pale, Slate, Pale},
                                .plumpness = 1.22f,
                                .chiselled = true,
                                .tip = Shard({0, 0.03f, 0.05f}, {0, 0.05f, 0.34f})}),
        .armour = {Shard({0.4f, 0.2f, -0.8f}, {0.6f, 0.1f, 0.2f}).Pair(),
                   Bracelet(Rock(0.26f), 7, -1.3f, 0.5f) + Band(-1.05f, 0.57f, 0.06f, 7).Paint(Quartz).Glowing(),
                   Shard({0.3f, 0.45f, -1.25f}, {0.45f, 0.7f, -0.2f}).Pair()},
        .weapon = EachStep(Cluster),
        .shots = {Geode()},
    };
}

}  // namespace models
