/*
 * Builds the boss footage scene, and the monster, arena, bars and fight camera that other scenes
 * reuse. `BuildAdBoss` sets the switches and one level, then calls `AddMarketingBoss`, which hangs
 * the monster, its landing point and the camera's target on a single stage object. The stage waits
 * at the road's end until `ArenaStage` finds the finish line in play and moves it there, so
 * distances beneath it are measured from that line. The animation graph then paces the fight, its
 * clips calling `Boss` methods at set moments. Colliders, bars and colours all follow one part
 * order: legs, body, head.
 */
#include "content/scenes/marketing/AdBoss.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/targets/Treasure.h"
#include "content/models/world/Road.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/marketing/Footage.h"
#include "content/templates/Fleeting.h"
#include "content/templates/RoadItems.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/AnimEvent.h"
#include "game/marketing/BodyMarkers.h"
#include "game/marketing/Boss.h"
#include "game/marketing/BulletCollider.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/FollowObjectUI.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace scenes {
namespace {

using kit::Shape;

// Where things stand in the arena, from the finish line along the road.
constexpr float StandZ = 22;          ///< The row stops here, on the prize's trigger.
// Measured from the finish line like `StandZ`, so the monster lands 40 - 22 = 18 units beyond the
// pad where the row stops. The fight view's target is derived from it and moves along with it.
constexpr float BossZ = 40;           ///< Where the monster lands.
constexpr Vec3 WaitingAt{11, 0, 58};  ///< Beyond the road's edge, where it waits for its cue.
// The deck must reach under the landing point, `BossZ` past the finish line, so a longer arena may
// need more pieces.
constexpr int ArenaPieces = 4;
constexpr float PickUpZ = 9;
/// Of a bar of 1, for each bullet: the row's own fire at a part's first opening takes about two thirds, and a volley or
/// two the rest.
constexpr float PartDamage = 0.12f;

const Color Hide = Color::Hex(0x7A4DFF), Belly = Color::Hex(0xFFD15C), Horn = Color::Hex(0xFFF4E0),
            Spot = Color::Hex(0xFF5FA2), Eye = Color::Hex(0xFFFFFF), Pupil = Color::Hex(0x1B1F4B);

/// A chunky toy block, as the whole monster is built of.
Shape Block(Vec3 size, Color color) {
    // The bevel follows the thinnest side, so that a flat plate is not rounded away: the belly,
    // 0.4 deep, gets 0.4 * 0.22 = 0.088, while a cube of 1.3 gets 0.286.
    return kit::Box(size, std::min({size.x, size.y, size.z}) * 0.22f, 1).Paint(color);
}

Shape Legs() {
    // One leg is modelled on the +x side and `Pair` adds its mirror image. The toes start at x 0.7
    // and step by 0.6 to 1.9, which centres them on the foot at 1.3.
    const Shape leg = Block({1.5f, 2.2f, 1.6f}, Hide).Move(1.3f, 1.1f, 0) +
                      Block({1.9f, 0.7f, 2.2f}, Hide.Darker(0.15f)).Move(1.3f, 0.35f, 0.25f);
    return leg.Pair() + Block({3.8f, 1.3f, 2}, Hide).Move(0, 2.5f, 0) +
           kit::Box({0.45f, 0.45f, 0.45f}, 0.1f).Paint(Horn).Row(3, {0.6f, 0, 0}).Move(0.7f, 0.2f, 1.3f).Pair();
}

Shape Torso() {
    return Block({4.6f, 3.4f, 2.6f}, Hide).Move(0, 1.7f, 0) + Block({3, 2.4f, 0.4f}, Belly).Move(0, 1.6f, 1.3f) +
           kit::Sphere(0.32f, 8).Paint(Spot).Move(1.7f, 2.8f, 1.2f).Pair();
}

Shape Arm() {
    // The origin is the shoulder and everything hangs below it, because the clips turn the arm
    // about its origin. Centring the mesh instead would make the arm spin about its elbow.
    return Block({1.3f, 1.3f, 1.3f}, Hide).Move(0, -0.4f, 0) + Block({1.1f, 2.6f, 1.1f}, Hide).Move(0, -2, 0) +
           Block({1.6f, 1.3f, 1.6f}, Belly).Move(0, -3.6f, 0) +
           kit::Spike({0, -3.2f, 0.8f}, {0, -3.3f, 1.6f}, 0.22f).Paint(Horn).Row(3, {0, 0, 0}).Move(0.45f, 0, 0) +
           kit::Spike({0, -3.2f, 0.8f}, {0, -3.3f, 1.6f}, 0.22f).Paint(Horn).Move(-0.45f, 0, 0);
}

Shape Head() {
    const Shape eye = kit::Sphere(0.5f, 10).Paint(Eye).Move(0.75f, 0.5f, 1.05f) +
                      kit::Sphere(0.24f, 8).Paint(Pupil).Move(0.8f, 0.5f, 1.48f);
    const Shape horn = kit::Spike({1.1f, 1.2f, 0}, {1.7f, 2.6f, -0.2f}, 0.35f, 8).Paint(Horn);
    // The head's underside lies at y 0, where it meets the neck, so that it nods from there. Four
    // teeth spaced by 0.5 start at -0.75 and end at 0.75, which keeps them in the middle of the
    // mouth.
    return Block({3, 2.2f, 2.4f}, Hide).Move(0, 1.1f, 0) + eye.Pair() + horn.Pair() +
           Block({2.2f, 0.5f, 0.3f}, Pupil).Move(0, 0.05f, 1.2f) +
           kit::Box({0.35f, 0.4f, 0.2f}, 0.05f).Paint(Horn).Row(4, {0.5f, 0, 0}).Move(-0.75f, 0.2f, 1.32f);
}

Shape Jaw() {
    return Block({2.6f, 0.7f, 2}, Hide.Darker(0.1f)) +
           kit::Box({0.35f, 0.35f, 0.2f}, 0.05f).Paint(Horn).Row(3, {0.6f, 0, 0}).Move(-0.6f, 0.4f, 0.9f);
}

/// The clips that run the fight: it lands and flexes, swipes at the row once, and then opens one part after another
/// to its fire in slow motion; a fallen part makes it reel.
AnimationGraphPtr Choreography(bool strikes) {
    using Clip = AnimationClip;
    // Key times and call times are fractions of the clip's length, not seconds. The quoted names
    // are those that `AddMonster` gives its nodes, and an empty name is the model itself, so
    // renaming a node there means renaming it in the clips.
    const auto idle = Clip::Loop(1.6f)
                          .Bob("Torso", {0, 0.12f, 0})
                          .Swing("Head", {4, 0, 3})
                          .Swing("ArmL", {0, 0, 6})
                          .Swing("ArmR", {0, 0, -6}, 0.5f);
    // The keys only lift the model, 7 units at half time, and bring it back to where it was. The
    // way from the waiting place to the landing is not in the clip; `jumpFinishPos` holds its end.
    const auto jump = Clip::Once(1.5f)
                          .Move("", {{0, {}}, {0.5f, {0, 7, 0}}, {1, {}}})
                          .Turn("ArmL", {{0, {}}, {0.5f, {0, 0, 80}}, {1, {}}})
                          .Turn("ArmR", {{0, {}}, {0.5f, {0, 0, -80}}, {1, {}}});
    // The scream comes at 0.2 of 2.4 seconds, 0.48 s in, just as the jaw reaches its full 30
    // degrees. The shake follows at 0.84 s, while both arms are still up.
    const auto flex = Clip::Once(2.4f)
                          .Turn("ArmL", {{0, {}}, {0.3f, {0, 0, 120}}, {0.8f, {0, 0, 110}}, {1, {}}})
                          .Turn("ArmR", {{0, {}}, {0.3f, {0, 0, -120}}, {0.8f, {0, 0, -110}}, {1, {}}})
                          .Turn("Jaw", {{0, {}}, {0.2f, {30, 0, 0}}, {0.7f, {30, 0, 0}}, {1, {}}})
                          .Call(0.2f, &Boss::Scream)
                          .Call(0.35f, &Boss::Shake);
    // The blow has to land when the swing does: `HitPlayer` is called at 0.55 of 2 seconds, 1.1 s
    // in, on the same key at which the arm comes down. Move one and the other must follow.
    const auto attack = Clip::Once(2)
                            .Turn("ArmR", {{0, {}}, {0.4f, {-60, 0, -150}}, {0.55f, {70, 0, -20}}, {1, {}}})
                            .Turn("Torso", {{0, {}}, {0.4f, {0, 25, 0}}, {0.55f, {0, -20, 0}}, {1, {}}})
                            .Call(0.55f, &Boss::HitPlayer);
    // A part stays open for a tenth of the clip's length, which slow motion stretches to three seconds.
    const auto fight = Clip::Loop(3)
                           .Swing("Torso", {0, 8, 0})
                           .Swing("ArmL", {0, 0, 25})
                           .Swing("ArmR", {0, 0, -25}, 0.5f)
                           .Swing("Head", {8, 0, 0}, 0.25f, 2)
                           .Call(0.1f, &Boss::EnableCritArea)
                           .Call(0.2f, &Boss::DisableCritAreas)
                           .Call(0.6f, &Boss::Scream);
    // Both reels share this shape and differ only in the side they lean to. The lean peaks at 0.35
    // s, with the head thrown half as far again as the torso, and `MaskArms` runs just after it,
    // at 0.42 s.
    const auto reel = [](Vec3 lean) {
        return Clip::Once(1.4f)
            .Turn("Torso", {{0, {}}, {0.25f, lean}, {1, {}}})
            .Turn("Head", {{0, {}}, {0.25f, lean * 1.5f}, {1, {}}})
            .Call(0.3f, &Boss::MaskArms);
    };
    const auto die = Clip::Once(2).Turn("", {{0, {}}, {1, {-80, 0, 0}}}).Move("", {{0, {}}, {1, {0, -0.5f, 0}}});
    // Two equal keys hold the arm at a fixed angle for as long as the loop runs. It sits on a
    // layer of its own, so that the arm can hang while the base layer goes on with the fight.
    const auto droop = [](const char* arm, float roll) {
        return Clip::Loop(1).Turn(arm, {{0, {0, 0, roll}}, {1, {0, 0, roll}}});
    };
    // No `next` names `Jump`, `GetDamage`, `GetDamage2` or `Die`, so they have to be started from
    // outside the graph, by these exact names. Without `strikes`, `Flex` leads straight to `Fight`
    // and no state leads to `Attack`. `Fight` has no `next` because its clip loops until something
    // interrupts it.
    return Animations({
        {.name = "idle", .clip = idle},
        {.name = "Jump", .clip = jump, .next = "Flex"},
        {.name = "Flex", .clip = flex, .next = strikes ? "Attack" : "Fight"},
        {.name = "Attack", .clip = attack, .next = "Fight"},
        {.name = "Fight", .clip = fight},
        {.name = "GetDamage", .clip = reel({-25, 0, 10}), .next = "Fight"},
        {.name = "GetDamage2", .clip = reel({-25, 0, -10}), .next = "Fight"},
        {.name = "Die", .clip = die, .isFinal = true},
        {.name = "Left Arm Hangs", .clip = droop("ArmL", -35), .layer = Boss::FirstArmLayer},
        {.name = "Right Arm Hangs", .clip = droop("ArmR", 35), .layer = Boss::SecondArmLayer},
    });
}

SceneObject& HitSpark(const char* name, Color color) {
    return templates::Fleeting(name, 0.8f, [color](SceneObject& root) {
        kit::Sparks(root, {.color = color, .scale = 0.12f});
        kit::Flash(root, {.color = color, .scale = 0.1f});
    });
}

SceneObject& PartBurst() {
    return templates::Fleeting("Boss Part Burst", 1.5f, [](SceneObject& root) {
        kit::Puff(root, {.color = Hide.Lighter(0.3f), .scale = 0.35f});
        kit::Stars(root, {.color = palette::Gold, .scale = 0.3f});
        kit::Confetti(root, {.scale = 0.3f});
    });
}

/// Where the monster's back meets the road: a cloud of dust, sparks and stars, so that its fall lands.
SceneObject& CrashBurst() {
    return templates::Fleeting("Boss Crash", 2, [](SceneObject& root) {
        kit::Puff(root, {.color = palette::White, .scale = 0.5f});
        kit::Flash(root, {.color = palette::Gold, .scale = 0.3f});
        kit::Sparks(root, {.color = palette::Action, .scale = 0.35f});
        kit::Stars(root, {.color = palette::Gold, .scale = 0.45f});
        kit::Confetti(root, {.scale = 0.45f});
    });
}

}  // namespace

