/*
 * Builds the hands that heroes hold up, both for the row in a run and for display. The common work
 * sits in `AddHand`: it makes the puppet, colours it, adds the hero's own component through
 * `HandKind::add`, then fills the fields that every kind shares. `RowHand` wraps that in a pooled
 * template with a bullet, an element aura, a prize and a collider, while `AddDisplayHand` builds
 * straight under a parent and adds dissolves instead. Heroes are looked up by roster index, so the
 * table of kinds has to keep the order of the roster.
 */
#include "game/runner/hands/HeroHands.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/templates/Fleeting.h"
#include "content/templates/Heroes.h"
#include "content/templates/fever/Elements.h"
#include "content/templates/heroes/HandPuppet.h"
#include "content/templates/heroes/HeroBullets.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/pets/colouring/ColorSetter.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/HandDissolve.h"

using namespace engine;

namespace templates {
namespace {

// A part has one model slot for its state before any upgrade and one for each step, so the two
// counts must change together.
static_assert(HeroPartModels == models::UpgradeSteps + 1);

// Tells the builders whether the hand plays in a run or is only looked at; it ends up in the
// in-game flags of the hand and its colour setters.
enum class Purpose { Row, Display };

/// What sets one hero's hand apart, beside its model.
struct HandKind {
    // Adds the hero's component to the root and wires what only that class needs. It runs before
    // `AddHand` sets the shared fields, so it can't read them.
    Hand& (*add)(SceneObject& root, const HandPuppet& puppet, Purpose purpose);
    Gesture gesture = Gesture::Shoot;
    /// The share of the volley interval by which left hands lag. Shots that are held first are held in step with it.
    float lag = 0.5f;
};

// For classes that need nothing from the puppet beyond what `AddHand` gives to them all.
template <class HandType>
Hand& Plain(SceneObject& root, const HandPuppet&, Purpose) {
    return root.Add<HandType>();
}

/// In the row its weapon is in the air, so only a display hand shows it.
template <class HandType, Ref<SceneObject> HandType::*WeaponsParent>
Hand& Thrower(SceneObject& root, const HandPuppet& puppet, Purpose purpose) {
    HandType& hand = root.Add<HandType>();
    // Each class has its own name for this field, so a pointer to member lets one template fill it
    // for them all.
    hand.*WeaponsParent = puppet.weaponsParent;
    hand.inGameHand = purpose == Purpose::Row;
    return hand;
}

Hand& Juggler(SceneObject& root, const HandPuppet&, Purpose purpose) {
    MerculoHand& hand = root.Add<MerculoHand>();
    hand.indexOfThrowables = 1;
    hand.inGameHand = purpose == Purpose::Row;
    return hand;
}

Hand& Puncher(SceneObject& root, const HandPuppet&, Purpose) {
    BruntHand& hand = root.Add<BruntHand>();
    // The hand keeps the pooled component of the dust, not the object itself. The puff appears 0.9
    // ahead of the dust's origin and a little below it.
    hand._dustParticle =
        Fleeting("Punch Dust", 0.6f, [](SceneObject& dust) {
            kit::Puff(dust, {.position = {0, -0.2f, 0.9f}, .color = Color::Hex(0xFFE6C4), .count = 4, .scale = 0.55f});
        }).Get<PoolableObject>();
    return hand;
}

// Indexed by roster index, so a new hero's entry must go in at the same place as in the roster.
// Fields left out keep the defaults of `HandKind`. A missing entry at the end would still compile,
// but with a null `add` that `AddHand` then calls.
constexpr std::array<HandKind, RosterSize> Kinds{{
    {Plain<SpiderHand>},
    {Plain<GauntorHand>},
    {Plain<FerroxHand>},
    {Plain<RakkenHand>},
    {Thrower<VolterHand, &VolterHand::_bulletsParent>, Gesture::Throw, 0.13f},
    {Puncher},
    {Juggler},
    {Plain<DuskarHand>},
    {Thrower<AegisorHand, &AegisorHand::_shieldsParent>, Gesture::Throw, 0.22f},
    {Thrower<TidorHand, &TidorHand::_tridentsParent>},
    {Plain<MystaroHand>, Gesture::Throw, 0.22f},
    {Plain<GlaceHand>},
    {Thrower<RokurenHand, &RokurenHand::_katanasMergeParent>},
}};

/// What a menu model saves under, and a run's hand of the same hero reads.
constexpr const char* ColourKey = "hand";

/// The hand takes the first layer of colour, the forearm the second. A colour tints a layer's main paint; a skin's
/// pattern covers its details too, over their own paints. A run's hand and the menu's model of the same
/// hero name their layers alike, so that they find the same saved choice.
void AddColourLayers(const HandPuppet& puppet, SuperHeroType hero, Purpose purpose) {
    const std::pair<Ref<SkinnedMeshRenderer>, ColoringType> layers[] = {{puppet.hand, ColoringType::Color1},
                                                                        {puppet.forearm, ColoringType::Color2}};
    for (const auto& [renderer, type] : layers) {
        ColorSetter& setter = renderer->Object().Add<ColorSetter>();
        setter.isInGameHand = purpose == Purpose::Row;
        setter.heroType = hero;
        setter.ColoringType = type;
        setter.saveKey = ColourKey;
        setter.colorables = {{.materialIndexes = {0}, .patternMaterialIndexes = {0, 1}}};
        // Comes last, once the list of materials to colour is in place.
        setter.CacheInitialValues();
    }
}

void AddDissolves(WeaponPart& part) {
    // `AddHand` leaves dissolving switched off, and this turns it on for display hands alone.
    part.skipDissolve = false;
    part.skipScale = !part.Cumulative;  // Armour that is taken off again has only its shrinking to hide it.
    for (const Ref<SceneObject>& model : part.Upgrades) {
        // A step without a model gets a null entry, so that an index into the upgrades also fits
        // the list of dissolves.
        part._handDissolve.push_back(model ? Ref(model->Add<HandDissolve>()) : nullptr);
        if (model) part._handDissolve.back()->GetRenderers();
    }
}

Hand& AddHand(SceneObject& root, SuperHeroType hero, const HandKind& kind, const models::HeroModel& model,
              Purpose purpose) {
    // Whatever can be shot reaches this high above the row, however a hand is held.
    constexpr float HighestShot = 0.14f;

    // Comes first, because the layers, the hand component and the weapon parts all refer to
    // objects of the puppet.
    const HandPuppet puppet = AddHandPuppet(root, model, kind.gesture);
    AddColourLayers(puppet, hero, purpose);
    Hand& hand = kind.add(root, puppet, purpose);
    hand.SuperHeroType = hero;
    hand._gameplayContainer = puppet.root;
    hand.Animator = puppet.animator;
    // With a lag of 0.22 and a volley every 0.5 seconds, a left hand is 0.11 seconds behind.
    hand.DelayMultiplier = kind.lag;
    hand.DelayMultiplierAnimationPoint = 0.1f;
    // Only the height is capped: a muzzle at 0.3 fires from 0.14, while one at 0.1 stays where it
    // is.
    hand._firePoint =
        root.AddChild("Fire Point", {puppet.muzzle.x, std::min(puppet.muzzle.y, HighestShot), puppet.muzzle.z});
    hand.followTarget = hand._firePoint->AddChild("Grip").SetLocalAngles({0, 90, 0});
    // The order is fixed: armour is part 0 and the weapon part 1, as in the grid ids and upgrade
    // icons. Only the weapon is given a current upgrade, its first model.
    hand._weaponParts = {
        {.GridId = HeroGridId(hero, 0), .Upgrades = puppet.armour, .Cumulative = true, .skipDissolve = true},
        {.GridId = HeroGridId(hero, 1),
         .Upgrades = puppet.weapons,
         .CurrentUpgrade = puppet.weapons[0],
         .skipDissolve = true}};
    return hand;
}

void BuildPrize(SceneObject& prize, const models::HeroModel& model) {
    const kit::Shape upright =
        model.Dressed(models::UpgradeSteps, models::UpgradeSteps).Turn(-55, 0, 0).Scale(PalmWidth);
    // Centred on its own bounds, so that it swings about its middle and not about the wrist.
    SceneObject& trophy =
        kit::Mesh(prize, upright.Move(-upright.Bounds().Center()), {.material = kit::Vivid()}).Object();
    kit::Animate(trophy, AnimationClip::Loop(3).Swing("", {0, 35, 0}).Bob("", {0, 0.03f, 0}, 0, 2));
    // One flat triangle with its tip at the origin; nine copies turned about the forward axis make
    // the burst. Its gradient ends in clear gold, hence the sheer material.
    const kit::Shape ray =
        kit::Extrude({{0, 0}, {0.17f, 0.9f}, {-0.17f, 0.9f}}, 0).Gradient(palette::White, palette::Gold.WithAlpha(0));
    kit::Spin(kit::Mesh(prize, ray.Around(9, axis::Forward),
                        {.name = "Rays", .position = {0, 0, 0.35f}, .material = kit::Sheer()})
                  .Object(),
              axis::Forward, 12);
    kit::Twinkles(prize, {.color = palette::Gold.Lighter(0.5f), .rate = 8, .scale = 0.8f});
    prize.SetActive(false);
}

Hand& RowHand(std::string_view name, SuperHeroType hero, const HandKind& kind, const models::HeroModel& model) {
    return *Template(fmt::format("{} Hand", name), [&](SceneObject& root) {
                root.Add<PoolableObject>();
                Hand& hand = AddHand(root, hero, kind, model, Purpose::Row);
                hand._bullet = HeroBullet(hero);
                // Needs the container that `AddHand` has set, and a puppet with a descendant named
                // "Wrist". Hanging there, the aura moves with the wrist.
                AddElementAura(hand._gameplayContainer->FindDescendant("Wrist")->AddChild("Element"));
                hand._finishContainer = root.AddChild("Prize", [&](SceneObject& prize) { BuildPrize(prize, model); });
                hand.BoxCollider = root.Add<BoxCollider>();
                hand.BoxCollider->isTrigger = true;
                hand.BoxCollider->size = {0.4f, 0.45f, 0.9f};
                // The trigger starts switched off, so the hand touches nothing until it is
                // enabled.
                hand.BoxCollider->SetEnabled(false);
            }).Get<Hand>();
}

}  // namespace

// Turns the hero into its roster entry first, so that name, kind and model all come from the same
// one.
Hand& HeroHand(SuperHeroType hero) {
    const auto entry = SuperHeroType(RosterIndex(hero));
    return RowHand(NameOf(entry), entry, Kinds.at(int(entry)), models::Hero(entry));
}

// These have a class and a model of their own but no place in the table. They go under the type of
// a roster hero, and so share that hero's bullet, grid ids and saved colours.
List<Ref<Hand>> SpareHands() {
    return {RowHand("Onyxar", SuperHeroType::Brunt, {Plain<OnyxarHand>}, models::Onyxar()),
            RowHand("Gomuro", SuperHeroType::Merculo, {Plain<GomuroHand>}, models::Gomuro())};
}

// Has no pooling, bullet, prize or collider. The layer is set after the build, so that it reaches
// the whole finished tree.
Hand& AddDisplayHand(SceneObject& parent, SuperHeroType hero) {
    const auto build = [hero](SceneObject& root) {
        Hand& hand = AddHand(root, hero, Kinds.at(RosterIndex(hero)), models::Hero(hero), Purpose::Display);
        for (WeaponPart& part : hand._weaponParts) AddDissolves(part);
    };
    return *parent.AddChild(fmt::format("{} Display Hand", NameOf(hero)), build)
                .SetLayerOfTree(parent.Layer())
                .Get<Hand>();
}

// Slots count from one and heroes from zero: part 0 of the hero at index 3 gives "Slot1-3".
std::string HeroGridId(SuperHeroType hero, int part) {
    return fmt::format("Slot{}-{}", part + 1, RosterIndex(hero));
}

}  // namespace templates
