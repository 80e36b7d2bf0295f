#include "game/marketing/CheatMenu.h"

#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

void CheatMenu::OnFrame() {
    SetActive(_hints, _showHints);
    if (!EnableHeroButtons) return;
    Player& row = *GameManager::Instance().Player;
    if (Input::KeyPressed(Key::Space)) row.HitGate(GateEnumType::AddWeapon, 0);
    if (Input::KeyPressed(Key::F)) row.HitGate(GateEnumType::FireRate, StatStep);
    if (Input::KeyPressed(Key::G)) row.HitGate(GateEnumType::Range, StatStep);
    if (Input::KeyPressed(Key::H)) row.HitGate(GateEnumType::Damage, StatStep);

    _currentWeapon = WeaponManager::Instance().CurrentWeaponIndex();
    if (Input::KeyPressed(Key::Up)) {
        SetWeapon(_currentWeapon + 1);
    } else if (Input::KeyPressed(Key::Down)) {
        SetWeapon(_currentWeapon - 1);
    }
}

void CheatMenu::SetWeapon(int target) {
    const int heroes = WeaponManager::Instance().Weapons().Count();
    if (heroes == 0) return;
    const auto hero = SuperHeroType(std::clamp(target, 0, heroes - 1));
    if (const auto gate = GateNamed(NameOf(hero))) GameManager::Instance().Player->HitGate(*gate, 0);
}