SceneObject& BossArena() {
    return Template("Boss Arena", [](SceneObject& root) {
        root.Add<PoolableObject>();
        // Baked once, outside the loop, so that all pieces of the deck share one mesh.
        const MeshPtr deck = kit::Bake(models::RoadDeck(measures::PieceLength));
        for (int i = 0; i < ArenaPieces; ++i) {
            SceneObject& piece = root.AddChild("Deck", Vec3(0, 0, float(i) * measures::PieceLength));
            kit::Mesh(piece, deck, {.material = kit::Matte(), .castShadows = false});
        }
        SceneObject& line = root.AddChild("Line", Vec3(0, 0, measures::FinishLineZ));
        kit::Trigger(line,
                     {.size = {measures::RoadWidth + 3, 4, 0.5f}, .center = {0, 1, 0}, .layer = Layers::FinishLine});
        kit::Mesh(line, models::FinishStrip(measures::RoadWidth),
                  {.position = {0, 0.02f, 0}, .material = kit::Matte()});
        kit::Mesh(line, models::FinishTower().Move(measures::RoadHalfWidth + 0.25f, 0, 0).Pair());
        FinishLine& finish = line.Add<FinishLine>();
        // One burst for each edge of the road, created switched off and handed to the finish line,
        // so that nothing plays while the row is still on its way.
        for (const float side : {-1.0f, 1.0f}) {
            finish._confettis.push_back(
                kit::Confetti(line, {.position = {side * measures::RoadHalfWidth, 0.8f, 3}, .count = 40})
                    .Object()
                    .SetActive(false));
        }

        // The line stands at `FinishLineZ` inside this arena, so the pad adds that to `StandZ`.
        // The monster's stage sits on the line itself and must not add it.
        SceneObject& stand = root.AddChild("Stand", Vec3(0, 0, measures::FinishLineZ + StandZ));
        kit::Trigger(stand,
                     {.size = {measures::RoadWidth, 3, 1}, .center = {0, 1.5f, 0}, .layer = Layers::FinishWeapon});
        kit::Mesh(stand, kit::Disc(2.2f, palette::Gold, palette::Action.WithAlpha(0.2f)).Move(0, 0.03f, 0),
                  {.material = kit::Sheer(), .castShadows = false});
    });
}

