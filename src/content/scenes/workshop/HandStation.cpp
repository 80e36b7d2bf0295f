#include "content/scenes/workshop/Stations.h"
#include "content/templates/Heroes.h"
#include "content/templates/heroes/HeroBullets.h"
#include "content/templates/targets/Gates.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/AddHandToPlayer.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

/// Tries the hands that no player can unlock, with the buffs and the ball that gives a hand.
class HandBench : public Component {
public:
    /// The hands are not asked of the roster: each one joins the row by itself.
    void NextHand() {
        List<Ref<Hand>> hands = templates::SpareHands();
        hands.push_back(templates::HeroHand(SuperHeroType::Glace));
        hands.push_back(templates::HeroHand(SuperHeroType::Rokuren));
        _original = hands[_handIndex++ % hands.Count()];

        Player& row = *GameManager::Instance().Player;
        row.DisableAllWeapons();
        for (int i = 0; i < 3; ++i) {
            SceneObject& hand = LevelManager::Instance().GetOrAddPool(_original->Object()).Get();
            hand.SetLocalScale(1.5f).SetParent(row._handContainer).GetOrAdd<AddHandToPlayer>();
        }
        row.SetWeaponsLocalPositions();
        row.ResetWeaponColors();
        row.ShowLevelUpParticle();
        Arm();
        caption->text = _original->Object().Name();
    }

    /// Goes through the elements; after each round, shots start or stop splitting.
    void NextBuff() {
        NextElement();
        if (!ElementModeManager::Instance().IsInElementMode()) BuffManager::Instance().BulletsCanSplit ^= true;
        Arm();
    }

    void ThrowBall() {
        if (_ball) _ball->Destroy();
        _ball = templates::HandBall()
                    .Copy(GameManager::Instance().Player->Position() + axis::Forward * 9.0f)
                    .SetActive(true);
    }

    Ref<Text> caption;

private:
    void OnFirstFrame() override { NextHand(); }
    void OnDisable() override {
        if (_ball) _ball->Destroy();
    }

    /// Under an element, the hands outside the roster fire its rocket.
    void Arm() {
        if (!templates::SpareHands().Contains(_original)) return;
        const ElementModeManager& element = ElementModeManager::Instance();
        for (const Ref<Hand>& hand : GameManager::Instance().Player->Weapons()) {
            hand->_bullet = _original->Bullet();
            if (element.IsInElementMode()) hand->_bullet = templates::FeverBullet(element.ElementLevel() - 1);
        }
    }

    int _handIndex = 0;
    Ref<Hand> _original;  ///< The template of the hands in the row.
    Ref<SceneObject> _ball;
};

}  // namespace

void BuildHandStation(SceneObject& stage) {
    AddFiringRow(stage);
    const Bench bench(stage, "");
    HandBench& hands = stage.Add<HandBench>();
    hands.caption = bench.caption;
    bench.AddButton("HAND", palette::Action).Wire(hands, &HandBench::NextHand);
    bench.AddButton("BUFF").Wire(hands, &HandBench::NextBuff);
    bench.AddButton("BALL").Wire(hands, &HandBench::ThrowBall);
}

}  // namespace scenes
