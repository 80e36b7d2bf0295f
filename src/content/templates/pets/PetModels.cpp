#include "content/models/pets/PetModels.h"

#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/templates/Pets.h"
#include "engine/animation/Animator.h"
#include "engine/render/meshes/Portrait.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/pets/Pet.h"
#include "game/pets/colouring/PetColorizer.h"
#include "game/pets/items/PetItemHolder.h"

using namespace engine;
using models::PetLook;
using models::PetModel;
namespace petbone = models::petbone;

// Replaces the interim ball: each pet's own model at every evolution, wired for the pet's rules.

namespace templates {
namespace {

/// The clips move the bones by these names.
const std::array<std::string, petbone::Count> BoneNames{"Body", "Limb L", "Limb R", "Tail"};

/// How much bigger each evolution stands than the first: the first step up a player sees, also in the run. The first
/// step is the largest, since its new parts are the smallest and a thumbnail must still show it.
constexpr std::array<float, PetEvolutions> Growth{1, 1.2f, 1.3f, 1.42f};
/// Worn items at the size that reads on the pet, the coat aside, which is shaped to the body.
constexpr float WeaponScale = 1.55f, HatScale = 1.3f;
/// A weapon is raised from pointing ahead, so that it shows against the sky from the front and from behind.
constexpr Vec3 WeaponRaise{-50, 0, 0};

/// Sizes the pet for the evolution whose look it sits on, as that look comes on.
class Growing : public Component {
public:
    Ref<SceneObject> frame;  ///< What the bones hang from.
    float scale = 1;

