#include "content/templates/heroes/HandPuppet.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "engine/animation/Animator.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

/// Puts the middle of the hand, thumb included, over the origin.
constexpr Vec3 WristPosition{-0.03f, -0.08f, -0.1f};

std::string BoneName(int index) {
    return index == bone::Arm ? "Arm" : index == bone::Wrist ? "Wrist" : fmt::format("Joint {}", index);
}

AnimationClip Sway() {
    AnimationClip clip = AnimationClip::Loop(2.4f);
    clip.Bob("Arm", {0, 0.07f, 0}).Swing("Arm", {1.5f, 0, 0}, 0.2f).Swing("Wrist", {3, 2, 4}, 0.35f);
    for (int joint = bone::Fingers; joint < bone::Count; ++joint) {
        clip.Swing(BoneName(joint), {4, 0, 0}, 0.04f * float(joint), 2);
    }
    return clip;
}

/// The flash and the sound with which a shot leaves. Showcases may have no sound manager.
template <SoundAndHaptic SoundManager::*Effect>
void Release(SceneObject& puppet) {
    puppet.FindChild("Flash")->Get<ParticleSystem>()->Play();
    if (SoundManager::HasInstance()) SoundManager::Instance().PlaySound(SoundManager::Instance().*Effect);
}

AnimationClip Attack(const HeroModel& model, Gesture gesture) {
    const float peak = gesture == Gesture::Shoot ? 0.14f : 0.5f;
    const auto strength = [peak](float phase) {
        return SmoothStep((phase - peak) / 0.14f + 1) * SmoothStep((1 - phase) / (0.8f * (1 - peak)));
    };
    AnimationClip clip = AnimationClip::Once(0.6f);
    const auto rest = Joints(model.rest), strike = Joints(model.strike);
    for (int joint = bone::Wrist; joint < bone::Count; ++joint) {
        const Quat change = glm::inverse(rest[joint].rotation) * strike[joint].rotation;
        clip.Turn(BoneName(joint), [=](float phase) { return EulerAngles(Slerp({}, change, strength(phase))); });
    }
    if (gesture == Gesture::Shoot) {
        clip.Move("Arm", {{0, {}}, {0.1f, {0, 0, 0.2f}}, {0.3f, {0, 0.06f, -0.45f}}, {1, {}}});
        clip.Turn("Arm", {{0, {}}, {0.1f, {3, 0, 0}}, {0.32f, {-9, 0, 0}}, {1, {}}});
        clip.Call(0.1f, Release<&SoundManager::HandShot>);
    } else {
        clip.Move("Arm", {{0, {}}, {0.3f, {0, 0.15f, -0.4f}}, {0.52f, {0, 0, 0.55f}}, {1, {}}});
        clip.Turn("Arm", {{0, {}}, {0.3f, {-16, 0, 0}}, {0.52f, {8, 0, 0}}, {1, {}}});
        clip.Call(0.45f, Release<&SoundManager::HandThrow>);
    }
    return clip;
}

/// A leap and a wave, with the fingers drumming.
AnimationClip Cheer() {
    AnimationClip clip = AnimationClip::Once(0.9f);
    clip.Move("Arm", {{0, {}}, {0.15f, {0, 0, -0.25f}}, {0.45f, {0, 0, 0.45f}}, {1, {}}});
    clip.Swing("Wrist", {0, 22, 0}, 0, 2);
    for (int joint = bone::Fingers; joint < bone::Count; ++joint) clip.Swing(BoneName(joint), {18, 0, 0}, 0, 3);
    return clip;
}

void AddMuzzleFlash(SceneObject& puppet, const HeroModel& model, Vec3 position) {
    ParticleSystem& flash =
        kit::Flash(puppet, {.position = position, .color = model.accent.Lighter(0.55f), .scale = 1.3f});
    ParticleSystem& sparks = kit::Sparks(flash.Object(), {.color = model.color, .count = 5, .scale = 1.4f});
    sparks.settings.shape = EmitterShape::Cone;
    sparks.settings.direction = axis::Forward;
    sparks.settings.angle = 60;
    for (ParticleSystem* system : {&flash, &sparks}) {
        system->settings.playOnEnable = false;
        system->settings.worldSpace = false;
    }
}