namespace {

/// Puts the monster's stage beyond the finish once the level has placed it.
class ArenaStage : public Component {
private:
    void OnFrame() override {
        // The line exists only once the level has been laid out, so the search repeats each frame
        // until it succeeds. The stage then takes the line's height and distance but stays at x 0,
        // and the component switches itself off, so the stage moves just once.
        const Ref<FinishLine> line = FindFirst<FinishLine>();
        if (!line) return;
        Object().SetPosition({0, line->Position().y, line->Position().z});
        SetEnabled(false);
    }
};

/// A part's bar at the top of the screen, and sights that hang over the part on the screen while it is open. Both are
/// in a frame that fills the screen and is shown only then.
Slider& PartBar(SceneObject& parent, int part, Color color) {
    // `part` indexes this list, so it must be 0, 1 or 2. The three frames put their bars in the
    // same spot, which works because each starts hidden and is meant to be shown in its own turn.
    constexpr const char* Names[] = {"LEGS", "BODY", "HEAD"};
    SceneObject& frame = kit::Group(parent, fmt::format("Part Bar {}", part + 1));
    SceneObject& holder = kit::Group(frame, "Holder", {kit::Top, {0, -190}, {400, 60}});
    const kit::BarParts bar = kit::ProgressBar(holder, "Bar", {kit::Center, {24, 0}, {330, 38}}, color);
    bar.label.text = Names[part];
    kit::Icon(holder, "👹", {kit::Left, {28, 0}, {58, 58}});
    bar.slider.SetValue(1);

    FollowObjectUI& sights = frame.Add<FollowObjectUI>();
    sights.uiElement = kit::Icon(frame, "🎯", {kit::Center, {}, {84, 84}}).Get<UiRect>();
    // The same index as in the boss's lists, which ties the sights to the part whose bar they
    // share a frame with.
    sights.index = part;
    frame.SetActive(false);
    return bar.slider;
}

/// The row's health, which shows once the fight begins.
Slider& RowBar(SceneObject& parent) {
    SceneObject& frame = kit::Group(parent, "Row Bar", {kit::Bottom, {0, 150}, {320, 60}});
    const kit::BarParts bar = kit::ProgressBar(frame, "Bar", {kit::Center, {24, 0}, {250, 38}}, palette::Good);
    kit::Icon(bar.root, "❤️", {kit::Left, {-30, 0}, {58, 58}});
    bar.slider.SetValue(1);
    // The heart is a child of the bar, so hiding the bar's root hides both. The frame around them
    // stays active and draws nothing itself.
    bar.root.SetActive(false);
    return bar.slider;
}

Boss& AddMonster(RunnerScene& s, SceneObject& stage, bool strikes) {
    // The rig stands at the waiting place and the model hangs beneath it, so that clips which move
    // the model work as offsets from the rig.
    SceneObject& rig = stage.AddChild("Boss Rig", WaitingAt);
    // It faces the row, which comes along +z.
    SceneObject& model = rig.AddChild("Monster").SetLocalAngles({0, 180, 0});
    // The parts are nested as a body is: torso on legs, arms and head on torso, jaw on head. A
    // turn of the torso therefore carries everything above it, and the legs stay planted.
    SceneObject& legs = model.AddChild("Legs");
    kit::Mesh(legs, Legs());
    SceneObject& torso = legs.AddChild("Torso", Vec3(0, 3, 0));
    kit::Mesh(torso, Torso());
    for (const float side : {-1.0f, 1.0f}) {
        // The sides are the model's own. As the model is turned by 180 degrees, `ArmL` at local x
        // -2.9 stands at +2.9 across the road.
        SceneObject& arm = torso.AddChild(side < 0 ? "ArmL" : "ArmR", Vec3(side * 2.9f, 3, 0));
        kit::Mesh(arm, Arm());
    }
    SceneObject& head = torso.AddChild("Head", Vec3(0, 3.4f, 0.1f));
    kit::Mesh(head, Head());
    kit::Mesh(head.AddChild("Jaw", Vec3(0, -0.05f, 0.2f)), Jaw());
    kit::BlobShadow(model, 3.5f);

    // `Boss`, `Animator` and `AnimEvent` sit together on the model, the object that the clips'
    // empty name stands for and under which all their named nodes lie.
    Boss& boss = model.Add<Boss>();
    boss.bossAnimator = model.Add<Animator>();
    boss.bossAnimator->graph = Choreography(strikes);
    // A child of the stage, so that it moves to the finish line together with the monster. A
    // position stored here as numbers would be out of date once `ArenaStage` has run.
    boss.jumpFinishPos = stage.AddChild("Landing", Vec3(0, 0, BossZ));
    boss.bulletHitParticle = HitSpark("Boss Glance", palette::White);
    boss.bulletcritParticle = HitSpark("Boss Crit", palette::Gold);
    boss.bulletPartDefeatParticle = PartBurst();
    boss.crashParticle = CrashBurst();
    boss.screamParticle = model.AddChild("Roar", Vec3(0, 8, 1.5f)).SetActive(false);
    kit::Ring(*boss.screamParticle, {.color = palette::Gem, .rate = 6, .scale = 2.5f});
    // This one hangs on the player instead of the monster, so that the stars show on the row when
    // it is struck.
    boss.hitParticle = s.game.Player->Object().AddChild("Struck").SetActive(false);
    kit::Stars(*boss.hitParticle, {.color = palette::Gold, .rate = 10});
    boss.screenShakeFeedback = {.degrees = 0.4f, .seconds = 0.15f};
    boss.screenShakeHitFeedback = {.degrees = 2.5f, .seconds = 0.5f};
    model.Add<AnimEvent>().boss = boss;

    // Each part opens as a wall before the monster, so that the row's level fire finds it, and shows as a bright spot.
    const struct {
        SceneObject* part;
        float height;
    } parts[] = {{&legs, 1.5f}, {&torso, 4.5f}, {&head, 9}};
    const Color colors[] = {palette::Good, palette::Action, palette::Bad};
    // `parts`, `colors` and the bar's names each have three entries, in the same order, and must
    // grow together with `Boss::Parts`. Colliders and sliders are appended in step, so entry `i`
    // of both lists belongs to the same part.
    for (int i = 0; i < Boss::Parts; ++i) {
        parts[i].part->Add<BodyPart>();
        const float height = parts[i].height;
        SceneObject& area = model.AddChild(fmt::format("Weak Spot {}", i + 1), Vec3(0, height, 2));
        // Subtracting the height puts each wall's centre at 5 above the road, whichever part it
        // belongs to: 1.5 + 3.5, 4.5 + 0.5 and 9 - 4. With a height of 12 it spans -1 to 11, so
        // level fire meets it, while the twinkles stay at the part's own height.
        BoxCollider& wall = kit::Trigger(area, {.size = {6, 12, 1}, .center = {0, 5 - height, 0}});
        BulletCollider& hit = area.Add<BulletCollider>();
        hit.boss = boss;
        hit.howmuchDamageTaken = PartDamage;
        boss.bodyColliders.push_back(wall);
        kit::Twinkles(area, {.color = colors[i], .rate = 12, .scale = 2});
        boss.healthSliders.push_back(PartBar(s.run->Object(), i, colors[i]));
    }
    return boss;
}

void AddFightView(RunnerScene& s, SceneObject& stage) {
    Player& row = *s.game.Player;
    // The view is created inactive and reaches the player as `finishBossCam`. With the row on the
    // pad at 22, it stands near 13, 5.5 up, and looks at a point 5 up at 34, six units before the
    // monster, so that the line of sight is almost level.
    VirtualCamera& view = stage.AddChild("Fight View").SetActive(false).Add<VirtualCamera>();
    view.priority = 40;
    view.blendSeconds = 1;
    view.follow = row.Object();
    view.followOffset = {0, 5.5f, -9};
    view.lookAt = stage.AddChild("Fight Centre", Vec3(0, 5, BossZ - 6));
    view.lens.fieldOfView = 62;
    row.finishBossCam = view.Object();
}

}  // namespace

