/*
 * Builds two pages in which a row of weapons fires at crowds that keep coming. The crowd feed
 * holds the current crowd and its timer; the other two components drive the row and ask the feed
 * for a fresh crowd or for the place of the present one. The page builders fill in their
 * references right after adding them, and these must be set by the first frame, when the
 * components start to use them. The row is reached through the game manager, so the firing row has
 * to be there by then too.
 */
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/scenes/Showroom.h"
#include "content/scenes/gallery/Pages.h"
#include "content/scenes/road/Themes.h"
#include "content/templates/Heroes.h"
#include "content/templates/Road.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"
#include "engine/render/Renderer.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/ReturningBullets.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;
using namespace measures;

namespace scenes {
namespace {

Player& Row() {
    return *GameManager::Instance().Player;
}

/// Sends one crowd after another towards the row, from where its object stands.
class CrowdFeed : public Component {
public:
    float seconds = 6;

    // Also called from outside, as when the hero changes. Dropping the pending call before
    // scheduling the next keeps a single timer, so a crowd sent at second 4 is followed by one at
    // second 10, with no leftover call at 6.
    void SendCrowd() {
        constexpr float Size = 12, Speed = 1.2f;
        Dismiss();
        _crowd = LevelManager::Instance().GetOrAddPool(templates::RoadCrowd()).Get(Position()).Get<HumanGroup>();
        _crowd->SetPower(Size);
        _crowd->_autoMover->Speed = -10 * Speed;
        CancelScheduled();
        Schedule(seconds, &CrowdFeed::SendCrowd);
    }

    /// The middle of the crowd, wherever it has got to.
    Vec3 CrowdPosition() const { return _crowd->mCollider->WorldBounds().Center(); }

private:
    void OnFirstFrame() override { SendCrowd(); }
    void OnDisable() override { Dismiss(); }

    void Dismiss() {
        if (!_crowd) return;
        _crowd->DestroyHumans();
        _crowd->_poolableObject->Destroy();
    }

    Ref<HumanGroup> _crowd;
};

/// The game in one picture: the row weaves between a crowd and a gate, and a blast scatters those it leaves standing.
class RoadShow : public Component {
public:
    Ref<CrowdFeed> crowds;
    Ref<SceneObject> blast, popup;

    // Needs a crowd to aim at, so the feed must have sent one first.
    void Explode() {
        SceneObject& copy = blast->Copy(crowds->CrowdPosition() + Vec3(0, -0.3f, -0.8f), {}, Object());
        copy.SetActive(true).Destroy(1.5f);
        // The trigger works for a tenth of a second while the flames burn on, so a crowd that
        // walks in later is not hit.
        Schedule(0.1f, [trigger = copy.Get<Collider>()] { trigger->SetEnabled(false); });
    }

    // Goes from 1 to 6 and then back to 1, as 6 % 6 + 1 is 1.
    void AddHand() { Row().SetWeapons(Row().WeaponCount() % 6 + 1, SuperHeroType::Weblin); }
    void TogglePopup() { popup->SetActive(!popup->IsActiveSelf()); }

private:
    // With a crowd every 6 seconds the blasts come at 3.5, 9.5 and so on, each 3.5 seconds into a
    // crowd's walk.
    void OnFirstFrame() override { ScheduleRepeating(3.5f, crowds->seconds, &RoadShow::Explode); }

    void OnFrame() override {
        _phase += Time::Delta() / crowds->seconds;
        const Vec3 place = Row().Position();
        // One full weave takes as long as one crowd. The factor 1.6 overshoots and the clamp cuts
        // it off, so the row rests at a side while the sine is beyond 0.625 either way. It heads
        // first for -PairX, the crowd's side, then for the gate's.
        Row().Object().SetPosition({-PairX * Clamp(1.6f * std::sin(2 * Pi * _phase), -1, 1), place.y, place.z});
    }

    float _phase = 0;
};

/// Lets every hero loose on a crowd, with each of its shots and elements.
class ShotBench : public Component {
public:
    Ref<CrowdFeed> crowds;
    Ref<Text> caption;

    // SetWeapons comes before Arm, as Arm works on the hands the row holds at that moment.
    void NextHero() {
        _hero = SuperHeroType((int(_hero) + 1) % UnlockableHeroCount);
        Row().SetWeapons(3, _hero);
        Arm();
        crowds->SendCrowd();
    }

    void NextLevel() {
        _level = (_level + 1) % templates::HeroPartModels;
        Arm();
    }

private:
    void OnFirstFrame() override { NextHero(); }

