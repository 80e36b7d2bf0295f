/*
 * Gives each element its colour, particles and aura motion by index. AddElementAura joins these
 * under a wrist: each element gets a hidden child with a wrap, its motion and its particles,
 * listed in the wrist's ElementAura. Flame is a separate fire effect.
 */
#include "content/templates/fever/Elements.h"

#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/fever/FeverParts.h"
#include "content/templates/Fleeting.h"
#include "content/templates/RowEffects.h"
#include "game/runner/elements/ElementAura.h"

using namespace engine;

namespace templates {
namespace {

/// Fire swirls, ice stands still, and lightning jumps about.
AnimationClip AuraMotion(int element) {
    // A full turn in each loop, so the end meets the start without a jerk.
    const auto swirl = [](float phase) { return Vec3(0, 0, 360 * phase); };
    const auto flicker = [](float phase) { return Vec3(1, 1, 1 + 0.2f * Sine(4 * phase)); };
    // Holds still between jumps: eight poses a loop, at 0, 77, 154 and so on up to 539 degrees.
    const auto jump = [](float phase) { return Vec3(0, 0, 77 * std::floor(phase * 8)); };
    if (element == 0) return AnimationClip::Loop(1).Turn("", swirl).Scale("", flicker);
    if (element == 1) return AnimationClip::Once(0.4f).Scale("", {{0, Vec3(0)}, {0.6f, Vec3(1.3f)}, {1, Vec3(1)}});
    return AnimationClip::Loop(0.7f).Turn("", jump);
}

}  // namespace

// An index outside 0 to 2 throws here, while the motion and the particles treat it as lightning.
Color ElementColor(int element) {
    return std::array{FireColor, IceColor, LightningColor}.at(element);
}

// Fire keeps the caller's colour option; for the other two it is overwritten.
ParticleSystem& AddElementParticles(SceneObject& parent, int element, kit::EffectOptions options) {
    if (element == 0) return kit::Fire(parent, options);
    options.color = element == 1 ? IceColor.Lighter(0.6f) : LightningColor;
    return element == 1 ? kit::Twinkles(parent, options) : kit::Sparks(parent, options);
}

SceneObject& Flame() {
    return Fleeting("Flame", 3, [](SceneObject& root) { kit::Fire(root, {.rate = 12}); });
}

void AddElementAura(SceneObject& wrist) {
    // Baked on the first call and shared by all wrists; the order must follow the element indices.
    static const std::array wraps{kit::Bake(models::FlameWreath(FireColor)), kit::Bake(models::IceCrust(IceColor)),
                                  kit::Bake(models::LightningArcs(LightningColor))};
    auto& aura = wrist.Add<ElementAura>();
    for (int element = 0; element < ElementCount; ++element) {
        SceneObject& look = wrist.AddChild("Aura").SetActive(false);
        kit::Animate(kit::Mesh(look, wraps[element], {.castShadows = false}).Object(), AuraMotion(element));
        // Out of world space, the particles move along with the wrist.
        AddElementParticles(look, element, {.position = {0, 0.4f, 0}, .rate = 9, .scale = 1.3f}).settings.worldSpace =
            false;
        aura.looks.push_back(look);
    }
}

}  // namespace templates