CpiSettings& AddMarketingBoss(RunnerScene& s, int roadPieces, bool strikes) {
    Player& row = *s.game.Player;
    // A first guess at the end of the road, which `ArenaStage` corrects. `roadPieces` should match
    // the number of pieces in the level, so that the monster does not wait in the middle of the
    // run.
    SceneObject& stage = s.scene.Add("Boss Stage", Vec3(0, 0, float(roadPieces) * measures::PieceLength));
    stage.Add<ArenaStage>();
    AddMonster(s, stage, strikes);
    AddFightView(s, stage);

    // Only a monster that strikes puts the row's health at stake; without one the bar would hide the army's count.
    if (strikes) row.playerHealthSlider = RowBar(s.run->Object());

    SceneObject& marker = stage.AddChild("Crosshair").SetActive(false);
    kit::Ring(marker, {.color = palette::Bad, .rate = 4, .scale = 0.8f});
    PointDetector& detector = stage.Add<PointDetector>();
    // The ray meets only objects on this layer. The detector and the settings below get the same
    // mask and the same marker, so that both aim at the same things and move one crosshair.
    detector.RaycastLayerMask = MaskOf(Boss::OpenCritLayer);
    detector._debugSphere = marker;

    CpiSettings& settings = s.AddManager<CpiSettings>("CpiSettings");
    settings.player = row;
    settings._debugSphere = marker;
    settings.RaycastLayerMask = MaskOf(Boss::OpenCritLayer);
    settings.showDebugCrosshair = true;
    const Text& hint =
        kit::Ribbon(s.run->Object(), "HOLD AND RELEASE TO SHOOT", {kit::Bottom, {0, 260}, {460, 70}}, palette::Action);
    // The ribbon returns its text, and the text's parent is the ribbon itself. Switching that
    // parent hides the words and their background together.
    settings.taptoShootObj = hint.Object().Parent();
    settings.taptoShootObj->SetActive(false);
    // Reads what `AddFightView` has stored in the player, so that call has to come first.
    settings.vcam = row.finishBossCam->Get<VirtualCamera>();

    row.Timer = kit::Group(s.run->Object(), "Timer", {kit::Top, {0, -290}, {220, 100}}).SetActive(false);
    kit::Title(*row.Timer, "", kit::Inset(), 80);
    return settings;
}

