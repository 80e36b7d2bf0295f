/*
 * Builds the bullet templates of the heroes and of the fever mode. AddBullet lays the common
 * ground: collider, script, an empty body, a trail and three hidden element wraps. A recipe per
 * hero then hangs its model under the body and may add a wake and settings of its own. HeroBullet
 * picks the recipe by the hero's number and finishes with the type and the boss set-up, while
 * FeverBullet picks a rocket by element.
 */
#include "content/templates/heroes/HeroBullets.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/models/fever/FeverParts.h"
#include "content/models/heroes/HeroModels.h"
#include "content/templates/fever/Elements.h"
#include "content/templates/voxels/Bosses.h"
#include "engine/Physics.h"
#include "game/behaviours/EmitterRateReset.h"
#include "game/behaviours/Follower.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/ReturningBullets.h"

using namespace engine;
using models::HeroModel;

namespace templates {
namespace {

// The size wanted in the world, once the bullet has taken on its root scale.
constexpr Vec3 HitBox{0.4f, 0.5f, 0.4f};

/// Particles that stream behind a bullet, and run dry when it closes.
SceneObject& Wake(Bullet& bullet, ParticleSystem& particles) {
    particles.Object().Add<EmitterRateReset>();
    bullet.closeParticles.push_back(particles);
    return particles.Object();
}

/// A wake in the hero's own style, which an element replaces.
void HeroWake(Bullet& bullet, ParticleSystem& particles) {
    // Goes through Wake first, so the particles are on both lists: the one for closing and the one
    // for element mode.
    bullet.disableOnElementMode.push_back(Wake(bullet, particles));
}

/// Fire, ice and lightning: each wraps the bullet in something and leaves its own trail and wake.
void AddElements(Bullet& bullet, float scale) {
    using namespace kit;
    constexpr Color Flame = Color::Hex(0xFF7A1F), Frost = Color::Hex(0x8FE3FF), Volt = Color::Hex(0xFFF04D);
    // These three meshes are baked once and shared by all bullets, so differences in size have to
    // come from the objects that show them.
    static const MeshPtr flames =
        Bake(Tube(Curve({{0, 0.12f, 0.15f}, {0, 0.26f, -0.05f}, {0.08f, 0.24f, -0.5f}}, 2), 0.12f, 0.01f, 5)
                 .Around(4, axis::Forward)
                 .Gradient(Flame, palette::Gold, axis::Forward)
                 .Glowing());
    // The order of the steps matters: a crystal is tilted about its own origin, moved out from the
    // axis, coloured from end to end, and only then copied six times around the axis.
    static const MeshPtr icicles = Bake(Crystal(0.08f, 0.42f, 4)
                                            .Turn(55, 0, 0)
                                            .Move(0, 0.26f, 0)
                                            .Gradient(Frost, palette::White)
                                            .Around(6, axis::Forward)
                                            .Glowing(0.4f));
    static const MeshPtr arcs =
        Bake(Tube({{0, 0.1f, 0}, {0.09f, 0.25f, 0}, {-0.06f, 0.3f, 0}, {0.05f, 0.5f, 0}}, 0.045f, 0.01f, 3)
                 .Around(5, axis::Forward)
                 .Paint(Volt)
                 .Glowing());

    // Each element is a hidden child with a spinning shell, a trail and, from the calls below, a
    // wake. The order of the calls fixes the indices: elementParticles gets 0 to 2, but the shells
    // land at 1 to 3 of bulletMeshs, because the body is already at 0.
    const auto add = [&](std::string name, Color color, const MeshPtr& wrap) -> SceneObject& {
        SceneObject& element = bullet.Object().AddChild(std::move(name)).SetLocalScale(scale).SetActive(false);
        SceneObject& shell = kit::Mesh(element, wrap, {.scale = 1.45f, .castShadows = false}).Object();
        Spin(shell, axis::Forward, 0.5f);
        Trail(element, {.color = color, .width = 0.3f, .seconds = 0.14f});
        bullet.bulletMeshs.push_back(shell);
        bullet.elementParticles.push_back(element);
        return element;
    };
    Wake(bullet, Fire(add("Fire", Flame, flames), {.rate = 26, .scale = 0.7f}));
    Wake(bullet, Twinkles(add("Ice", Frost, icicles), {.rate = 24, .scale = 0.7f}));
    Wake(bullet, Sparks(add("Lightning", Color::Hex(0xA070FF), arcs), {.color = Volt, .rate = 36, .scale = 0.7f}));
}

struct Flight {
    float speed = 19;
    float trailWidth = 0.28f;
    Vec3 tail{0, 0, -0.25f};  ///< Where the trail starts; the middle for a bullet that is turned.
    float rootScale = 1;      ///< What the bullet scales itself to as it is fired.
};

/// What every bullet has. Its first child is left empty for the model.
template <class BulletType>
BulletType& AddBullet(SceneObject& root, const HeroModel& model, const Flight& flight = {}) {
    root.SetLayer(Layers::Bullet).Add<PoolableObject>();
    BoxCollider& collider = root.Add<BoxCollider>();
    collider.isTrigger = true;
    // Divided by the scale the root will take, so the box comes out the same for each bullet. At
    // 1.8 the width is 0.4 / 1.8 = 0.22, which grows back to 0.4.
    collider.size = HitBox / flight.rootScale;

    BulletType& bullet = root.Add<BulletType>();
    bullet._bulletSpeed = flight.speed;
    bullet.closeDelay = true;
    // Has to be the first child added, because the recipes find it as Child(0). The list is also
    // replaced here, so this must come before AddElements appends the shells.
    bullet.bulletMeshs = {root.AddChild("Body")};
    bullet.trailRenderer =
        kit::Trail(root, {.position = flight.tail, .color = model.color, .width = flight.trailWidth, .seconds = 0.13f});
    bullet.closeTrailOnElementMode = true;
    // The inverse of the root scale, so the wraps keep their size on bullets that grow or shrink
    // as they are fired.
    AddElements(bullet, 1 / flight.rootScale);
    return bullet;
}

SceneObject& AddShot(SceneObject& parent, const kit::Shape& shape, Vec3 angles = {}) {
    constexpr int MostForAShadow = 200;  // triangles; a dozen shots may be in the air
    const bool castShadows = shape.TriangleCount() <= MostForAShadow;
    return kit::Mesh(parent, shape, {.angles = angles, .material = kit::Vivid(), .castShadows = castShadows}).Object();
}

// Makes one view per shot. The list is still empty only while the first is being made, so the
// first starts shown and the others hidden.
void AddViews(ThrownBullet& bullet, SceneObject& parent, const HeroModel& model) {
    for (const kit::Shape& shot : model.shots)
        bullet.views.push_back(AddShot(parent, shot).SetActive(bullet.views.empty()));
}

void Net(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<SpiderBullet>(root, model, {.trailWidth = 0.16f});
    SceneObject& spinner = root.Child(0).AddChild("Spinner");
    // This recipe needs two shots: the first is the net, the second an ordinary mesh hung on it.
    const kit::Shape& net = model.shots[0];
    // The net goes in together with a version a fifth as wide and four times as long. Both come
    // from one shape, so their corners match one for one.
    bullet._webObject = kit::Skinned(spinner, net.Glowing(0.5f), {}, {net.Scale(0.2f, 0.2f, 4)},
                                     {.name = "Net", .scale = 0.15f, .castShadows = false});
    bullet._plainWebColor = model.accent;
    // A child of the web object, so it turns with the net; the web object must therefore be made
    // first.
    AddShot(bullet._webObject->Object(), model.shots[1]);
    kit::Spin(spinner, axis::Forward, 1.2f);
}

void Geode(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<GauntorBullet>(root, model, {.speed = 18});
    kit::Spin(AddShot(root.Child(0), model.shots[0].Scale(1.9f)), axis::Forward, 0.8f);
    HeroWake(bullet, kit::Twinkles(root, {.color = model.accent, .rate = 16, .scale = 0.6f}));
}

void HexNut(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<FerroxBullet>(root, model, {.speed = 23});
    kit::Spin(AddShot(root.Child(0), model.shots[0].Scale(1.25f).Glowing(0.35f)), axis::Forward, 0.5f);
    HeroWake(bullet, kit::Ring(root, {.color = model.color, .rate = 14, .scale = 0.4f}));
}

void Slash(SceneObject& root, const HeroModel& model) {
    AddBullet<RakkenBullet>(root.SetTag(Tags::RakkenBullet), model, {.speed = 21, .trailWidth = 0.45f})
        ._isReverseSplit = true;
    // The body is turned, not the root, so the trail and the collider keep their directions.
    AddShot(root.Child(0).SetLocalAngles({60, 90, 90}), model.shots[0]);
}

void Mallet(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<VolterBullet>(root, model, {.speed = 23, .tail = {}, .rootScale = 1.8f});

    // Copied after AddBullet has divided the box by the root scale, so this is the reduced size,
    // about 0.22 by 0.28 by 0.22, and not HitBox.
    bullet.colliderSize = root.Get<BoxCollider>()->size;
    bullet.hammersParent = root.Child(0);
    AddViews(bullet, root.Child(0), model);
    bullet.follower = root.Add<Follower>();
    bullet.follower->dontSetOffset = true;
    bullet.follower->InterpolatePosition = bullet.follower->InterpolateRotation = false;
    bullet.follower->UpdateMode = Follower::Modes::LateFrame;
    HeroWake(bullet, kit::Sparks(root, {.color = model.accent, .rate = 20, .scale = 0.35f}));
}

void Boulder(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<BruntBullet>(root, model, {.speed = 18, .trailWidth = 0.35f});
    // The empty name addresses the shot's own object. It rocks about its forward axis and bobs,
    // where most other shots spin.
    kit::Animate(AddShot(root.Child(0), model.shots[0]),
                 AnimationClip::Loop(0.3f).Swing("", {0, 0, 14}).Bob("", {0, 0.05f, 0}));
    HeroWake(bullet,
             kit::Puff(root, {.position = {0, -0.25f, -0.2f}, .color = model.accent, .rate = 22, .scale = 0.55f}));
}

void Club(SceneObject& root, const HeroModel& model) {
    AddBullet<MerculoBullet>(root, model, {.speed = 18, .trailWidth = 0.14f});
    kit::Spin(AddShot(root.Child(0), model.shots[0].Scale(1.3f), {25, 0, 0}), axis::Forward, 0.4f);
}

void EveningStar(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<DuskarBullet>(root, model, {.speed = 21});
    kit::Spin(AddShot(root.Child(0), model.shots[0].Scale(1.25f), {45, 0, 0}), axis::Forward, 0.45f);
    HeroWake(bullet, kit::Twinkles(root, {.color = model.accent, .rate = 16, .scale = 0.6f}));
}

void Sunflower(SceneObject& root, const HeroModel& model) {
    // A root scale below 1 makes the collider larger at first: 0.4 / 0.7 = 0.57 wide, which
    // shrinks back to 0.4.
    auto& bullet =
        AddBullet<AegisorBullet>(root, model, {.speed = 23, .trailWidth = 0.3f, .tail = {}, .rootScale = 0.7f});

    bullet._isReverseSplit = true;
    // The views hang under one spinner, so whichever of them is shown takes part in the same spin.
    SceneObject& spinner = root.Child(0).AddChild("Spinner").SetLocalAngles({-20, 0, 0});
    AddViews(bullet, spinner, model);
    kit::Spin(spinner, axis::Up, 0.6f);
}

void Trident(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<TidorBullet>(root, model, {.speed = 21});
    bullet._isReverseSplit = true;
    AddViews(bullet, root.Child(0), model);
    HeroWake(bullet, kit::Puff(root, {.color = model.color.Lighter(0.5f), .rate = 20, .scale = 0.35f}));
}

void Planet(SceneObject& root, const HeroModel& model) {
    auto& bullet = AddBullet<MystaroBullet>(root, model, {.speed = 18});
    kit::Spin(AddShot(root.Child(0), model.shots[0]), axis::Up, 0.9f);
    HeroWake(bullet, kit::Twinkles(root, {.color = model.accent, .rate = 20, .scale = 0.7f}));
}

// Reads nothing from the model but its colour, which is all that FeverBullet fills in. Using shots
// or the accent here would find them unset.
template <class BulletType>
void Rocket(SceneObject& root, const HeroModel& model) {
    AddBullet<BulletType>(root.SetTag(Tags::FeverBullet), model).SuperHeroType = SuperHeroType::Ferrox;
    AddShot(root.Child(0), models::FeverRocket(palette::White, model.color).Scale(0.7f));
}

// Indexed by the hero's number, so the order must be that of SuperHeroType. One recipe too many
// fails to compile, but one too few leaves a null pointer at the end.
constexpr std::array<void (*)(SceneObject&, const HeroModel&), UnlockableHeroCount> Recipes{
    Net, Geode, HexNut, Slash, Mallet, Boulder, Club, EveningStar, Sunflower, Trident, Planet};

}  // namespace

Bullet& HeroBullet(SuperHeroType hero) {
    // These two heroes borrow another's bullet. The swap comes before the name is made, so the
    // template's name, the colour and the type stored in the bullet are all those of the lender.
    if (hero == SuperHeroType::Glace) hero = SuperHeroType::Gauntor;
    if (hero == SuperHeroType::Rokuren) hero = SuperHeroType::Rakken;
    return *Template(fmt::format("{} Bullet", NameOf(hero)), [hero](SceneObject& root) {
                // The recipe must run first, since it adds the Bullet that the next lines fetch. A
                // hero without a recipe makes at() throw.
                Recipes.at(int(hero))(root, models::Hero(hero));
                root.Get<Bullet>()->SuperHeroType = hero;
                ArmAgainstBoss(*root.Get<Bullet>(), models::Hero(hero).color);
            }).Get<Bullet>();
}

Bullet& FeverBullet(int element) {
    static constexpr std::array ByElement{Rocket<FeverFireBullet>, Rocket<FeverIceBullet>,
                                          Rocket<FeverLightningBullet>};
    // The element is captured by value, so the recipe doesn't depend on this call's argument. An
    // element outside 0 to 2 makes at() throw when the template is built.
    const auto build = [element](SceneObject& root) { ByElement.at(element)(root, {.color = ElementColor(element)}); };
    return *Template(fmt::format("Fever Bullet {}", element), build).Get<Bullet>();
}

}  // namespace templates
