/*
 * Assembles the people who stand, run, ride or fight on the road and in the city, as templates.
 * AddHuman makes the shared base: a figure with bones and animator, its skinned body, trigger,
 * slicing, ragdoll, webs and element looks. The templates then change the returned Human or add to
 * it, with a mover, a sack, a gun or a health bar. Order counts: bones come before whatever hangs
 * on them, and the ragdoll fills in the hips body that AddSack reads. The two crowds refer to
 * human templates and hold no figures themselves.
 */
#include "content/templates/targets/Humans.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/targets/Bandit.h"
#include "content/templates/Fleeting.h"
#include "content/templates/Heroes.h"
#include "content/templates/RowEffects.h"
#include "content/templates/targets/BanditMoves.h"
#include "content/templates/targets/HumanGear.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/runner/Layers.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/gates/SinkBehindRow.h"
#include "game/runner/obstacles/ThiefGun.h"
#include "game/runner/targets/CrowdFormation.h"
#include "game/runner/targets/Human.h"
#include "game/runner/targets/HumanGroup.h"
#include "game/slicing/SliceableHuman.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

constexpr Color Skins[] = {Color::Hex(0xFFD2A6), Color::Hex(0xE8A672), Color::Hex(0xB5744A)};
constexpr Color Denim = Color::Hex(0x33407F), Charcoal = Color::Hex(0x3A3D5C);
constexpr float ThiefScale = 1.35f;  ///< A lone thief must be seen as well as a crowd.

constexpr float WaistHeight = 0.64f;  ///< Of a standing figure as the road shows it.

using Bones = List<Ref<SceneObject>>;

/// Elbows and knees stay as they were: six bodies tumble as well as ten, and a whole crowd may fall at once.
void AddRagdoll(Human& human) {
    // A limb runs from the start of one joint to the end of another, measured from the first. With
    // ArmL and ForearmL it spans the whole arm, so the elbow needs no body; with the same joint
    // twice, as for the hips, it covers that joint alone.
    const auto limb = [](BanditBone from, BanditBone to, float radius, const kit::Reach& reach) {
        return kit::RagdollBone{BanditJoints[from].name, BanditJoints[to].end - BanditJoints[from].position, radius,
                                reach};
    };
    human.rigidbodies = kit::Ragdoll(
        human.Object(),
        {limb(Hips, Hips, 0.15f, {}), limb(Head, Head, 0.19f, kit::reach::Neck),
         limb(ArmL, ForearmL, 0.06f, kit::reach::Shoulder), limb(ArmR, ForearmR, 0.06f, kit::reach::Shoulder),
         limb(ThighL, ShinL, 0.07f, kit::reach::Hip), limb(ThighR, ShinR, 0.07f, kit::reach::Hip)},
        {.layer = Layers::Ragdoll, .mass = 40});
    // The hips have to stay first in the list above, since the front body is taken for theirs and
    // the sack is hung on it.
    human.HipsRidigbody = human.rigidbodies.front();
}

void AddWebs(Human& human, SceneObject& hips) {
    constexpr Vec3 Chest{0, 0.1f, 0};
    human.jointedWebBack =
        kit::Skinned(hips, YarnTangle(0), {}, {YarnTangle(1)},
                     {.name = "Web",
                      .position = Chest,
                      .material = Share(Material{.color = HeroColor(SuperHeroType::Weblin).Lighter(0.3f)}),
                      .castShadows = false});
    // This renderer gets no mesh here, just the same place on the chest and a size of 1.4.
    human.jointedWeb = hips.AddChild("Web Size", Chest).SetLocalScale(1.4f).Add<SkinnedMeshRenderer>();
    // Both webs start disabled, so that a fresh human wears none.
    human.jointedWebBack->SetEnabled(false);
    human.jointedWeb->SetEnabled(false);
}

