/*
 * Builds four gallery pages: hero hands that attack over and over, one hero at its upgrade steps,
 * hero icons with two prize models, and particle effects on plinths. The hands and effects pages
 * share a labelled three-column grid, and the hands and upgrades pages share the routine that
 * dresses a puppet for a step. Repeaters on the shown objects keep the hands and effects going,
 * while a Wardrobe on the stage holds the current hero and rebuilds its rack when the button is
 * pressed.
 */
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/scenes/gallery/Pages.h"
#include "content/scenes/gallery/Repeater.h"
#include "content/templates/Heroes.h"
#include "content/templates/heroes/HandPuppet.h"
#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

namespace scenes {
namespace {

/// A labelled place in a grid of three columns, read from the far left.
SceneObject& AddPlace(SceneObject& stage, int index, std::string_view label) {
    // Rows come nearer as z falls: index 4 is column 1 of row 1, so x = 0 and z = 3.1 - 1.98 =
    // 1.12.
    SceneObject& place =
        stage.AddChild(std::string(label), {1.6f * float(index % 3 - 1), 0, 3.1f - 1.98f * float(index / 3)});
    kit::WorldLabel(place, std::string(label), {.position = {0, 0.55f, -0.92f}, .size = 0.22f, .faceCamera = true});
    return place;
}

templates::HandPuppet AddPuppet(SceneObject& place, SuperHeroType hero, int step, float scale) {
    // The negative x mirrors the hand. The lift grows with the scale, so a puppet at 1.3 is raised
    // by 0.39.
    SceneObject& holder = place.AddChild("Holder", {0, 0.3f * scale, 0}).SetLocalScale({-scale, scale, scale});
    const templates::HandPuppet puppet = AddHandPuppet(holder, models::Hero(hero), templates::Gesture::Shoot);
    // Armour adds up but weapons replace one another: step 2 wears armour 0, 1 and 2 and holds
    // weapon 2 alone.
    for (int i = 0; i < templates::HeroPartModels; ++i) {
        SetActive(puppet.armour[i], i <= step);
        SetActive(puppet.weapons[i], i == step);
    }
    return puppet;
}

/// One hero at a time, at each step of its upgrades.
class Wardrobe : public Component {
public:
    Ref<Text> name;

    void NextHero() {
        _hero = SuperHeroType((int(_hero) + 1) % RosterSize);
        name->text = NameOf(_hero);
        // There is no rack yet on the first call, which comes from the first frame.
        if (_rack) _rack->Destroy();
        _rack = Object().AddChild("Rack", [this](SceneObject& rack) {
            for (int step = 0; step < templates::HeroPartModels; ++step) {
                // Two by two: step 0 stands at (-1.05, 1.3) and step 3 at (1.05, -1.8). A fifth
                // step would land on the third one's place.
                SceneObject& place = rack.AddChild("Step", {step % 2 ? 1.05f : -1.05f, 0, step < 2 ? 1.3f : -1.8f});
                AddPuppet(place, _hero, step, 2.35f);
                kit::Animate(place, AnimationClip::Loop(6).Swing("", {0, 25, 0}, 0.25f * float(step)));
            }
        });
    }

private:
    void OnFirstFrame() override { NextHero(); }

    SuperHeroType _hero = SuperHeroType::Null;
    Ref<SceneObject> _rack;
};

}  // namespace

void BuildHandsPage(SceneObject& stage) {
    for (int i = 0; i < UnlockableHeroCount; ++i) {
        const auto hero = SuperHeroType(i);
        const Ref<SceneObject> puppet = AddPuppet(AddPlace(stage, i, NameOf(hero)), hero, 0, 1.3f).root;
        // The interval grows with the index, so that the hands drift out of step: hand 0 attacks
        // every 2 s, hand 5 every 2.65 s.
        puppet->Add<Repeater>(2 + 0.13f * float(i),
                              [](SceneObject& hand) { hand.Get<Animator>()->SetTrigger("Attack"); });
    }
}

void BuildUpgradesPage(SceneObject& stage) {
    Wardrobe& wardrobe = stage.Add<Wardrobe>();
    const kit::ButtonParts button =
        kit::Button(kit::Screen(stage.AddChild("Screen")), "Next Hero", {kit::Bottom, {0, 128}, {240, 68}},
                    {.text = "Hero", .color = palette::Good});
    // The button's own label shows the hero's name, so the "Hero" text lasts just until the first
    // frame.
    wardrobe.name = button.label;
    button.onClick.Wire(wardrobe, &Wardrobe::NextHero);
}

void BuildPrizesPage(SceneObject& stage) {
    SceneObject& icons =
        kit::Grid(kit::Screen(stage.AddChild("Screen")), "Icons", {kit::Bottom, {0, 270}, {500, 340}}, 5, 4);
    for (int i = 0; i < RosterSize; ++i) {
        kit::Picture(icons, "Icon", {.size = {96, 104}}, templates::HeroIcon(SuperHeroType(i)));
    }
    for (const auto& [hero, x] : {std::pair(SuperHeroType::Gauntor, -1.2f), std::pair(SuperHeroType::Volter, 1.2f)}) {
        SceneObject& prize = templates::HeroHand(hero)._finishContainer->Copy(stage);
        // Switched on last, so that the copy shows even if its template is kept inactive.
        prize.SetLocalPosition({x, 1.6f, 0.5f}).SetLocalAngles({40, 0, 0}).SetLocalScale(1.8f).SetActive(true);
    }
}

void BuildEffectsPage(SceneObject& stage) {
    using Preset = ParticleSystem& (*)(SceneObject&, const kit::EffectOptions&);
    struct Exhibit {
        const char* name;
        Preset add;
        float seconds;  ///< Between two bursts: no longer than one lasts, so that its place is never empty.
        float scale = 0.8f;
    };
    constexpr Exhibit Exhibits[] = {{"Stars", kit::Stars, 0.5f, 0.6f}, {"Confetti", kit::Confetti, 1.2f, 0.4f},
                                    {"Coins", kit::Coins, 0.6f, 0.6f}, {"Puff", kit::Puff, 0.35f},
                                    {"Smoke", kit::Smoke, 0.7f, 0.6f}, {"Fire", kit::Fire, 0.3f},
                                    {"Sparks", kit::Sparks, 0.2f},     {"Ring", kit::Ring, 0.3f, 0.6f},
                                    {"Flash", kit::Flash, 0.2f},       {"Twinkles", kit::Twinkles, 0.4f}};
    const MeshPtr plinth = kit::Bake(kit::Cylinder(0.62f, 0.16f, 0.05f, 24).Paint(palette::Ink) +
                                     kit::Torus(0.62f, 0.05f, 24).Move(0, 0.06f, 0).Paint(palette::Gold));
    // Nine exhibits fill three rows; the tenth skips from index 9 to 10, which is x = 0 and z =
    // -2.84.
    int index = 0;
    for (const Exhibit& exhibit : Exhibits) {
        if (index == 9) ++index;  // The last one has a row to itself, and stands in the middle of it.
        SceneObject& place = AddPlace(stage, index++, exhibit.name);
        kit::Mesh(place, plinth, {.position = {0, 0.08f, 0}});
        // The repeater goes on the effect's own object, because its action looks there for the
        // particle system to replay.
        exhibit.add(place, {.position = {0, 0.4f, 0}, .scale = exhibit.scale})
            .Object()
            .Add<Repeater>(exhibit.seconds, [](SceneObject& effect) { effect.Get<ParticleSystem>()->Play(); });
    }
}

}  // namespace scenes
