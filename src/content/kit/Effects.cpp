/*
 * Builds particle and trail effects as children of a given object. Each particle preset passes its
 * own settings to Emitter, which lays the caller's EffectOptions over them and creates the child;
 * Stars, Coins and Debris go through Tossed first, which holds the motion they share. Apart from
 * the piece that Debris is given, the meshes and painted pictures made here are built on first use
 * and kept in function statics, so later effects of the same kind share them. Trail stands apart
 * and sets up a TrailRenderer directly.
 */
#include "content/kit/Effects.h"

#include "content/kit/Model.h"
#include "content/kit/Palette.h"

using namespace engine;

namespace kit {
namespace {

/// An unlit material whose white picture is as opaque as `coverage` says, for points from -1 to 1.
MaterialPtr Stencil(float (*coverage)(Vec2)) {
    // Maps the picture's 0 to 1 onto -1 to 1, so that a coverage function can measure from the
    // middle. Coverage may run outside 0 to 1, since it is clamped here. The presets use this by
    // scaling a distance to the outline: the larger the factor, the sharper the edge.
    const auto colorAt = [&](Vec2 uv) { return Color{.a = Clamp01(coverage(uv * 2.0f - 1.0f))}; };
    return Share(Material{.shading = Shading::Transparent, .texture = Texture::Paint({96, 96}, colorAt)});
}

MeshPtr Ball() {
    static const MeshPtr ball = Bake(Sphere(0.5f, 7).Glowing(0.45f));
    return ball;
}

// Lays `options` over a preset's settings and adds the child that plays them. An option left at
// its default keeps the preset's value, and a count or rate below zero counts as not set.
ParticleSystem& Emitter(SceneObject& parent, std::string name, const EffectOptions& options, MaterialPtr material,
                        ParticleSettings settings) {
    settings.duration = 0.1f;  // Short, so that a burst can be played again at once.
    // The list of colours must go too, so that Confetti takes the one colour asked for instead of
    // its mix. `colorOverLife` stays as it is, so Ring still fades out and Fire keeps its run of
    // colours.
    if (options.color) {
        settings.startColor = *options.color;
        settings.colors.clear();
    }
    if (options.count > 0) settings.bursts = {{options.count}};
    // A rate wins over a count: with a count of 5 and a rate of 20 the burst set above is cleared
    // again, and the system loops at 20 a second.
    if (options.rate > 0) {
        settings.bursts.clear();
        settings.rate = options.rate;
        settings.loop = true;
    }
    SceneObject& object = parent.AddChild(std::move(name), options.position);
    // The layer is copied from the parent now, so the parent needs its own layer before effects
    // are added to it.
    auto& system = object.SetLocalScale(options.scale).SetLayer(parent.Layer()).Add<ParticleSystem>();
    system.settings = std::move(settings);
    system.materials = {std::move(material)};
    system.castShadows = false;
    return system;
}

// The burst that Stars, Coins and Debris share; they differ only in name, mesh and colour. The
// size ends at 0, so that pieces shrink away instead of vanishing at full size.
ParticleSystem& Tossed(SceneObject& parent, std::string name, const EffectOptions& options, MeshPtr mesh, Color color) {
    return Emitter(parent, std::move(name), options, Glossy(),
                   {.bursts = {{7}},
                    .shape = EmitterShape::Cone,
                    .radius = 0.12f,
                    .angle = 50,
                    .lifetime = {0.55f, 0.8f},
                    .speed = {3, 5},
                    .size = {0.18f, 0.28f},
                    .rotation = {0, 360},
                    .spin = {-500, 500},
                    .startColor = color,
                    .sizeOverLife = {0.6f, 1, 1, 1, 0},
                    .gravity = 11,
                    .look = ParticleLook::Mesh,
                    .mesh = std::move(mesh)});
}

}  // namespace

ParticleSystem& Sparks(SceneObject& parent, const EffectOptions& options) {
    // Opaque out to 0.75 of the radius, then fading to nothing at the rim: at 0.9 the coverage is
    // 0.4.
    static const MaterialPtr streak = Stencil([](Vec2 p) { return (1 - glm::length(p)) * 4; });
    return Emitter(parent, "Sparks", options, streak,
                   {.bursts = {{12}},
                    .radius = 0.05f,
                    .lifetime = {0.18f, 0.34f},
                    .speed = {3.5f, 7},
                    .size = {0.06f, 0.11f},
                    .startColor = palette::Gold,
                    .sizeOverLife = {1, 0.9f, 0},
                    .gravity = 4,
                    .drag = 4,
                    .look = ParticleLook::Stretched});
}

// Strong drag halts the balls soon after they burst out, and the negative gravity makes them drift
// upwards.
ParticleSystem& Puff(SceneObject& parent, const EffectOptions& options) {
    return Emitter(parent, "Puff", options, Toy(),
                   {.bursts = {{7}},
                    .radius = 0.15f,
                    .lifetime = {0.3f, 0.5f},
                    .speed = {1.6f, 2.8f},
                    .size = {0.3f, 0.5f},
                    .sizeOverLife = {0.5f, 1, 0.85f, 0.5f, 0},
                    .gravity = -2,
                    .drag = 6,
                    .look = ParticleLook::Mesh,
                    .mesh = Ball()});
}

ParticleSystem& Smoke(SceneObject& parent, const EffectOptions& options) {
    return Emitter(parent, "Smoke", options, Toy(),
                   {.bursts = {{7}},
                    .shape = EmitterShape::Cone,
                    .radius = 0.2f,
                    .angle = 35,
                    .lifetime = {0.7f, 1.1f},
                    .speed = {0.7f, 1.6f},
                    .size = {0.35f, 0.6f},
                    .startColor = palette::Muted,
                    .sizeOverLife = {0.3f, 0.9f, 1, 0.7f, 0},
                    .gravity = -1.2f,
                    .drag = 1.5f,
                    .look = ParticleLook::Mesh,
                    .mesh = Ball()});
}

ParticleSystem& Ring(SceneObject& parent, const EffectOptions& options) {
    // A band around radius 0.9 that reaches 0.07 to either side, from 0.83 to 0.97. The factor of
    // 40 makes it fully opaque within 0.045 of its middle, and leaves a soft edge 0.025 wide,
    // about one pixel of the 96.
    static const MaterialPtr hoop = Stencil([](Vec2 p) { return (0.07f - std::abs(glm::length(p) - 0.9f)) * 40; });
    // A single particle that stays in place: the ring spreads only because its size grows over its
    // life, from 0.15 to 1 times 1.5.
    return Emitter(parent, "Ring", options, hoop,
                   {.bursts = {{1}},
                    .lifetime = 0.3f,
                    .speed = 0,
                    .size = 1.5f,
                    .sizeOverLife = {0.15f, 0.65f, 0.9f, 1},
                    .colorOverLife = {palette::White, palette::White, palette::Clear}});
}

ParticleSystem& Flash(SceneObject& parent, const EffectOptions& options) {
    static const MaterialPtr burst = Stencil([](Vec2 p) {
        // A full turn of the angle covers 14 units, and each there-and-back takes 2, which makes
        // seven points. The value is 0 at a point and 1 in the notch between two.
        const float toNextPoint = PingPong(std::atan2(p.y, p.x) * 7 / Pi, 1);
        // The outline lies at 1 / 1.04, or 0.96, at a point and at 1 / 2.1, or 0.48, in a notch.
        // Blending the reciprocals instead of the radii keeps the edges between them nearly
        // straight.
        return (1 / Lerp(1.04f, 2.1f, toNextPoint) - glm::length(p)) * 30;
    });
    return Emitter(parent, "Flash", options, burst,
                   {.bursts = {{1}},
                    .lifetime = 0.16f,
                    .speed = 0,
                    .size = 0.9f,
                    .rotation = {0, 360},
                    .sizeOverLife = {0.5f, 1, 0.8f, 0.1f}});
}

// Unlit, so that the flames show the colours listed here whatever the scene's light. Negative
// gravity is what lifts them.
ParticleSystem& Fire(SceneObject& parent, const EffectOptions& options) {
    return Emitter(
        parent, "Fire", options, Unlit(),
        {.bursts = {{12}},
         .shape = EmitterShape::Hemisphere,
         .radius = 0.15f,
         .lifetime = {0.3f, 0.55f},
         .speed = {0.5f, 1.4f},
         .size = {0.25f, 0.42f},
         .sizeOverLife = {0.6f, 1, 0.6f, 0},
         .colorOverLife = {Color::Hex(0xFFF2A0), Color::Hex(0xFFB51F), Color::Hex(0xFF6A1F), Color::Hex(0xE8343F)},
         .gravity = -5,
         .drag = 2,
         .look = ParticleLook::Mesh,
         .mesh = Ball()});
}

ParticleSystem& Twinkles(SceneObject& parent, const EffectOptions& options) {
    static const MaterialPtr glint =
        Stencil([](Vec2 p) { return (1 - std::pow(std::abs(p.x), 0.6f) - std::pow(std::abs(p.y), 0.6f)) * 16; });
    // An exponent below 1 bends the sides inwards. Along an axis the glint reaches 1, but on the
    // diagonal it ends where x and y are both about 0.31, which leaves four thin points.
    return Emitter(parent, "Twinkles", options, glint,
                   {.bursts = {{8}},
                    .radius = 0.5f,
                    .lifetime = {0.35f, 0.65f},
                    .speed = {0.1f, 0.6f},
                    .size = {0.2f, 0.38f},
                    .sizeOverLife = {0, 1, 0.6f, 0},
                    .gravity = -0.6f});
}

ParticleSystem& Confetti(SceneObject& parent, const EffectOptions& options) {
    // Two-sided, because the sheets spin and would otherwise disappear whenever their backs face
    // the camera.
    static const MeshPtr paper = Bake(Quad(1, 0.6f).TwoSided().Glowing(0.6f));
    return Emitter(parent, "Confetti", options, Toy(),
                   {.bursts = {{70}},
                    .shape = EmitterShape::Cone,
                    .radius = 0.2f,
                    .angle = 38,
                    .lifetime = {1.8f, 3},
                    .speed = {5, 13},
                    .size = {0.12f, 0.2f},
                    .rotation = {0, 360},
                    .spin = {-700, 700},
                    .colors = {palette::Gold, palette::Good, palette::Bad, palette::Sky, palette::Gem, palette::White},
                    .sizeOverLife = {1, 1, 1, 1, 1, 0},
                    .gravity = 4.5f,
                    .drag = 2.6f,
                    .look = ParticleLook::Mesh,
                    .mesh = paper});
}

ParticleSystem& Stars(SceneObject& parent, const EffectOptions& options) {
    static const MeshPtr star = Bake(Star(0.65f, 0.45f).Glowing(0.55f));
    return Tossed(parent, "Stars", options, star, palette::Gold);
}

ParticleSystem& Coins(SceneObject& parent, const EffectOptions& options) {
    // The inner disc is thicker than the rim, 0.19 against 0.16, so its faces stand out from the
    // rim's instead of lying hidden inside it. Only the rim is painted, which sets it off from the
    // middle under the same gold.
    static const MeshPtr coin =
        Bake((Cylinder(0.5f, 0.16f, 0, 10).Paint(Color::Hex(0xFFCC88)) + Cylinder(0.36f, 0.19f, 0, 8)).Glowing(0.4f));
    return Tossed(parent, "Coins", options, coin, palette::Gold);
}

ParticleSystem& Debris(SceneObject& parent, const Shape& piece, const EffectOptions& options) {
    // The piece differs from call to call, so it is baked each time and not kept in a static.
    // White is passed so that the piece's own paint shows.
    return Tossed(parent, "Debris", options, Bake(piece), palette::White);
}

TrailRenderer& Trail(SceneObject& parent, const TrailOptions& options) {
    auto& trail = parent.AddChild("Trail", options.position).SetLayer(parent.Layer()).Add<TrailRenderer>();
    trail.seconds = options.seconds;
    // Width and colour each run from the fresh end to the old one: a width of 0.2 goes to 0.12 and
    // then 0. The last colour keeps its hue and loses only its alpha, so the tail fades without
    // shifting towards another colour.
    trail.width = {options.width, options.width * 0.6f, 0};
    trail.color = {options.color.Lighter(0.3f), options.color.WithAlpha(options.color.a * 0.6f),
                   options.color.WithAlpha(0)};
    return trail;
}

}  // namespace kit
