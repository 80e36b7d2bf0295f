#include "content/scenes/marketing/AdArea.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Skins.h"
#include "content/models/targets/Bandit.h"
#include "content/scenes/PlayerRow.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/templates/Heroes.h"
#include "content/templates/targets/HumanGear.h"
#include "content/templates/targets/Humans.h"
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/behaviours/DieTimer.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/AdditiveMoney.h"
#include "game/marketing/CPIAreaHand.h"
#include "game/marketing/ClimberHuman.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/HandSwitcherMerge.h"
#include "game/marketing/HumanSpawner.h"
#include "game/marketing/HumanSpawnerBuild.h"
#include "game/marketing/SimulationBulletParticle.h"
#include "game/marketing/SimulationHuman.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/slicing/SliceableHuman.h"

using namespace engine;

namespace scenes {
namespace {

// The square is laid out along z from the hand, across the street, to the tower.
constexpr float StreetZ = 14;  ///< Where the runners cross.
constexpr float StreetHalfDepth = 5;
constexpr float SpawnX = 22;           ///< Just outside the picture.
constexpr float TowerZ = 34;           ///< Of its front.
constexpr Vec3 TowerSize{16, 33, 10};  ///< As high as the highest climb and a storey more.
constexpr float PersonScale = 3;
constexpr float ClimberStandOff = 0.6f;  ///< From the tower's face, so that a climber's front is against it.
constexpr float RunSpeed = 4;            ///< Units a second.
/// Low on the near paving, below the street in the picture, so that the runners pass beyond it rather than through it.
constexpr Vec3 HandPlace{2.4f, 4.6f, -3};
constexpr float HandScale = 4.5f;
constexpr Vec3 CameraPlace{0, 13, -14};
constexpr float CameraPitch = 17;
constexpr Vec3 FirstAim{0, 0.05f, StreetZ};
constexpr int Heroes = UnlockableHeroCount;
/// The near kerb: the aim is taken only on the street and beyond, so that a press low on the screen still aims at
/// people.
constexpr float AimFromZ = StreetZ - StreetHalfDepth - 2.1f;
/// How steeply a hand may point down, as a drop per unit of ground covered: enough for the near kerb, not so much that
/// the hand lies flat.
constexpr float SteepestAimDrop = 0.55f;
/// How long the aim's hint stays away after the last press.
constexpr float AimHintReturnSeconds = 4;

constexpr Color Paving = Color::Hex(0xD9D2F2), Kerb = Color::Hex(0xFFFFFF), Asphalt = Color::Hex(0x8D8FC7);

/// A person who climbs. Hands over head in turn, and feet after them.
AnimationClip Climbing() {
    return AnimationClip::Loop(0.7f)
        .Turn("ArmL", {-160, 0, -10})
        .Turn("ArmR", {-160, 0, 10})
        .Swing("ArmL", {25, 0, 0})
        .Swing("ArmR", {-25, 0, 0})
        .Turn("ForearmL", {-30, 0, 0})
        .Turn("ForearmR", {-30, 0, 0})
        .Turn("ThighL", {-40, 0, 0})
        .Turn("ThighR", {-40, 0, 0})
        .Swing("ThighL", {-30, 0, 0})
        .Swing("ThighR", {30, 0, 0})
        .Turn("ShinL", {60, 0, 0})
        .Turn("ShinR", {60, 0, 0});
}

/// Arms out ahead and legs together, tipping forwards off the roof.
AnimationClip Diving() {
    return AnimationClip::Once(0.5f)
        .Turn("Hips", {{0, {}}, {1, {70, 0, 0}}})
        .Turn("ArmL", {{0, {}}, {1, {-170, 0, -5}}})
        .Turn("ArmR", {{0, {}}, {1, {-170, 0, 5}}})
        .Turn("Head", {{0, {}}, {1, {-30, 0, 0}}});
}

AnimationClip Running() {
    return AnimationClip::Loop(0.5f)
        .Bob("Hips", {0, 0.05f, 0}, 0, 2)
        .Turn("Hips", {8, 0, 0})
        .Swing("ThighL", {45, 0, 0})
        .Swing("ThighR", {-45, 0, 0})
        .Turn("ShinL", {40, 0, 0})
        .Turn("ShinR", {40, 0, 0})
        .Swing("ArmL", {-50, 0, 0})
        .Swing("ArmR", {50, 0, 0})
        .Turn("ForearmL", {-80, 0, 0})
        .Turn("ForearmR", {-80, 0, 0});
}

AnimationGraphPtr AreaMoves() {
    static const AnimationGraphPtr graph = Animations(
        {{"Running", Running()}, {"Climb", Climbing()}, {.name = "Dive", .clip = Diving(), .isFinal = true}});
    return graph;
}

SkinnedMeshRenderer& WebTemplate() {
    return *Template("Area Web", [](SceneObject& root) {
                kit::Skinned(
                    root, models::YarnTangle(0), {}, {models::YarnTangle(1)},
                    {.name = "Web", .material = Share(Material{.color = palette::White}), .castShadows = false});
            }).GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

SceneObject& DollarBurst() {
    return Template("Dollar Burst", [](SceneObject& root) {
        kit::Coins(root, {.count = 8, .scale = 2});
        kit::Twinkles(root, {.color = palette::Good, .count = 10, .scale = 2.5f});
    });
}

/// What the hits have brought in, shown from the first hit on, so that the loop has a score to watch grow.
class AreaTakings : public Component {
public:
    static inline Ref<AreaTakings> current;
    Ref<Text> label;

    void Take(int amount) {
        _total += amount;
        label->text = fmt::format("{}$", _total);
        Object().SetActive(true);
        tween::Kill(Object());
        Object().SetLocalScale(1);
        tween::PunchScale(Object(), Vec3(0.18f), 0.3f);
    }

private:
    int _total = 0;
};

/// Each pop-up rings as it shows, so that a hit is heard over the shots, and adds its money to the takings.
class MoneyChime : public Component {
    void OnFirstFrame() override {
        SoundManager::Play(&SoundManager::Coin);
        if (AreaTakings::current) AreaTakings::current->Take(Get<AdditiveMoney>()->Amount);
    }
};

AdditiveMoney& MoneyPopUp() {
    return *Template("Money PopUp", [](SceneObject& root) {
                // Large and bright, as it fades soon after it shows.
                root.Add<UiRect>().size = {280, 100};
                AdditiveMoney& money = root.Add<AdditiveMoney>();
                root.Add<MoneyChime>();
                money._image = kit::Icon(root, "💵", {kit::Left, {44, 0}, {84, 84}});
                money._textTmp =
                    kit::Label(root, "+5$", {kit::Right, {-96, 0}, {190, 96}}, {.size = 64, .color = palette::Good});
            }).Get<AdditiveMoney>();
}

/// The people of the square, in bright clothes, each with a ragdoll, a blade's cut and a web that is its own.
List<Ref<SceneObject>> People() {
    struct Outfit {
        Color shirt, trousers, hat;
        models::Headgear headgear;
    };
    const Outfit outfits[] = {
        {Color::Hex(0xFF8A2B), Color::Hex(0x33407F), Color::Hex(0xFFD53E), models::Headgear::Cap},
        {Color::Hex(0x2F9BFF), Color::Hex(0x3A3D5C), Color::Hex(0xFF4D5A), models::Headgear::Beanie},
        {Color::Hex(0xD45CFF), Color::Hex(0x283185), Color::Hex(0x35D463), models::Headgear::Fedora},
        {Color::Hex(0x35D463), Color::Hex(0x5B3A29), Color::Hex(0x2F9BFF), models::Headgear::Cap},
    };
    const Color skins[] = {Color::Hex(0xFFD2A6), Color::Hex(0xE8A672), Color::Hex(0xB5744A), Color::Hex(0xFFD2A6)};
    // Shared by all of them.
    SkinnedMeshRenderer& web = WebTemplate();
    SceneObject& burst = DollarBurst();
    AdditiveMoney& popUp = MoneyPopUp();
    List<Ref<SceneObject>> people;
    for (int i = 0; i < std::ssize(outfits); ++i) {
        const Outfit& outfit = outfits[i];
        people.push_back(Template(fmt::format("Area Person {}", i + 1), [&](SceneObject& root) {
            SceneObject& figure = root.AddChild("Figure");
            const List<Ref<SceneObject>> bones = templates::AddBanditBones(figure);
            Animator& animator = figure.Add<Animator>();
            animator.graph = AreaMoves();
            const models::BanditLook look{skins[i],        outfit.hat,      outfit.shirt, palette::White,
                                          outfit.trousers, outfit.headgear, true};
            SkinnedMeshRenderer& body = kit::Skinned(figure, models::Bandit(look), bones, {}, {.name = "Body"});

            SimulationHuman& human = root.Add<SimulationHuman>();
            root.Add<ClimberHuman>();
            human._animator = animator;
            human.moveSpeed = RunSpeed;
            human.Collider = kit::Trigger(
                root, {.size = {0.6f, 1.1f, 0.5f}, .center = {0, 0.55f, 0}, .layer = Layers::DefaultCollision});
            human._hips = bones[models::Hips];
            human.dolarBlast = burst;
            human.dolarPopUp = popUp;
            human.ClothWeb = web;
            human.sliceableHuman = templates::AddSlicing(root, body, 0.64f);

            const auto limb = [](models::BanditBone from, models::BanditBone to, float radius,
                                 const kit::Reach& reach) {
                return kit::RagdollBone{models::BanditJoints[from].name,
                                        models::BanditJoints[to].end - models::BanditJoints[from].position, radius,
                                        reach};
            };
            kit::Ragdoll(
                root,
                {limb(models::Hips, models::Hips, 0.15f, {}), limb(models::Head, models::Head, 0.19f, kit::reach::Neck),
                 limb(models::ArmL, models::ForearmL, 0.06f, kit::reach::Shoulder),
                 limb(models::ArmR, models::ForearmR, 0.06f, kit::reach::Shoulder),
                 limb(models::ThighL, models::ShinL, 0.07f, kit::reach::Hip),
                 limb(models::ThighR, models::ShinR, 0.07f, kit::reach::Hip)},
                {.layer = Layers::Ragdoll, .mass = 40});
            root.SetLocalScale(PersonScale);
        }));
    }
    return people;
}

/// Turns a hand to wherever the aim marker is put.
class FacesAim : public Component {
    void OnEnable() override { PointDetector::OnClick.Join(this, &FacesAim::Face); }
    void OnDisable() override { PointDetector::OnClick.Leave(this); }
    void Face(Vec3 aim) {
        Vec3 to = aim - Position();
        const float ground = Length(Vec3(to.x, 0, to.z));
        if (ground < 0.01f) return;
        to.y = std::max(to.y, -SteepestAimDrop * ground);
        Object().SetRotation(LookRotation(to));
    }
};

/// Keeps the aim's hint off the screen while a finger aims, and brings it back once nobody has aimed for a while.
class AimHint : public Component {
public:
    Ref<SceneObject> hint;

private:
    void OnFrame() override {
        if (Input::PointerHeld()) _lastHeld = Time::Now();
        const bool idle = Time::Now() - _lastHeld > AimHintReturnSeconds;
        if (hint && hint->IsActiveSelf() != idle) hint->SetActive(idle);
    }
    float _lastHeld = -AimHintReturnSeconds;
};

/// The square's near side, between the camera and the street: slabs in a darker lilac, flower boxes along the kerb
/// and lamps, so that the foot of the picture is a square and not a bare floor.
kit::Shape NearPaving() {
    constexpr float KerbZ = StreetZ - StreetHalfDepth - 1.8f;
    constexpr Color Slab = Color::Hex(0xC6BDEA), Planter = Color::Hex(0xFF8FB1), Leaves = Color::Hex(0x35D463);
    kit::Shape near;
    for (int row = 0; row < 5; ++row) {
        const float z = KerbZ - 2 - 2.2f * float(row);
        near += kit::Box({1.9f, 0.04f, 1.9f}, 0.05f)
                    .Move(-24 + 2.2f * float(row % 2), 0.02f, z)
                    .Row(12, {4.4f, 0, 0})
                    .Paint(Slab);
    }
    for (const float x : {-16.0f, -9.0f, 9.0f, 16.0f}) {
        near += kit::Box({3.2f, 0.9f, 1.1f}, 0.15f).Move(x, 0.45f, KerbZ - 1.2f).Paint(Planter);
        near += kit::Sphere(0.55f, 8)
                    .Scale(1, 0.8f, 1)
                    .Move(x - 0.9f, 1.05f, KerbZ - 1.2f)
                    .Row(3, {0.9f, 0, 0})
                    .Paint(Leaves);
        near += kit::Sphere(0.18f, 6).Move(x - 0.5f, 1.5f, KerbZ - 1.4f).Row(2, {1, 0, 0}).Paint(palette::Gold);
    }
    for (const float x : {-12.5f, 12.5f}) {
        near += kit::Cylinder(0.12f, 4.5f, 0, 8).Move(x, 2.25f, KerbZ - 1).Paint(palette::Ink);
        near += kit::Sphere(0.45f, 10).Move(x, 4.7f, KerbZ - 1).Paint(Color::Hex(0xFFF3C4)).Glowing(0.7f);
    }
    return near;
}

Camera& AddSquare(Scene& scene) {
    SceneObject& square = scene.Add("Square");
    const kit::Shape ground{
        kit::Box({90, 1, 120}).Move(0, -0.5f, 30).Paint(Paving),
        kit::Box({90, 0.06f, 2 * StreetHalfDepth + 3}).Move(0, 0.03f, StreetZ).Paint(Asphalt),
        kit::Box({90, 0.2f, 0.6f}).Move(0, 0.1f, StreetZ - StreetHalfDepth - 1.8f).Paint(Kerb),
        kit::Box({90, 0.2f, 0.6f}).Move(0, 0.1f, StreetZ + StreetHalfDepth + 1.8f).Paint(Kerb),
        kit::Box({1.4f, 0.08f, 0.5f}).Move(-40, 0.07f, StreetZ).Row(20, {4.2f, 0, 0}).Paint(palette::White),
    };
    kit::Mesh(square, ground, {.material = kit::Matte(), .castShadows = false});
    kit::Mesh(square, NearPaving(), {.name = "Near Paving", .material = kit::Matte()});
    // The aim is taken only beyond the hand, so that a press on the buttons below it leaves the aim where it is.
    kit::Solid(square, {.size = {90, 1, 100}, .center = {0, -0.5f, AimFromZ + 50}, .layer = Layers::Road});

    // The tower that people climb, with rows of lit windows, and lower blocks round it.
    SceneObject& tower = square.AddChild("Tower", {0, 0, TowerZ + TowerSize.z / 2});
    const kit::Shape windows = kit::Box({1.6f, 2, 0.2f}, 0.1f).Paint(Color::Hex(0xFFE9A8)).Glowing(0.4f);
    kit::Shape front;
    for (int floor = 0; floor < 10; ++floor)
        front += windows.Move(-6, 2.5f + 3 * float(floor), -TowerSize.z / 2 - 0.05f).Row(5, {3, 0, 0});
    kit::Mesh(
        tower,
        kit::Shape{kit::Box(TowerSize, 0.4f).Move(0, TowerSize.y / 2, 0).Paint(Color::Hex(0x5B6FE6)),
                   kit::Box({TowerSize.x + 1, 1, TowerSize.z + 1}, 0.3f).Move(0, TowerSize.y, 0).Paint(palette::Panel),
                   front},
        {.material = kit::Matte()});
    kit::Solid(tower, {.size = TowerSize, .center = {0, TowerSize.y / 2, 0}, .layer = Layers::Road});

    const struct {
        Vec3 at, size;
        Color color;
    } blocks[] = {
        {{-21, 0, 40}, {14, 22, 12}, Color::Hex(0xFF8FB1)},
        {{21, 0, 40}, {14, 18, 12}, Color::Hex(0xFFB51F)},
        {{-30, 0, 24}, {10, 14, 14}, Color::Hex(0x8A5CFF)},
        {{30, 0, 24}, {10, 12, 14}, Color::Hex(0x19C9C0)},
    };
    kit::Shape scenery;
    for (const auto& block : blocks) {
        scenery += kit::Box(block.size, 0.4f).Move(block.at + Vec3(0, block.size.y / 2, 0)).Paint(block.color);
        scenery += kit::Box({block.size.x + 0.6f, 0.8f, block.size.z + 0.6f}, 0.3f)
                       .Move(block.at + Vec3(0, block.size.y, 0))
                       .Paint(block.color.Darker(0.25f));
    }
    kit::Mesh(square, scenery, {.name = "Blocks", .material = kit::Matte(), .castShadows = false});

    Camera& camera = scene.Add("Camera", CameraPlace)
                         .SetLocalAngles({CameraPitch, 0, 0})
                         .SetTag(std::string(Camera::MainTag))
                         .Add<Camera>();
    camera.background = Color::Hex(0x5EC8FF);
    camera.lens.fieldOfView = 62;
    scene.Add("Sun").SetLocalAngles({50, -35, 0}).Add<Light>();
    return camera;
}

SceneObject& AddAim(Scene& scene, Camera& camera, Canvas& money) {
    SceneObject& marker = scene.Add("Aim", FirstAim);
    DebugSphere& sphere = marker.Add<DebugSphere>();
    SpriteRenderer& sprite = marker.AddChild("Ring").SetLocalAngles({90, 0, 0}).Add<SpriteRenderer>();
    sprite.sprite = kit::Emoji("🎯");
    sprite.size = Vec2(3);
    sphere._sprite = sprite;

    PointDetector& detector = scene.Add("Point Detector").Add<PointDetector>();
    detector.RaycastLayerMask = MaskOf(Layers::Road);
    detector._debugSphere = marker;
    detector._camera = camera;
    detector.moneyCanvas = money;
    return marker;
}

void AddSpawners(Scene& scene) {
    const List<Ref<SceneObject>> people = People();
    SceneObject& spawners = scene.Add("Spawners");
    HumanSpawner* first = nullptr;
    for (const bool left : {true, false}) {
        SceneObject& side =
            spawners.AddChild(left ? "Left Spawner" : "Right Spawner", {left ? -SpawnX : SpawnX, 0, StreetZ});
        HumanSpawner& spawner = side.Add<HumanSpawner>();
        spawner.IsLeftSide = left;
        spawner.Prefabs = people;
        spawner.zOffset = StreetHalfDepth;
        spawner.moneyAmount = 20;
        spawner.SpawnRate = 0.3f;
        spawner.InitialDelay = left ? 0.5f : 0.9f;
        if (!first) first = &spawner;
    }

    HumanSpawnerBuild& climbers = spawners.AddChild("Tower Spawner").Add<HumanSpawnerBuild>();
    climbers.humanSpawner = *first;
    climbers.moneyAmount = 75;
    climbers.SpawnRate = 1.4f;
    climbers.InitialDelay = 1.2f;
    for (const float x : {-5.0f, 0.0f, 5.0f}) {
        // Against the tower's front, facing it.
        climbers.points.push_back(spawners.AddChild("Climb Point", {x, 0, TowerZ - ClimberStandOff}));
    }
}

void AddHands(Scene& scene, SceneObject& screen) {
    SceneObject& stand = scene.Add("Hands", HandPlace);
    stand.Add<FacesAim>();
    SceneObject& held = stand.AddChild("Held Throwables", {0, 0.6f, 0.8f});

    HandSwitcherMerge& switcher = scene.Add("Hand Switcher").Add<HandSwitcherMerge>();
    switcher._buttonSelectionColor = palette::Gold;
    SceneObject& buttons = kit::Grid(screen, "Hero Buttons", {kit::Bottom, {0, 84}, {480, 148}}, 6, 6);
    for (int i = 0; i < Heroes; ++i) {
        const SuperHeroType hero = SuperHeroType(i);
        SceneObject& parent = stand.AddChild(std::string(NameOf(hero))).SetActive(false);
        SceneObject& copy = templates::HeroHand(hero).Object().Copy(parent);
        copy.SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(HandScale);
        // The hand is held up before the street; its shadow would fall on the paving under the buttons, far from it.
        for (const Ref<Renderer>& renderer : copy.GetAllInChildren<Renderer>(Inactive::Include))
            renderer->castShadows = false;
        CPIAreaHand& area = copy.Add<CPIAreaHand>();
        area._repeatRate = 0.5f;
        area._bulletScale = PersonScale;
        area._shootDelay = 0.25f;
        area._firePointManual = held;
        switcher._handParents.push_back(parent);

        const kit::ButtonParts button =
            kit::Button(buttons, std::string(NameOf(hero)), {.size = {70, 70}}, {.color = palette::White});
        kit::Picture(button.root, "Portrait", {kit::Center, {0, 3}, {60, 60}}, templates::HeroIcon(hero));
        button.onClick.Wire(switcher, &HandSwitcherMerge::OpenHandByIndex, i);
        switcher._heroButtons.push_back(button.image);
    }
}

}  // namespace

void BuildAdArea(Scene& scene) {
    CpiManager& switches = scene.Add("CpiManager").Add<CpiManager>();
    switches.CpiModeActive = true;
    switches.BackgroundSkin = CpiManager::BackgroundTheme::Custom;

    RunnerScene s(scene);
    s.AddManager<LevelManager>("LevelManager");
    AddPlayerRow(s);
    AddEffects(s);
    AddSounds(s);
    // The row stays out of the picture; it is there for what the shots and the aim ask of it.
    s.game.Player->Object().SetActive(false);
    s.game._characterController->SetEnabled(false);
    s.game.Player->reachedBoss = true;

    Camera& camera = AddSquare(scene);
    SceneObject& screen = kit::Screen(scene.Add("Area Screen"));
    Canvas& money = *kit::Screen(scene.Add("Money Screen"), {.sortOrder = 1}).Get<Canvas>();
    Text& hint = kit::Ribbon(screen, "HOLD TO AIM", {kit::Top, {0, -70}, {340, 68}});
    scene.Add("Aim Hint").Add<AimHint>().hint = hint.Object().Parent();
    const kit::PillParts takings =
        kit::Pill(screen, "Takings", {kit::BottomLeft, {130, 258}, {200, 64}}, {.icon = "💵"});
    AreaTakings& taken = takings.root.Add<AreaTakings>();
    taken.label = takings.label;
    AreaTakings::current = taken;
    takings.root.SetActive(false);
    AddAim(scene, camera, money);
    scene.Add("Impacts").Add<SimulationBulletParticle>().Particle = templates::HeroHitEffect(SuperHeroType::Gauntor);
    AddSpawners(scene);
    AddHands(scene, screen);
}

}  // namespace scenes
