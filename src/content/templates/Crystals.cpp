/*
 * Builds the merge crystals in two forms: pooled templates with a wired `Chest`, and cached
 * pictures for the interface. Both take their shape from `models::Crystal`, which counts from 1,
 * and both show it from the same angle. The stone, its glow and its twinkles hang on one holder,
 * while the level number has a holder of its own.
 */
#include "content/templates/Crystals.h"

#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/merge/Crystals.h"
#include "engine/render/meshes/Portrait.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/MergeManager.h"

using namespace engine;

namespace templates {
namespace {

constexpr float BoardTilt = 45;
/// How far from above a crystal is seen.
constexpr float ViewTilt = 14;

void AddLook(SceneObject& holder, const models::CrystalModel& model, int level) {
    SceneObject& stone = kit::Mesh(holder, model.shape, {.material = kit::Glossy(), .castShadows = false}).Object();
    // The swing sits on the stone alone, so glow and glints do not turn with it. Neighbouring
    // levels get different periods and drift apart: level 3 takes 3.59 s, level 7 is back at 3.2
    // s.
    kit::Animate(
        stone, AnimationClip::Loop(3.2f + 0.13f * float(level % 7)).Swing("", {0, 26, 0}).Bob("", {0, 0.03f, 0}, 0, 2));
    kit::Glow(holder, {.position = {0, -0.1f, 0.45f}, .color = model.color.WithAlpha(0.55f), .size = 1.9f});

    // Level 1 gives 0.7 glints a second; the cap of 3 takes hold from level 13.
    const float glintsPerSecond = std::min(0.5f + 0.2f * float(level), 3.0f);
    kit::Twinkles(holder, {.position = {0, 0.2f, -0.7f}, .color = palette::White, .rate = glintsPerSecond})
        .settings.worldSpace = false;
}

void BuildCrystal(SceneObject& root, int level) {
    const models::CrystalModel& model = models::Crystal(level);
    Chest& chest = root.Add<Chest>();
    chest._poolableObject = root.Add<PoolableObject>();
    chest.Color = model.color;
    // On a board turned by -45 these 31 degrees leave -14, the tilt `CrystalIcon` uses. The number
    // below gets the full 45 and so stands upright.
    chest._fireball = root.AddChild(model.name).SetLocalAngles({BoardTilt - ViewTilt, 0, 0});
    AddLook(*chest._fireball, model, level);

    chest._levelTextContainer = root.AddChild("Level").SetLocalAngles({BoardTilt, 0, 0});
    chest._levelText = kit::WorldLabel(*chest._levelTextContainer, std::to_string(level),
                                       {.position = {0.42f, -0.5f, -0.8f}, .size = 0.48f});
    chest._levelText->outline = 0.15f;
    chest._levelText->sortingOrder = 2;  // Over the ring of an offer.
}

}  // namespace

List<Ref<Chest>> Crystals() {
    List<Ref<Chest>> crystals;
    for (int level = 1; level <= models::CrystalCount; ++level) {
        // Pools with "Chest" in their name are the ones that are not emptied between levels.
        const std::string name = fmt::format("{} Chest", models::Crystal(level).name);
        crystals.push_back(Template(name, [level](SceneObject& root) { BuildCrystal(root, level); }).Get<Chest>());
    }
    return crystals;
}

Sprite CrystalIcon(int level) {
    static std::array<Sprite, models::CrystalCount> icons;
    // `look` counts from 0, hence the `look + 1` for the model. Levels that share a look share one
    // cached picture, painted when first asked for.
    const int look = MergeManager::LookOfLevel(level, models::CrystalCount);
    Sprite& icon = icons.at(look);
    const auto pose = [look](SceneObject& root) {
        kit::Mesh(root, models::Crystal(look + 1).shape, {.material = kit::Glossy()});
    };
    if (!icon) icon = PortraitOf(pose, {.rotation = {-ViewTilt, 8, 0}, .outline = 9});
    return icon;
}

}  // namespace templates