void AddElementLooks(Human& human, SceneObject& view, const Bones& bones) {
    human.skinDefaultMaterial = kit::Toy();
    human.iceMat = Share(Material{.color = Color::Hex(0x5A7F90), .emission = Color::Hex(0x2F8FE0), .gloss = 1});
    human.skinTransparentMaterial =
        Share(Material{.shading = Shading::Transparent, .color = Color::Hex(0x14145A, 0.85f)});
    // The bones lie inside the body and have to show through it. Without a depth test the body
    // can't hide them, and the sorting order set below draws them after it.
    const MaterialPtr xRay = Share(Material{.shading = Shading::Transparent, .depthTest = false});
    SkinnedMeshRenderer& skeleton =
        kit::Skinned(view, BanditSkeleton(), bones, {}, {.name = "Skeleton", .material = xRay});
    skeleton.sortingOrder = 1;
    human.skeletonMesh = skeleton.Object().SetActive(false);
    // Hung on the skeleton, so the sparks come and go with it and need no switch of their own.
    kit::Sparks(*human.skeletonMesh, {.position = {0, 0.4f, 0}, .color = LightningColor, .rate = 14, .scale = 0.7f});
    ParticleSystem& flames = kit::Fire(*bones[Hips], {.position = {0, 0.15f, 0}, .rate = 18, .scale = 1.05f});
    flames.Object().SetActive(false);
    // Three slots, as on the scooter, but just the first is filled, with the flames.
    human.particles = {{{flames}}, {}, {}};
}

/// What every human is made of. Child 0 is the figure, with its animator.
Human& AddHuman(SceneObject& root, const BanditLook& look, std::string_view firstMove, const kit::Shape& held = {}) {
    // It has to be the root's first child, because CrowdMembers and WaveEnemy reach it as Child(0)
    // to turn it round.
    SceneObject& view = root.AddChild("Figure");
    const Bones bones = AddBanditBones(view);
    view.Add<Animator>().graph = BanditMoves(firstMove);
    // What is held is merged into the body, so it follows the bones and belongs to the mesh that
    // slicing works on. Crowd members cast no shadow here; RoadCrowd lays one blob under the
    // group.
    SkinnedMeshRenderer& body =
        kit::Skinned(view, Bandit(look) + held, bones, {}, {.name = "Body", .castShadows = !look.inCrowd});

    root.Add<PoolableObject>();
    Human& human = root.Add<Human>();
    human._skinnedMeshes = {body};
    human.mCollider = kit::Trigger(root, {.size = {0.6f, measures::HumanHeight, 0.4f},
                                          .center = {0, measures::HumanHeight / 2, 0},
                                          .layer = Layers::DefaultCollision});
    human.sliceableHuman = AddSlicing(root, body, WaistHeight);
    AddRagdoll(human);
    AddWebs(human, *bones[Hips]);
    AddElementLooks(human, view, bones);
    return human;
}

/// `speed` is in units a second down the road.
AutoMover& AddMover(SceneObject& root, float speed) {
    AutoMover& mover = root.Add<AutoMover>();
    // AutoMover counts in tenths of a unit, so 1.2 becomes 12. A negative speed goes against the
    // forward axis, towards the row: -0.2 becomes -2.
    mover.Speed = 10 * speed;
    mover.Direction = axis::Forward;
    return mover;
}

// To be called after AddHuman, which sets the hips body. Hung on the hips, the sack sways with the
// run and falls with the ragdoll.
void AddSack(Human& human) {
    const kit::MeshOptions onBack{.name = "Sack", .position = {0, 0.3f, -0.38f}, .angles = {20, 0, 0}};
    SceneObject& hips = human.HipsRidigbody->Object();
    // Sack and trim get the same pair of extra shapes, the first at 0.7 of the size and the second
    // swollen, so that the same change made to both keeps them fitted together.
    for (const kit::Shape& part : {LootSack(), LootSackTrim()}) {
        human.BagSkinnedMeshs.push_back(
            kit::Skinned(hips, part, {}, {part.Scale(0.7f), part.Scale(1.5f, 1.2f, 1.4f)}, onBack));
    }
    // On the root and not on the hips, so that this point does not sway with the body.
    human.moneySpawnPoint = human.Object().AddChild("Money Point", Vec3(0, 0.7f, -0.4f));
}

