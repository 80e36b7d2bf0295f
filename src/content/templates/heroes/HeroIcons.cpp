#include "content/kit/Model.h"
#include "content/models/heroes/HeroModels.h"
#include "content/templates/Heroes.h"
#include "engine/render/Portrait.h"

using namespace engine;

namespace templates {
namespace {

/// The right hand held up, showing its back, where the gadgets are.
Sprite Picture(SuperHeroType hero, int armourStep, int weaponStep) {
    static std::map<std::tuple<int, int, int>, Sprite> pictures;
    Sprite& picture = pictures[{RosterIndex(hero), armourStep, weaponStep}];
    const auto pose = [=](SceneObject& root) {
        kit::Mesh(root, models::Hero(hero).Dressed(armourStep, weaponStep).Mirror().Turn(-42, 0, 0).Turn(0, 0, -32));
    };
    if (!picture) picture = PortraitOf(pose, {.rotation = {0, 0, 0}, .outline = 5});
    return picture;
}

}  // namespace

Sprite HeroIcon(SuperHeroType hero) {
    return Picture(hero, 1, 1);
}

Sprite HeroUpgradeIcon(SuperHeroType hero, int part, int step) {
    return part == 0 ? Picture(hero, step, 0) : Picture(hero, 0, step);
}

Color HeroColor(SuperHeroType hero) {
    return models::Hero(hero).color;
}

}  // namespace templates
