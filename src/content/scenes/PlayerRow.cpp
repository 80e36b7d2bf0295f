#include "content/scenes/PlayerRow.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Motions.h"
#include "content/scenes/RunnerScene.h"
#include "content/templates/Heroes.h"
#include "content/templates/Road.h"
#include "content/templates/RowEffects.h"
#include "content/templates/fever/Elements.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Stores.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/pets/PetManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/FeedbackManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace scenes {
namespace {

/// An amount of each of the row's three stats. A fire rate is in seconds off the time between two volleys.
struct Stats {
    float damage = 0, fireRate = 0, range = 0;

    void Fields(Archive& archive) {
        archive("damage", damage)("fireRate", fireRate)("range", range);
        archive.Require(damage > 0, "damage", "must be above 0");
        archive.Require(fireRate > 0, "fireRate", "must be above 0");
        archive.Require(range > 0, "range", "must be above 0");
    }
};

struct RosterRow {
    std::string hero;
    bool changesAmmunition = false;  ///< Its second slot also picks the model that it throws.

    void Fields(Archive& archive) { archive("hero", hero)("changesAmmunition", changesAmmunition); }
};

struct ExperienceRow : ExperienceRules {
    void Fields(Archive& archive) {
        archive("perSlotLevel", perSlotLevel)("firstWin", firstWin)("laterWin", laterWin);
        archive("beyondFullSlots", beyondFullSlots).Require(perSlotLevel > 0, "perSlotLevel", "must be above 0");
    }
};

struct HeroTable {
    Stats perGateCount, fullSlotsOfFirstHero, fullSlotsPerLaterHero;
    ExperienceRow experience;
    List<RosterRow> roster;