/// The triangles whose corners move with the bones that `keep` picks.
kit::Shape Part(const kit::Shape& whole, const std::function<bool(int bone)>& keep) {
    kit::Shape part;
    std::vector<int> moved(whole.vertices.size(), -1);
    for (size_t corner = 0; corner + 2 < whole.indices.size(); corner += 3) {
        if (!keep(whole.vertices[whole.indices[corner]].bone)) continue;
        for (size_t i = corner; i < corner + 3; ++i) {
            int& at = moved[whole.indices[i]];
            if (at < 0) {
                at = int(part.vertices.size());
                part.vertices.push_back(whole.vertices[whole.indices[i]]);
            }
            part.indices.push_back(uint32_t(at));
        }
    }
    return part;
}

/// A colour with its brightness taken out: what is left tells one paint from another, however the hand shades it.
Vec3 Hue(Color color) {
    const float brightest = std::max({color.r, color.g, color.b, 1e-4f});
    return Vec3(color.r, color.g, color.b) / brightest;
}

float Brightness(Color color) {
    return std::max({color.r, color.g, color.b});
}

/// A layer parted into the triangles painted in its main colour and all the others.
struct Paints {
    kit::Shape main, others;
    Color colour{0, 0, 0, 1};  ///< The brightest of the main colour's shades.
};

/// The main colour is the one that covers the most of the layer; glowing parts are details, never the main colour.
/// Its triangles keep only their shading, in grey, and the colour goes to their material, so that a colour the player
/// picks takes its place: multiplied over a dark paint, a bright one would only turn muddy.
Paints ByMainColour(const kit::Shape& layer) {
    constexpr float SameHue = 0.15f;
    const auto corners = [&](size_t first) {
        return std::array{&layer.vertices[layer.indices[first]], &layer.vertices[layer.indices[first + 1]],
                          &layer.vertices[layer.indices[first + 2]]};
    };
    const auto hueOf = [&](size_t first) {
        Vec3 sum{};
        for (const kit::Shape::Vertex* corner : corners(first)) sum += Hue(corner->color);
        return sum / 3.0f;
    };
    const auto glows = [&](size_t first) {
        return std::ranges::any_of(corners(first), [](const kit::Shape::Vertex* corner) { return corner->glow > 0; });
    };
    // The plain triangles gathered by hue, each into the first heap whose mean is near, and the heaviest heap's mean.
    struct Heap {
        Vec3 sum{};
        float area = 0;
        Vec3 Mean() const { return sum / area; }
    };
    std::vector<Heap> heaps;
    for (size_t first = 0; first + 2 < layer.indices.size(); first += 3) {
        const auto [a, b, c] = corners(first);
        const float area = glm::length(glm::cross(b->position - a->position, c->position - a->position));
        if (glows(first) || area <= 0) continue;
        const Vec3 hue = hueOf(first);
        auto heap =
            std::ranges::find_if(heaps, [&](const Heap& each) { return glm::distance(each.Mean(), hue) < SameHue; });
        if (heap == heaps.end()) heap = heaps.insert(heaps.end(), Heap{});
        heap->sum += hue * area;
        heap->area += area;
    }
    const auto heaviest = std::ranges::max_element(heaps, {}, &Heap::area);
    const Vec3 main = heaviest == heaps.end() ? Vec3(1) : heaviest->Mean();

    Paints paints;
    for (size_t first = 0; first + 2 < layer.indices.size(); first += 3) {
        const bool isMain = !glows(first) && glm::distance(hueOf(first), main) < SameHue;
        for (const kit::Shape::Vertex* corner : corners(first))
            if (isMain && Brightness(corner->color) > Brightness(paints.colour)) paints.colour = corner->color;
        kit::Shape& into = isMain ? paints.main : paints.others;
        const auto base = uint32_t(into.vertices.size());
        for (const kit::Shape::Vertex* corner : corners(first)) into.vertices.push_back(*corner);
        for (uint32_t i = 0; i < 3; ++i) into.indices.push_back(base + i);
    }
    const float brightest = std::max(Brightness(paints.colour), 1e-4f);
    for (kit::Shape::Vertex& vertex : paints.main.vertices) {
        const float shade = std::min(1.0f, Brightness(vertex.color) / brightest);
        vertex.color = Color{shade, shade, shade, vertex.color.a};
    }
    paints.colour.a = 1;
    return paints;
}

