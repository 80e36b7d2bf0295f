#include "game/runner/finish/FinishRoad.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/finish/MoneyTank.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

void FinishRoad::OnCreate() {
    instance = this;
}

void FinishRoad::OnEnable() {
    constexpr float PrizeScale = 7;
    for (const Ref<MoneyTank>& tank : _moneyTanks) tank->ResetTank();

    // A new pool enables its first copy once without placing it, and nobody gives that prize back.
    WeaponSendToPool();
    _weapon = WeaponManager::Instance().GetFinishWeapon(0);
    _weapon->Object()
        .SetParent(_weaponContainer)
        .SetLocalPosition(axis::Up)
        .SetLocalRotation({})
        .SetLocalScale(PrizeScale);
    SetActive(_prize, true);
    if (const CpiManager& marketing = CpiManager::Instance(); marketing.CpiModeActive) {
        _weaponContainer->SetActive(!marketing.HideNextWeaponOnLevelEnd);
    }
    _maxLevelWall->SetActive(false);

    // The road is moved into place only after it has been enabled.
    CancelScheduled(&FinishRoad::SetPosition);
    Schedule(0.1f, &FinishRoad::SetPosition);
    for (const Ref<MeshRenderer>& road : _roadMeshs)
        road->SetSharedMaterial(GameManager::Instance().CurrentRoadData().Material);
}

void FinishRoad::SetPosition() {
    constexpr Vec3 BossOffset{0, -38.5f, 75};
    if (BossManager::instance) BossManager::instance->SetBossPosition(Position() + BossOffset);
}

void FinishRoad::ClearForBoss() {
    constexpr float SinkSeconds = 0.5f, SinkDepth = 4;
    for (const Ref<MoneyTank>& tank : _moneyTanks) {
        if (tank->Object().IsActive()) tank->Sink(SinkDepth, SinkSeconds);
    }
    if (!_maxLevelWall->IsActive()) return;
    const Vec3 standing = _maxLevelWall->LocalPosition();
    tween::MoveLocalY(*_maxLevelWall, standing.y - SinkDepth, SinkSeconds)
        .Eased(Ease::InQuad)
        .OnComplete(this, [this, standing] { _maxLevelWall->SetActive(false).SetLocalPosition(standing); });
}

void FinishRoad::WeaponSendToPool() {
    // If its pool has taken it back already, it may be serving in the row by now.
    const Ref<Hand> prize = std::exchange(_weapon, {});
    if (prize && prize->Object().IsUnder(*_weaponContainer)) prize->SendToPool();
}
