#include "content/kit/Model.h"
#include "content/models/heroes/HeroModels.h"
#include "content/templates/Heroes.h"
#include "engine/render/meshes/Portrait.h"

using namespace engine;

namespace templates {
namespace {

/// A part of the right hand held up, showing its back, where the gadgets are.
Sprite HeldUp(std::function<kit::Shape()> shape, const PortraitOptions& options) {
    return PortraitOf([=](SceneObject& root) { kit::Mesh(root, shape().Mirror().Turn(-42, 0, 0).Turn(0, 0, -32)); },
                      options);
}

/// Only what the step brings is in colour: armour is shown on a plain forearm, and a weapon by itself.
kit::Shape Upgrade(const models::HeroModel& model, int part, int step) {
    if (part == 1) return model.weapon.at(step);
    const kit::Shape dummy = kit::Rod({0, 0, -1.6f}, {0, 0, 0.1f}, 0.45f, 16).Paint(Color::Hex(0x4F5FC4));
    return (dummy + model.armour.at(step - 1)).Turn(-24, 0, 0);
}

}  // namespace

Sprite HeroIcon(SuperHeroType hero) {
    static std::array<Sprite, RosterSize> icons;
    Sprite& icon = icons.at(RosterIndex(hero));
    if (!icon) icon = HeldUp([=] { return models::Hero(hero).Dressed(1, 1); }, {.rotation = {}, .outline = 5});
    return icon;
}

Sprite HeroUpgradeIcon(SuperHeroType hero, int part, int step) {
    static std::map<std::tuple<int, int, int>, Sprite> icons;
    Sprite& icon = icons[{RosterIndex(hero), part, step}];
    const auto upgrade = [=] { return Upgrade(models::Hero(hero), part, step); };
    if (!icon) icon = HeldUp(upgrade, {.size = {160, 160}, .rotation = {}, .outline = 5});
    return icon;
}

Color HeroColor(SuperHeroType hero) {
    return models::Hero(hero).color;
}

}  // namespace templates
