#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class MeshRenderer;
}

class Hand;
class MoneyTank;

/// The road beyond the finish line, with its money tanks and, at the far end, the next hero's hand as a prize.
class FinishRoad : public engine::Component {
public:
    static inline engine::Ref<FinishRoad> instance;  ///< The one created last.

    engine::Ref<engine::SceneObject>
        _prize;  ///< Its stand. A boss stops the row before it, so with one it is put away.
    engine::Ref<engine::SceneObject> _weaponContainer;
    engine::Ref<Hand> _weapon;  ///< The prize, out of the hands' pools.
    engine::List<engine::Ref<MoneyTank>> _moneyTanks;
    engine::Ref<PoolableObject> _poolableObject;
    engine::Ref<engine::SceneObject> _maxLevelWall;
    engine::Ref<engine::SceneObject> _finishLine;  ///< Where the run is won, with its banner and its word on the road.
    engine::List<engine::Ref<engine::MeshRenderer>> _roadMeshs;  ///< These take the look of the level's road.

    /// Puts the boss, if the scene has one, beyond the end of this road.
    void SetPosition();
    /// Sinks the tanks still standing and the wall into the road, so that the row faces the boss over open road.
    void ClearForBoss();
    void WeaponSendToPool();

private:
    void OnCreate() override;
    void OnEnable() override;
};