    void Fields(Archive& archive) {
        archive("perGateCount", perGateCount)("fullSlotsOfFirstHero", fullSlotsOfFirstHero);
        archive("fullSlotsPerLaterHero", fullSlotsPerLaterHero)("experience", experience)("roster", roster);
        bool inOrder = roster.Count() == RosterSize;
        for (int i = 0; inOrder && i < RosterSize; ++i) inOrder = roster[i].hero == NameOf(SuperHeroType(i));
        archive.Require(inOrder, "roster", "must name every hero once, in their order");
    }
};

Slot& AddSlot(RunnerScene& s, SceneObject& group, SuperHeroType hero, int part, SlotType type) {
    constexpr int Steps = templates::HeroPartModels - 1;
    const std::string id = templates::HeroGridId(hero, part);
    SceneObject& object = group.AddChild(id);
    GridPart& cell = object.Add<GridPart>();
    Slot& slot = object.Add<Slot>();
    cell.ID = id;
    cell._slot = slot;
    slot._gridPart = cell;
    slot.SlotType = type;
    // The roster works out the same in its first frame, but the board and the cells need it sooner.
    slot.WeaponIndex = int(hero);
    slot.MinLevel = int(hero) * Steps + 1;
    slot.MaxLevel = slot.MinLevel + Steps - 1;
    slot._totalLevel = 2 * Steps;
    s.merge._allGridParts.push_back(cell);
    return slot;
}

/// The roster shows one hero's group at a time, so the hand on show stands in the group with its slots.
WeaponData AddRosterEntry(RunnerScene& s, SuperHeroType hero, const RosterRow& row) {
    SceneObject& stand = s.mergeArea ? *s.mergeArea->FindChild("HandStand") : s.merge.Object();
    SceneObject& group = stand.AddChild(row.hero).SetLayer(stand.Layer()).SetActive(false);
    const SlotType second = row.changesAmmunition ? SlotType::AmmoChanger : SlotType::Uneffective;
    return {.Weapon = templates::HeroHand(hero),
            .Slots = {AddSlot(s, group, hero, 0, SlotType::Uneffective), AddSlot(s, group, hero, 1, second)},
            .Prefab = templates::AddDisplayHand(group, hero)};
}

void AddRoster(RunnerScene& s, const HeroTable& table) {
    WeaponManager& roster = s.AddManager<WeaponManager>("WeaponManager");
    s.roster = roster;
    roster.Experience = table.experience;
    roster.DamageStart = table.fullSlotsOfFirstHero.damage;
    roster.RateStart = table.fullSlotsOfFirstHero.fireRate;
    roster.RangeStart = table.fullSlotsOfFirstHero.range;
    roster.DamageIncrement = table.fullSlotsPerLaterHero.damage;
    roster.RateIncrement = table.fullSlotsPerLaterHero.fireRate;
    roster.RangeIncrement = table.fullSlotsPerLaterHero.range;
    for (int i = 0; i < RosterSize; ++i)
        roster._weapons.push_back(AddRosterEntry(s, SuperHeroType(i), table.roster[i]));
}

/// Aiming, steering and hovering each move an object of their own, nested in that order.
void AddHandContainer(Player& player) {
    constexpr float RowSpacing = 4;  // in the container's units

    SceneObject& aim = player.Object().AddChild("Aim");
    player.handRotationFollower = aim.Add<HandRotationFollower>();
    player.handRotationFollower->SetEnabled(false);

    SceneObject& lean = aim.AddChild("Lean");
    player._characterController->RotationObject = lean;

    SceneObject& hover = lean.AddChild("Hover");
    player._animator = kit::Animate(hover, AnimationClip::Loop(2).Bob("", {0, 0.02f, 0})).Get<Animator>();
    player._handContainer = hover.AddChild("Hands").SetLocalScale(measures::HandSpacing / RowSpacing);
}

void AddRunner(RunnerScene& s, const Stats& perGateCount) {
    SceneObject& runner = s.scene.Add("Player", Vec3(0, measures::RowY, 0)).SetTag(Tags::PlayerWall);
    // One collider for the whole row, so that nothing is collected twice.
    kit::Trigger(runner, {.size = {measures::RowColliderWidth, 0.9f, 0.6f}, .layer = Layers::Player});
    kit::Body(runner, {.kinematic = true});

    Player& player = runner.Add<Player>();
    player._characterController = runner.Add<CharacterController>();
    templates::TuneMovement(*player._characterController);
    player._damageMultiplier = perGateCount.damage;
    player._fireRateMultiplier = perGateCount.fireRate;
    player._rangeMultiplier = perGateCount.range;
    player.layermask = MaskOf(Layers::Boss);
    AddHandContainer(player);

    player._levelUpParticle = runner.AddChild("Level Up").SetActive(false);
    kit::Ring(*player._levelUpParticle, {.color = palette::Gold, .scale = 1.6f});
    kit::Stars(*player._levelUpParticle);
    // Over the row, a little behind it and off the runner's line, so that from the camera it stands beside the first
    // hand's line of fire rather than on it, and hides neither a hand nor the road ahead.
    player.PetParent = runner.AddChild("Pet Anchor", Vec3(-0.9f, 1.45f, -0.4f));
    player.PetManager = s.AddManager<PetManager>("PetManager");

    s.game.Player = player;
    s.game._characterController = player._characterController;
}

void AddModes(RunnerScene& s) {
    s.AddManager<BuffManager>("BuffManager");
    s.marketingFever = s.AddManager<CpiFeverModeManager>("CpiFeverModeManager");

    ElementModeManager& elements = s.AddManager<ElementModeManager>("ElementModeManager");
    elements._fireColor = templates::FireColor;
    elements._iceColor = templates::IceColor;
    elements._lightningColor = templates::LightningColor;
    elements._fireParticle = templates::Flame();
    elements._elementModeParticles = templates::ElementBursts();
}

}  // namespace

void AddPlayerRow(RunnerScene& s) {
    const auto table = LoadTable<HeroTable>("heroes");
    AddModes(s);
    AddRoster(s, table);
    AddRunner(s, table.perGateCount);
}

void AddEffects(RunnerScene& s) {
    PrefabManager& prefabs = s.prefabs;
    for (int i = 0; i < UnlockableHeroCount; ++i) {
        prefabs.HumanEffects.push_back({SuperHeroType(i), templates::HeroHitEffect(SuperHeroType(i))});
    }
    prefabs.BridgeEffects = prefabs.HumanEffects;
    prefabs.bridgeCrash = templates::BridgeCrash();
    prefabs.GiftGateEffect = templates::GiftGateEffect();
    prefabs.HandWorldCanvas = templates::HandHealthBar();
    prefabs.SmokeParticle = templates::BuildingSmoke();

    // Twice as fine as the other screens, which is what the size of its letters is given for.
    SceneObject& screen = kit::Screen(s.scene.Add("Feedback"), {.sortOrder = -1});
    FeedbackManager& feedback = screen.Add<FeedbackManager>();
    feedback.parentCanvas = screen.Get<Canvas>();
    feedback.parentCanvas->referenceSize *= 2;
    feedback.feedbackTemplate = templates::FeedbackText();
}

}  // namespace scenes