    void Arm() {
        for (const Ref<Hand>& hand : Row().Weapons()) {
            hand->BulletLevel = _level;
            for (int step = 0; step < templates::HeroPartModels; ++step) {
                for (const WeaponPart& part : hand->_weaponParts) {
                    const Ref<SceneObject> model = part.Upgrades[step];
                    if (!model) continue;
                    // A tween still running on the model could overwrite the scale set next.
                    tween::Kill(*model);
                    // At _level 1 a cumulative part shows steps 0 and 1, any other part only step
                    // 1.
                    model->SetLocalScale(1).SetActive(part.Cumulative ? step <= _level : step == _level);
                }
            }
        }
        caption->text = fmt::format("{}, level {}", NameOf(_hero), _level + 1);
    }

    SuperHeroType _hero = SuperHeroType::Null;
    int _level = 0;
};

void BuildLandscape(SceneObject& root) {
    const GameManager::ThemeData theme = AddTheme(root, LoadThemes().front(), root);
    theme.Environment->SetActive(true).Get<Renderer>()->SetSharedMaterial(theme.Material);
    const SceneObject& piece = *templates::RoadLooks().front().Road;
    for (int i = 0; i < 5; ++i) piece.Copy(root).SetLocalPosition({0, RoadY, PieceLength * float(i)});
    // A page's things stand on y 0.
    root.SetLocalPosition({0, -RoadY, 0});
}

// Stays inactive as a pattern to copy; Explode switches on the copies it makes.
void BuildBlast(SceneObject& root) {
    kit::RoundTrigger(root, {.radius = 2.5f, .layer = Layers::TNT});
    kit::Flash(root, {.color = palette::Gold, .scale = 3});
    kit::Fire(root, {.scale = 2.2f});
    kit::Smoke(root, {.scale = 1.6f});
    root.SetActive(false);
}

/// It dims nothing, so that the road stays in sight.
void AddPopup(SceneObject& screen, RoadShow& show) {
    kit::Button(screen, "Open", {kit::Top, {0, -150}, {200, 64}}, {.text = "TRY IT"})
        .onClick.Wire(show, &RoadShow::TogglePopup);
    const kit::PopupParts popup =
        kit::Popup(screen, "Popup", {.title = "TRY IT", .size = {420, 144}, .titleColor = palette::Gem});
    popup.backdrop.Object().SetActive(false);
    popup.panel.Get<UiRect>()->SetAnchoredPosition({0, 258});
    popup.close->onClick.Wire(show, &RoadShow::TogglePopup);
    kit::Button(popup.panel, "Add Hand", {kit::Bottom, {-98, 52}, {180, 66}},
                {.text = "+1 HAND", .color = palette::Good})
        .onClick.Wire(show, &RoadShow::AddHand);
    kit::Button(popup.panel, "Boom", {kit::Bottom, {98, 52}, {180, 66}}, {.text = "BOOM"})
        .onClick.Wire(show, &RoadShow::Explode);
    // The popup starts open, and both the Open button and its own close button flip that state.
    show.popup = popup.root.SetActive(true);
}

}  // namespace

void BuildRoadPage(SceneObject& stage) {
    stage.AddChild("Landscape", BuildLandscape);
    AddFiringRow(stage);
    templates::StatGate().Copy({PairX, 0, 5}, {}, stage).Get<Gate>()->SetValue(5, GateEnumType::Damage);

    RoadShow& show = stage.Add<RoadShow>();
    show.crowds = stage.AddChild("Crowds", {-PairX, 0, 6}).Add<CrowdFeed>();
    show.blast = stage.AddChild("Blast", BuildBlast);
    AddPopup(kit::Screen(stage.AddChild("Screen")), show);
}

void BuildShotsPage(SceneObject& stage) {
    AddFiringRow(stage);
    const Bench bench(stage, "");
    ShotBench& shots = stage.Add<ShotBench>();
    shots.crowds = stage.AddChild("Crowds", {0, 0, 2.6f}).Add<CrowdFeed>();
    shots.caption = bench.caption;
    bench.AddButton("HERO", palette::Action).Wire(shots, &ShotBench::NextHero);
    bench.AddButton("LEVEL").Wire(shots, &ShotBench::NextLevel);
    // Shields and hammers on their way take the new element at once.
    bench.AddButton("ELEMENT").Wire(shots, [] {
        NextElement();
        for (const Ref<ReturningBullet>& thrown : FindAll<ReturningBullet>()) thrown->SetElementMode();
    });
}

}  // namespace scenes
