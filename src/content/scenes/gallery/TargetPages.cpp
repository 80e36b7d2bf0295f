/*
 * Builds the pages of gates, gate clips, bandits and the ways in which bandits fall. Gates and
 * humans are copied from their templates, and the helpers then disable the components that would
 * run the game's rules, while animators, texts and materials can still be set by hand. On the page
 * of falls, a repeater in each place keeps replacing its bandit and striking the new one in that
 * place's way.
 */
#include "content/kit/Interface.h"
#include "content/scenes/gallery/Pages.h"
#include "content/scenes/gallery/Repeater.h"
#include "content/templates/targets/Gaps.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/gates/GateSpawner.h"
#include "game/runner/gates/SinkBehindRow.h"
#include "game/runner/targets/Human.h"

using namespace engine;

// The gallery has no run going, so these are the real templates with their rules switched off.

namespace scenes {
namespace {

Gate& AddGate(SceneObject& stage, SceneObject& original, int place, const char* value) {
    // Three to a row, the far row first: place 9 is column 0 of row 3, so x = -2.25 and z = 6.6 -
    // 12.3 = -5.7.
    const Vec3 position{2.25f * float(place % 3 - 1), 0, 6.6f - 4.1f * float(place / 3)};
    Gate& gate = *original.Copy(position, {}, stage).Get<Gate>();
    // The first gate creates the stage's spawner and later ones join its list.
    stage.GetOrAdd<GateSpawner>().GateList.push_back(gate);
    gate.SetEnabled(false);
    // Looked up without a check, so a gate template must have this component somewhere in its
    // children. One of the two count texts must exist as well.
    gate.GetInChildren<SinkBehindRow>()->SetEnabled(false);
    (gate._gateCountText ? gate._gateCountText : gate._gateCounterText)->text = value;
    if (gate._greenGradient) gate._greenGradient->SetFloat("_Cutoff", 0.5f);
    return gate;
}

/// Faces the camera, whichever way its template has it.
Human& AddHuman(SceneObject& stage, SceneObject& original, Vec3 position, float yaw = 180) {
    Human& human = *original.Copy(position, Euler(0, yaw, 0), stage).Get<Human>();
    // Stops the human's own logic and movement; its animator is left alone, so callers can still
    // play clips.
    human.SetEnabled(false);
    human.SetAutoMover(false);
    return human;
}

struct Fall {
    const char* name;
    void (*strike)(Human&);
};

// Strikes need not undo anything, since each round gets a new human. The table is static, so the
// references to its entries held by repeaters and scheduled calls stay valid.
constexpr Fall Falls[] = {
    {"Ragdoll",
     [](Human& human) {
         // The body goes limp first, and the push then acts on the hips: 9 upwards and 2 along +z,
         // whatever the mass.
         human.SetRagdoll(true);
         human.HipsRidigbody->AddForce({0, 9, 2}, ForceMode::VelocityChange);
     }},
    {"Yarn",
     [](Human& human) {
         human.Animator().SetTrigger("Death");
         human.CatchInWeb(Vec3(2.4f));
         // Comes last, to end any tween that the steps before it have started on the human's
         // object.
         tween::Kill(human.Object());
     }},
    {"Death", [](Human& human) { human.Animator().SetTrigger("Death"); }},
    {"Fire", [](Human& human) { SetActive(human.particles[0].particles[0], true); }},
    {"Ice",
     [](Human& human) {
         human.SetFrostMat();
         // Stops the animation where it is, so the bandit freezes in the middle of a stride.
         human.Animator().speed = 0;
     }},
    {"Lightning", [](Human& human) { human.SetLightningMat(); }},
};

/// Stands a new bandit there, who runs for a moment and is then struck.
void Restage(SceneObject& place, const Fall& fall) {
    // Nothing is found in the first round.
    if (const Ref<SceneObject> last = place.FindChild("Victim")) last->Destroy();
    SceneObject& victim = place.AddChild("Victim", [&](SceneObject& holder) {
        AddHuman(holder, templates::CrowdMembers()[0]->Object(), place.Position(), 0);
    });
    Human& human = *victim.GetInChildren<Human>();
    human.Animator().Play("Running");
    // Struck after 0.8 s, which leaves 3.2 s of the 4 s round to watch the fall.
    human.Schedule(0.8f, [&human, &fall] { fall.strike(human); });
}

}  // namespace

void BuildGatesPage(SceneObject& stage) {
    using namespace templates;
    AddGate(stage, StatGate(), 0, "+8")._gateHeaderText->text = "DAMAGE";
    Gate& harmful = AddGate(stage, StatGate(), 1, "-5");
    harmful._gateHeaderText->text = "DAMAGE";
    // Pane and frame both take the second material of their sets, to set this gate apart from the
    // first, which shares its template.
    harmful._glassMeshRenderer->SetSharedMaterial(GatePaneMaterials()[1]);
    harmful._borderMeshRenderer[0]->SetSharedMaterial(GateFrameMaterials()[1]);
    AddGate(stage, RewardedGate(), 2, "+999");

    const Gate& coins = AddGate(stage, CoinGate(), 3, "+100");
    const Gate& gifts = AddGate(stage, GiftGate(), 4, "+1.4");
    // Placed from the gates' own positions, so the barriers follow if the gates are given other
    // places.
    GateBarriers()[0]->Copy(coins.Position() + axis::Back * 0.25f, {}, stage);
    GateBarriers()[1]->Copy(gifts.Position() + axis::Back * 0.25f, {}, stage);

    Gate& hero = AddGate(stage, HeroGate(), 5, "8");
    hero._iconImage->sprite = hero._superheroGates[1].Sprite;
    AddGate(stage, AddHandGate(), 6, "4");
    AddGate(stage, PierceGate(), 7, "12");
    AddGate(stage, SplitGate(), 8, "OPEN");
    // Moved from x = -2.25 to -0.95, to leave room for the gap on its right.
    AddGate(stage, ElementGate(), 9, "8").Object().Move({1.3f, 0, 0});
    Gap().Copy({1.3f, 0, -6.1f}, {}, stage);  // Its sign stands clear of the gate behind.
}

void BuildGateClipsPage(SceneObject& stage) {
    using enum GateEnumType;
    // Twelve clips in three columns make four rows: 4 x 182 and three spaces of 4 come to the full
    // height of 740.
    SceneObject& grid = kit::Grid(kit::Screen(stage.AddChild("Screen")), "Clips", {kit::Center, {}, {520, 740}}, 3, 4);
    for (const GateEnumType kind : {Damage, FireRate, Range, Coin, GiftBox, AddWeapon, RandomSuperHero, Fire, Ice,
                                    Lightning, Penetration, Split}) {
        templates::GateClip(kind).Copy(kit::Group(grid, "Cell", {.size = {168, 182}})).SetLocalScale(0.66f);
    }
}

void BuildHumansPage(SceneObject& stage) {
    using namespace templates;
    // Gives the animator's layer 1 full weight over the base layer.
    AddHuman(stage, BagThief(), {-1.5f, 0, 3.4f}, 120).Animator().SetLayerWeight(1, 1);
    AddHuman(stage, MotorcycleThief(), {1.3f, 0, 3.4f}, 235);
    AddHuman(stage, ShooterThief(), {-1.4f, 0, 0.4f}, -120);
    AddHuman(stage, TruckThief(), {0, 0, 0.4f});
    AddHuman(stage, CityEnemy(), {1.4f, 0, 0.4f}).Animator().Play("Melee");
    float x = -1;
    for (const Ref<Human>& member : CrowdMembers()) {
        // The members stand at -1, 0 and 1. These are exact as floats, so the comparison finds the
        // middle one, who idles while the others run.
        AddHuman(stage, member->Object(), {x, 0, -2.2f}, 0).Animator().Play(x == 0 ? "Idle" : "Running");
        x += 1;
    }
}

void BuildFallsPage(SceneObject& stage) {
    int index = 0;
    for (const Fall& fall : Falls) {
        SceneObject& place = stage.AddChild(fall.name, {1.4f * float(index % 3 - 1), 0, index < 3 ? 2 : -1.4f});
        kit::WorldLabel(place, fall.name, {.position = {0, 0.1f, -0.6f}, .size = 0.22f, .faceCamera = true});
        Repeater& repeater = place.Add<Repeater>(4.0f, [&fall](SceneObject& spot) { Restage(spot, fall); });
        // Set before the first frame reads it, so that the first bandit appears at once instead of
        // after half an interval, 2 s.
        repeater.firstAfter = 0;
        ++index;
    }
}

}  // namespace scenes