/// A skin's pattern is laid on from above, along the hand, in palm widths, over both materials. The first is the one
/// that a chosen colour tints: it carries the layer's main colour over that colour's shading; the second keeps the
/// details' own paints.
SkinnedMeshRenderer& AddLayer(SceneObject& root, std::string name, const kit::Shape& shape,
                              std::span<const Ref<SceneObject>> bones, bool castShadows) {
    const Paints paints = ByMainColour(shape);
    SkinnedMeshRenderer& layer =
        kit::Skinned(root, paints.main + paints.others, bones, {},
                     {.name = std::move(name), .material = kit::Vivid(), .castShadows = castShadows});
    Mesh mesh = *layer.mesh;
    for (const Vec3& point : mesh.positions) mesh.uvs.push_back({point.x * 0.8f + 0.5f, point.z * 0.45f});
    const auto mainIndices = uint32_t(paints.main.indices.size());
    mesh.subMeshes = {{0, mainIndices}, {mainIndices, uint32_t(paints.others.indices.size())}};
    layer.mesh = Share(std::move(mesh));
    Material main = *kit::Vivid();
    main.color = paints.colour;
    layer.materials = {Share(std::move(main)), kit::Vivid()};
    return layer;
}

/// Its origin is its middle, which is where it grows from.
SceneObject& AddUpgrade(SceneObject& parent, std::string name, const kit::Shape& shape, bool shown) {
    const Vec3 middle = shape.Bounds().Center();
    return kit::Mesh(parent, shape.Move(-middle),
                     {.name = std::move(name), .position = middle, .material = kit::Vivid(), .castShadows = false})
        .Object()
        .SetActive(shown);
}

}  // namespace

HandPuppet AddHandPuppet(SceneObject& parent, const HeroModel& model, Gesture gesture) {
    SceneObject& root = parent.AddChild("Puppet", WristPosition).SetLocalScale(PalmWidth);
    std::vector<Ref<SceneObject>> bones;
    for (const Joint& joint : Joints(model.rest)) {
        SceneObject& holder = joint.parent < 0 ? root : *bones[joint.parent];
        SceneObject& object = holder.AddChild(BoneName(int(bones.size())), joint.position);
        bones.emplace_back(object.SetLocalRotation(joint.rotation).SetLocalScale(joint.scale));
    }
    const kit::Shape posed = Posed(model.hand, model.rest);
    SkinnedMeshRenderer& hand =
        AddLayer(root, "Hand Layer", Part(posed, [](int bone) { return bone != bone::Arm; }), bones, true);
    // The hand's shadow is the whole arm's.
    kit::SetShadowShape(hand, Posed(ShadowHand(), model.rest));
    SkinnedMeshRenderer& forearm =
        AddLayer(root, "Forearm Layer", Part(posed, [](int bone) { return bone == bone::Arm; }), bones, false);

    HandPuppet puppet{.root = root,
                      .hand = hand,
                      .forearm = forearm,
                      .weaponsParent = bones[bone::Wrist]->AddChild("Weapons"),
                      .armour = {nullptr}};
    for (int step = 0; step <= UpgradeSteps; ++step) {
        puppet.weapons.push_back(
            AddUpgrade(*puppet.weaponsParent, fmt::format("Weapon {}", step), model.weapon[step], step == 0));
        if (step == 0) continue;
        puppet.armour.push_back(
            AddUpgrade(*bones[bone::Arm], fmt::format("Armour {}", step), model.armour[step - 1], false));
    }

    const Vec3 muzzle = bones[bone::Wrist]->ToWorld(model.muzzle);
    puppet.muzzle = parent.ToLocal(muzzle);
    AddMuzzleFlash(root, model, root.ToLocal(muzzle));

    Animator& animator = root.Add<Animator>();
    animator.graph = Animations(
        {{"Idle", Sway()},
         {.name = "Okay", .clip = Cheer(), .next = "Idle"},
         {.name = "Attack", .clip = Attack(model, gesture), .next = "Idle", .speedFrom = "animSpeed", .fade = 0.03f}});
    animator.SetFloat("animSpeed", 1.6f);
    puppet.animator = animator;
    return puppet;
}

}  // namespace templates