/// Hidden until there is damage to show.
Ref<Slider> AddHealthBar(SceneObject& root, float height) {
    // At 0.006 a unit this makes a bar 0.9 wide and about 0.16 high. It grows with the root's
    // scale, to 1.8 wide on a boss of size 2.
    constexpr Vec2 Size{150, 26};
    SceneObject& bar = kit::WorldCanvas(root, "Health Bar", {0, height, 0}, Size, 0.006f);
    const Ref<Slider> slider = kit::ProgressBar(bar, "Health", {.size = Size}, palette::Bad).slider;
    // The slider alone is switched off, so switching it on again is enough to show the bar.
    SetActive(slider, false);
    return slider;
}

SceneObject& ScooterBlast() {
    return Fleeting("Scooter Blast", 1.5f, [](SceneObject& root) {
        kit::Fire(root, {.position = {0, 0.3f, 0}, .scale = 1.8f});
        kit::Smoke(root, {.position = {0, 0.3f, 0}, .scale = 1.5f});
        kit::Debris(root, kit::Torus(0.4f, 0.15f, 8, 4).Paint(palette::Ink), {.count = 4, .scale = 1.5f});
    });
}

// `center` lies on the ground; the box is raised by half a human's height so that it stands there.
HumanGroup& AddCrowd(SceneObject& root, List<Ref<Human>> members, Vec3 center) {
    HumanGroup& crowd = root.Add<HumanGroup>();
    crowd._humanPrefabs = std::move(members);
    crowd._poolableObject = root.Add<PoolableObject>();
    crowd.mCollider = kit::Trigger(root, {.size = {1, measures::HumanHeight, 1},
                                          .center = center + Vec3(0, measures::HumanHeight / 2, 0),
                                          .layer = Layers::DefaultCollision});
    return crowd;
}

}  // namespace

List<Ref<Human>> CrowdMembers() {
    constexpr float DistantFrom = 27;
    List<Ref<Human>> members;
    for (const Color skin : Skins) {
        // The name is put together before the push, while the count is still that of the members
        // already made, so they are numbered 1 to 3.
        members.push_back(Template(fmt::format("Crowd Member {}", members.Count() + 1), [&](SceneObject& root) {
                              const BanditLook look{skin,  palette::Bad,     palette::Bad, palette::White,
                                                    Denim, Headgear::Beanie, true};
                              // The distant shape is made from the same look, so a member keeps
                              // its colours when the shapes change over.
                              kit::SetDistantShape(*AddHuman(root, look, "Idle")._skinnedMeshes.front(),
                                                   DistantBandit(look), DistantFrom);
                              // Turning and enlarging the figure alone leaves the trigger on the
                              // root as it was, 0.6 wide.
                              root.Child(0).SetLocalAngles({0, 180, 0}).SetLocalScale(1.25f);
                          }).Get<Human>());
    }
    return members;
}

SceneObject& BagThief() {
    return Template("Bag Thief", [](SceneObject& root) {
        Human& thief =
            AddHuman(root, {Skins[0], palette::Bad, Charcoal, palette::White, Charcoal, Headgear::Cap}, "Running");
        thief.isCarryBag = true;
        thief.Health = 3;
        thief.initialLayer = Layers::NameOf(Layers::DefaultCollision);
        thief.autoMover = AddMover(root, 1.2f);
        AddSack(thief);
        // The root is scaled, so trigger, sack and money point grow with the figure: the trigger
        // becomes 0.81 wide.
        root.SetLocalScale(ThiefScale);
    });
}

