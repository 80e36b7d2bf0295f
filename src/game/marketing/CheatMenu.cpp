#include "game/marketing/CheatMenu.h"

#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

void CheatMenu::OnFrame() {
    if (_legend) _legend->SetActive(_showHints);
    if (!EnableHeroButtons) return;

    Player& row = *GameManager::Instance().Player;
    if (Input::KeyPressed(Key::Space)) row.HitGate(GateEnumType::AddWeapon, 0, false);
    if (Input::KeyPressed(Key::F)) row.HitGate(GateEnumType::FireRate, StatKeyCount, false);
    if (Input::KeyPressed(Key::G)) row.HitGate(GateEnumType::Range, StatKeyCount, false);
    if (Input::KeyPressed(Key::H)) row.HitGate(GateEnumType::Damage, StatKeyCount, false);
    _currentWeapon = WeaponManager::Instance().CurrentWeaponIndex();
    if (Input::KeyPressed(Key::Up)) {
        SetWeapon(_currentWeapon + 1);
    } else if (Input::KeyPressed(Key::Down)) {
        SetWeapon(_currentWeapon - 1);
    }
}

void CheatMenu::SetWeapon(int target) {
    const int heroes = WeaponManager::Instance().Weapons().Count();
    const int hero = std::clamp(target, 0, heroes - 1);
    if (const auto gate = GateOf(SuperHeroType(hero))) GameManager::Instance().Player->HitGate(*gate, 0, false);
}