void BuildAdBoss(Scene& scene) {
    BuildRunnerScene(scene, [](RunnerScene& s) {
        ClearForFootage(s);
        CpiManager& cpi = *s.marketing;
        cpi.CpiModeActive = true;
        cpi.BulletsMoveX = false;
        cpi.FireRate = 40;
        cpi.Range = 40;

        // `RoadPieces` sizes the level's road and also places the stage, and `ShownLevel` is both
        // the saved level and the number of the only level in the list. Each is named once so that
        // the two uses cannot drift apart.
        constexpr int RoadPieces = 11, ShownLevel = 6;
        s.data.Level = ShownLevel;
        const auto level = std::make_shared<LevelData>(LevelData{.Level = ShownLevel, .FinishLine = BossArena()});
        level->Roads.resize(RoadPieces);
        level->Obstacles = BossRoad();
        // Replaces the Weblin entry of the roster, so that the road's gate to that hero hands out
        // the hand with the gear on it.
        s.roster->_weapons[int(SuperHeroType::Weblin)].Weapon = BossHand();
        s.scene.Add("Hand Pick Up", BuildPickUp).SetPosition({0, measures::RoadY, PickUpZ});
        s.levels->Levels = {level};

        // The fight's view stays on the row, where the monster is framed: a view that rode along with a shot turned
        // with it past the monster, or off the road after a shot that missed.
        AddMarketingBoss(s, RoadPieces, true);
    });
}

}  // namespace scenes
