#pragma once

#include "engine/Core.h"

class Hand;
class IdleHandSocket;

/// The panel on which heroes are seated for a city battle. It exists in the city only.
class SpecialMissionPanel : public engine::Component {
public:
    static inline engine::Ref<SpecialMissionPanel> Instance;

    engine::List<engine::Ref<IdleHandSocket>> IdleHandSocketList;
    engine::List<engine::Ref<Hand>> CurrentHands;  ///< The seated heroes, in stand order.
    engine::List<int> CurrentHeroIndexes;          ///< The hero of each of them.
    engine::Ref<engine::SceneObject> StandPlusIconObj;
    engine::LayerMask IdleRayLayer = 0;  ///< Mask of the ground over which a dragged hand moves.

    const engine::List<engine::Ref<engine::SceneObject>>& StandPoints() const;

private:
    void OnCreate() override { Instance = this; }
};