    void OnEnable() override {
        if (frame) frame->SetLocalScale(scale);
    }
};

/// Where in the attack clip the shot leaves: early, so that a pet firing four times as often still shoots each time.
constexpr float ShotPhase = 0.12f;

AnimationClip Idle(const PetModel& model) {
    AnimationClip clip = AnimationClip::Loop(1.8f);
    clip.Bob("Body", {0, 0.035f, 0}).Scale("Body", [](float phase) {
        const float breath = 0.025f * Sine(phase);
        return Vec3(1 + breath, 1 - breath, 1 + breath);
    });
    clip.Swing("Limb L", {0, 0, 0.4f * model.flap}).Swing("Limb R", {0, 0, -0.4f * model.flap});
    return clip.Swing("Tail", {0, 12, 0}, 0.25f);
}

/// Hurrying beside the hands: leaning in, bobbing and flapping twice as fast.
AnimationClip Move(const PetModel& model) {
    AnimationClip clip = AnimationClip::Loop(0.6f);
    clip.Turn("Body", {10, 0, 0}).Bob("Body", {0, 0.05f, 0}, 0, 2);
    clip.Swing("Limb L", {0, 0, model.flap}, 0, 2).Swing("Limb R", {0, 0, -model.flap}, 0, 2);
    return clip.Swing("Tail", {0, 18, 0}, 0.2f, 2);
}

/// A squash, a puff forward as the shot leaves, and back.
AnimationClip Attack(const PetModel& model) {
    AnimationClip clip = AnimationClip::Once(0.4f);
    clip.Scale("Body", {{0, {1, 1, 1}}, {0.08f, {1.12f, 0.88f, 1.12f}}, {0.3f, {0.94f, 1.08f, 0.94f}}, {1, {1, 1, 1}}});
    clip.Move("Body", {{0, {}}, {0.08f, {0, 0, -0.05f}}, {0.3f, {0, 0.02f, 0.07f}}, {1, {}}});
    clip.Turn("Limb L", {{0, {}}, {0.15f, {0, 0, model.flap}}, {1, {}}});
    clip.Turn("Limb R", {{0, {}}, {0.15f, {0, 0, -model.flap}}, {1, {}}});
    return clip.Call(ShotPhase, &Pet::FireEvent);
}

AnimationGraphPtr Moves(int index) {
    static std::array<AnimationGraphPtr, PetCount> graphs;
    AnimationGraphPtr& graph = graphs.at(size_t(index));
    const PetModel& model = models::Pet(index);
    if (!graph)
        graph = Animations(
            {{"Idle", Idle(model)},
             {.name = "Move", .clip = Move(model), .speedFrom = "animSpeed"},
             {.name = "Attack", .clip = Attack(model), .next = "Move", .speedFrom = "animSpeed", .fade = 0.04f}});
    return graph;
}

/// The look as one shape, each channel under its tint, for pictures.
kit::Shape Tinted(const PetModel& model, const PetLook& look) {
    kit::Shape whole = look.details;
    for (size_t channel = 0; channel < look.channels.size(); ++channel)
        whole += look.channels[channel].Tint(model.tints.at(channel));
    return whole;
}

/// One sub-mesh for each channel, in channel order, and the details last. Built once and shared by every copy, whose
/// bones all stand where the model's pivots say.
MeshPtr LookMesh(int index, int evolution, const SkinnedMeshRenderer& renderer) {
    static std::array<std::array<MeshPtr, PetEvolutions>, PetCount> meshes;
    MeshPtr& mesh = meshes.at(size_t(index)).at(size_t(evolution));
    if (mesh) return mesh;

    const PetLook& look = models::Pet(index).evolutions.at(size_t(evolution));
    kit::Shape whole;
    Mesh built;
    for (const kit::Shape& channel : look.channels) {
        built.subMeshes.push_back({uint32_t(whole.indices.size()), uint32_t(channel.indices.size())});
        whole += channel;
    }
    built.subMeshes.push_back({uint32_t(whole.indices.size()), uint32_t(look.details.indices.size())});
    whole += look.details;

    std::vector<SubMesh> parts = std::move(built.subMeshes);
    built = kit::ToMesh(whole);
    built.subMeshes = std::move(parts);
    for (const kit::Shape::Vertex& vertex : whole.vertices) built.boneWeights.push_back({{uint8_t(vertex.bone)}});
    built.bindPoses = SkinnedMeshRenderer::BindPoses(renderer.Object(), renderer.bones);
    return mesh = Share(std::move(built));
}

/// Each channel's material starts in its tint, which is what the colouriser changes and restores.
const std::vector<MaterialPtr>& LookMaterials(int index) {
    static std::array<std::vector<MaterialPtr>, PetCount> materials;
    std::vector<MaterialPtr>& tinted = materials.at(size_t(index));
    if (!tinted.empty()) return tinted;
    for (const Color tint : models::Pet(index).tints) {
        Material material = *kit::Toy();
        material.color = tint;
        tinted.push_back(Share(std::move(material)));
    }
    tinted.push_back(kit::Toy());
    return tinted;
}

SkinnedMeshRenderer& AddLook(SceneObject& evolutionObject, int index, int evolution,
                             std::span<const Ref<SceneObject>> bones) {
    SceneObject& object = evolutionObject.AddChild("Model");
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.bones.assign(bones.begin(), bones.end());
    renderer.mesh = LookMesh(index, evolution, renderer);
    const std::vector<MaterialPtr>& tinted = LookMaterials(index);
    const size_t channels = models::Pet(index).evolutions.at(size_t(evolution)).channels.size();
    renderer.materials.assign(tinted.begin(), tinted.begin() + long(channels));
    renderer.materials.push_back(tinted.back());
    return renderer;
}

/// A point of the pet's space as the body bone sees it, however the pet is placed.
Vec3 InBody(const PetModel& model, Vec3 point) {
    return point - model.pivots[petbone::Body];
}

SceneObject& AddItemHolder(SceneObject& body, const PetModel& model, std::string_view name, PetItemCategory slot,
                           Vec3 position, float scale, bool bounce) {
    SceneObject& holder = body.AddChild(std::string(name), InBody(model, position)).SetLocalScale(scale);
    PetItemHolder& items = holder.Add<PetItemHolder>();
    items.slot = slot;
    items.parent = holder;
    items.bounce = bounce;
    return holder;
}

/// The bones hang from a frame at the pet's feet, which each evolution sizes. Its scale is 1 while looks are bound.
std::vector<Ref<SceneObject>> AddBones(SceneObject& root, const PetModel& model) {
    SceneObject& frame = root.AddChild("Frame");
    std::vector<Ref<SceneObject>> bones;
    bones.emplace_back(frame.AddChild(BoneNames[petbone::Body], model.pivots[petbone::Body]));
    for (int bone = 1; bone < petbone::Count; ++bone)
        bones.emplace_back(bones[0]->AddChild(BoneNames[size_t(bone)], InBody(model, model.pivots[size_t(bone)])));
    return bones;
}

SceneObject& Build(SceneObject& parent, int index, bool inGame) {
    const PetModel& model = models::Pet(index);
    SceneObject& root = parent.AddChild(fmt::format("{}{}", PetName(index), inGame ? " Runner" : ""));
    Pet& pet = root.Add<Pet>();
    pet._petIndex = index;
    pet._inGamePet = inGame;

    const std::vector<Ref<SceneObject>> bones = AddBones(root, model);
    SceneObject& body = *bones[0];

    List<ColorablePet> colorables;
    for (int evolution = 0; evolution < PetEvolutions; ++evolution) {
        SceneObject& look = root.AddChild(fmt::format("Evolution {}", evolution));
        SkinnedMeshRenderer& renderer = AddLook(look, index, evolution, bones);
        for (int channel = 0; channel + 1 < renderer.MaterialCount(); ++channel)
            colorables.push_back({PetColorChannel(channel), renderer, {channel}});
        Growing& growing = look.Add<Growing>();
        growing.frame = body.Parent();
        growing.scale = Growth[size_t(evolution)];
        look.SetActive(evolution == 0);
        pet._upgrades.push_back(look);
    }
    // A colouriser on a shown model has cached before it was given its channels.
    PetColorizer& colorizer = root.Add<PetColorizer>();
    colorizer.colorables = std::move(colorables);
    colorizer.CacheInitialValues();

    pet._firePoint = body.AddChild("Fire Point", InBody(model, model.mouth));
    pet.followTarget = pet._firePoint;
    AddItemHolder(body, model, "Weapon Holder", PetItemCategory::Weapon, model.paw, WeaponScale, !inGame)
        .SetLocalAngles(WeaponRaise);
    AddItemHolder(body, model, "Head Holder", PetItemCategory::Head, model.crown, HatScale, !inGame);
    AddItemHolder(body, model, "Skin Holder", PetItemCategory::Skin, model.pivots[petbone::Body], 1, false);
    AddItemHolder(body, model, "Accessory Holder", PetItemCategory::Accesory, model.back, 1, !inGame);

    pet.Animator = root.Add<Animator>();
    pet.Animator->graph = Moves(index);

    if (!inGame) {
        // The pets tab turns the pet on show under a drag, which finds it by this box.
        kit::Trigger(root.AddChild("Grab"), {.size = {0.9f, 1, 0.9f}, .center = {0, 0.5f, 0}});
        auto& turning = root.Add<HandRotationInMerge>();
        turning.isPetRotator = true;
        turning._useTranform = true;
        turning._rotateCenter = body;
    }
    return root;
}

}  // namespace

Pet& AddPet(SceneObject& parent, int index, bool inGame) {
    SceneObject& root = Build(parent, index, inGame);
    if (inGame) root.SetActive(false);
    return *root.Get<Pet>();
}

SceneObject& AddPetFigure(SceneObject& parent, int index, int evolution) {
    SceneObject& root = parent.AddChild(std::string(PetName(index)));
    const std::vector<Ref<SceneObject>> bones = AddBones(root, models::Pet(index));
    SkinnedMeshRenderer& look = AddLook(root.AddChild(fmt::format("Evolution {}", evolution)), index, evolution, bones);
    // After the look has taken its bind pose, which the growth must not be part of.
    bones[0]->Parent()->SetLocalScale(Growth.at(size_t(evolution)));
    root.Add<Animator>().graph = Moves(index);
    PetColorizer& colorizer = root.Add<PetColorizer>();
    for (int channel = 0; channel + 1 < look.MaterialCount(); ++channel)
        colorizer.colorables.push_back({PetColorChannel(channel), look, {channel}});
    colorizer.CacheInitialValues();
    return root;
}

Sprite PetIcon(int index, int evolution) {
    // Drawn once each, however many screens show them.
    static std::array<std::array<Sprite, PetEvolutions>, PetCount> icons;
    Sprite& icon = icons.at(size_t(index)).at(size_t(evolution));
    if (icon.texture) return icon;
    const PetModel& model = models::Pet(index);
    const kit::Shape shape = Tinted(model, model.evolutions.at(size_t(evolution)));
    // Framed for the last evolution, so that a row of them grows as the pet does, standing on one line.
    const float zoom = Growth.at(size_t(evolution)) / Growth.back();
    return icon = PortraitOf([shape](SceneObject& root) { kit::Mesh(root, shape); },
                             {.rotation = {-10, 160, 0}, .zoom = zoom, .shift = {0, (zoom - 1) / 2}});
}

std::string_view PetName(int index) {
    return models::Pet(index).name;
}

}  // namespace templates
