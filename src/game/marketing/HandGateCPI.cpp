/*
 * Bullets and the runner both arrive through the trigger. A bullet raises the count by way of
 * Init, which refreshes the text and colours with it; the runner has the row rebuilt with one or
 * two hands, according to the count at that moment.
 */
#include "game/marketing/HandGateCPI.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/GatePulse.h"
#include "game/marketing/HandUpgrader.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr int FireRateBonus = 20;

/// The upgrade level that the row keeps through the gate.
int FirstHandLevel(const Player& row) {
    // Has to come first, since an empty row has no first weapon to ask.
    if (row.WeaponCount() == 0) return 0;
    if (const Ref<HandUpgrader> upgrader = row.GetFirstWeapon()->Get<HandUpgrader>()) return upgrader->level;
    Log::Warning("The first hand has no HandUpgrader, so the row goes on at level 0.");
    return 0;
}

}  // namespace

void HandGateCPI::Init(int value) {
    _gateCount = float(value);
    _isGateGreen = value >= 0;
    // The sign is written apart from the number, so -3 shows as "-3" and 0 as "+0".
    if (_gateCountText) _gateCountText->text = fmt::format("{}{}", _isGateGreen ? "+" : "-", std::abs(value));
    const GameManager& game = GameManager::Instance();
    // In both material lists entry 0 is the green look and entry 1 the red. A list too short for
    // the look leaves the old material on.
    const int look = _isGateGreen ? 0 : 1;
    if (_glassMeshRenderer && game.GateMaterial.HasIndex(look))
        _glassMeshRenderer->SetSharedMaterial(game.GateMaterial[look]);
    for (const Ref<MeshRenderer>& border : _borderMeshRenderer) {
        if (game.BorderMaterial.HasIndex(look)) border->SetSharedMaterial(game.BorderMaterial[look]);
    }
}

void HandGateCPI::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        // A collider on the bullet layer without a Bullet still counts; it only gets no OnHit.
        if (const Ref<Bullet> bullet = other.Object().Get<Bullet>()) bullet->OnHit();
        PulseGate(*this, _scaleTween);
        // Counting up skips nought: a red "-1" turns straight into a green "+1", since a "+0" gate would read as
        // one that does nothing.
        const int count = RoundToInt(_gateCount);
        const int next = count + 1 == 0 ? 1 : count + 1;
        // The limit stops counting but never lowers a gate: with a limit of 2, a count of 2 stays
        // at 2, and one that began at 5 stays at 5.
        Init(std::min(next, std::max(_mostCount, count)));
    } else if (other.Layer() == Layers::Player) {
        PassRunner();
    }
}

void HandGateCPI::PassRunner() {
    Player& row = *GameManager::Instance().Player;
    // Read before SetWeapons changes the row, then given back through SetCPIView.
    const int level = FirstHandLevel(row);
    CpiFeverModeManager::Instance().IncreaseBulletNo();
    // Stricter than the colour: a gate at exactly 0 is green, yet gives one hand and no fire rate.
    if (_gateCount > 0) {
        row.SetWeapons(2, SuperHeroType::Weblin);
        row.SetCPIView(level);
        row.HitGate(GateEnumType::FireRate, FireRateBonus);
        row.ShowLevelUpParticle();
    } else {
        row.SetWeapons(1, SuperHeroType::Weblin);
        row.SetCPIView(level);
    }
}