SceneObject& MotorcycleThief() {
    return Template("Motorcycle Thief", [](SceneObject& root) {
        Human& thief =
            AddHuman(root, {Skins[1], palette::Bad, Charcoal, palette::Gold, Denim, Headgear::Helmet}, "Drive");
        thief.isMotocyleThief = thief.randomXMovement = true;
        thief.Health = 4;
        thief.autoMover = AddMover(root, 2);
        thief.motocycle = AddScooter(root);
        // The scooter lifts the body, so the cut moves up from the 0.64 of a standing figure.
        thief.sliceableHuman->slicerOffset = 0.9f;
        thief.motocycleBlast = ScooterBlast();
        // Longer than the usual 0.4, to cover a rider, yet short of the scooter's 1.5: before
        // scaling, the scooter's trigger sticks out by 0.15 at either end.
        thief.mCollider->size.z = 1.2f;
        AddSack(thief);
        root.SetLocalScale(ThiefScale);
    });
}

SceneObject& ShooterThief() {
    return Template("Shooter Thief", [](SceneObject& root) {
        constexpr Color Plum = Color::Hex(0x8A3FC8);
        Human& thief = AddHuman(root, {Skins[0], Plum, Plum, palette::Bad, Charcoal, Headgear::Fedora}, "Aim");
        thief.isShooterThief = true;
        thief.initialAnimation = "Aim";
        // The bone is looked up by its joint's name, so AddHuman, which makes the bones, has to
        // run first.
        thief.gun = AddBlaster(*root.FindDescendant(BanditJoints[ForearmR].name));
        root.SetLocalScale(ThiefScale);
    });
}

SceneObject& TruckThief() {
    return Template("Truck Thief", [](SceneObject& root) {
        constexpr Color Overalls = Color::Hex(0xFF8A1F);
        Human& thief = AddHuman(root, {Skins[2], Charcoal, Overalls, palette::White, Overalls, Headgear::Cap}, "Sit");
        thief.isTruckThief = true;
        thief.initialAnimation = "Sit";
        // Seated, the waist is lower than on a standing figure.
        thief.sliceableHuman->slicerOffset = 0.45f;
        root.SetLocalScale(1.15f);
    });
}

SceneObject& CityEnemy() {
    return Template("City Enemy", [](SceneObject& root) {
        Human& enemy = AddHuman(
            root,
            {Skins[1], Color::Hex(0x8E96B8), Color::Hex(0xC42F48), Color::Hex(0xFFF1D0), Charcoal, Headgear::Horns},
            "Idle", Club());
        // It gets about with a NavAgent, and so has no AutoMover as the wave enemies do.
        enemy.navMesh = root.Add<NavAgent>();
        enemy.HealthSlider = AddHealthBar(root, 1.5f);
    });
}

SceneObject& WaveEnemy(EnemyType type) {
    struct Rank {
        const char* name;
        Color shirt;
        Headgear headgear;
        float size, health, speed;
    };
    // Indexed by the enum's number, so the rows have to keep the order of EnemyType, and `type`
    // has to lie between 0 and 3.
    constexpr Rank Ranks[] = {{"Small Enemy", palette::Bad, Headgear::Beanie, 0.9f, 15, 1.6f},
                              {"Medium Enemy", Color::Hex(0xFF8A1F), Headgear::Cap, 1.15f, 25, 1.3f},
                              {"Large Enemy", Color::Hex(0x8A3FC8), Headgear::Helmet, 1.45f, 40, 1},
                              {"Boss Enemy", Color::Hex(0xC42F48), Headgear::Horns, 2, 60, 0.8f}};
    const Rank& rank = Ranks[int(type)];
    return Template(rank.name, [&](SceneObject& root) {
        Human& body =
            AddHuman(root, {Skins[1], rank.shirt, rank.shirt, palette::White, Charcoal, rank.headgear}, "Idle", Club());
        // SetLocalScale hands back the root, so the size applies to everything while the turn
        // applies to the figure alone.
        root.SetLocalScale(rank.size).Child(0).SetLocalAngles({0, 180, 0});
        body.Health = rank.health;
        // The minus sends it towards the row: the small enemy's 1.6 becomes a Speed of -16.
        body.autoMover = AddMover(root, -rank.speed);

        SmallEnemy& enemy = root.Add<SmallEnemy>();
        // The two components refer to each other, so both links have to be set.
        body.Enemy = enemy;
        enemy.Human = body;
        enemy.EnemyType = type;
        enemy.EnemyAnimator = root.Child(0).Get<Animator>();
        enemy.PoolableObject = root.Get<PoolableObject>();
        // Health is a float, so the division itself does not round: 15 gives 7.5, and 60 gives 30.
        enemy.CoinValue = rank.health / 2;
        enemy.HealthSlider = AddHealthBar(root, 1.35f);
        enemy.DamageText = kit::WorldLabel(root, "", {.size = 0.5f, .color = palette::Gold, .faceCamera = true});
        enemy.DamageText->Object().SetActive(false);
    });
}

SceneObject& RoadCrowd() {
    return Template("Crowd", [](SceneObject& root) {
        // It gathers ahead of its origin by what it will step back and jog, and so is met in the place that the level
        // left for it and not inside the gate before.
        constexpr float JogSpeed = 0.2f;
        constexpr Vec3 Center{0, 0, HumanGroup::StepBack + 1.5f};
        HumanGroup& crowd = AddCrowd(root, CrowdMembers(), Center);
        crowd._autoMover = AddMover(root, -JogSpeed);

        CrowdFormation& formation = root.Add<CrowdFormation>();
        formation._crowd = crowd;
        // This is the crowd's own box, so a change made through either reference holds for both.
        formation._collider = crowd.mCollider.As<BoxCollider>();
        formation._shadow = kit::BlobShadow(root, 1, Center);

        // Two levels, so that the badge given to the formation and the sign with SinkBehindRow
        // have a transform each.
        SceneObject& badge = root.AddChild("Badge", Center + Vec3(0, 2.05f, 0));
        SceneObject& sign = badge.AddChild("Sign");
        SinkBehindRow& sinking = sign.Add<SinkBehindRow>();
        sinking._depth = 0.4f;
        sinking._shrink = true;
        // A speech bubble, with a cone flipped by the -1 to point down as its tail. Behind the
        // painted one lies an unpainted copy, 1.1 times as wide and 0.03 further back, which shows
        // round it as a rim.
        const kit::Shape bubble =
            kit::Box({1, 0.66f, 0.1f}, 0.05f) + kit::Cone(0.18f, 0.22f, 4).Scale(1, -1, 0.3f).Move(0, -0.3f, 0);
        kit::Mesh(sign, (bubble.Paint(palette::Bad) + bubble.Scale(1.1f, 1.15f, 1).Move(0, 0, 0.03f)).Glowing(),
                  {.castShadows = false});
        formation._badge = badge;
        // The bubble's face is at z -0.05, so -0.07 puts the number 0.02 in front of it.
        formation._countText = kit::WorldLabel(sign, "", {.position = {0, 0, -0.07f}, .size = 0.68f, .box = {0.9f, 1}});
    });
}

SceneObject& CityCrowd() {
    // City enemies are its one kind of member, and it is centred on its root, not ahead of it like
    // the road crowd.
    return Template("City Crowd",
                    [](SceneObject& root) { AddCrowd(root, {CityEnemy().Get<Human>()}, {}).generateRandom = true; });
}

List<Ref<SceneObject>> AddBanditBones(SceneObject& figure) {
    List<Ref<SceneObject>> bones;
    // Joint positions are measured in the figure, but a child bone is placed from its parent,
    // hence the difference: a joint at height 0.9 under one at 0.6 is placed at 0.3. Parents have
    // to stand before their children in BanditJoints, because bones[joint.parent] must already
    // exist.
    for (const BanditJoint& joint : BanditJoints) {
        bones.push_back(joint.parent < 0 ? figure.AddChild(joint.name, joint.position)
                                         : bones[joint.parent]->AddChild(
                                               joint.name, joint.position - BanditJoints[joint.parent].position));
    }
    return bones;
}

}  // namespace templates
