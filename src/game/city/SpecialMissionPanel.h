#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Button;
class ScrollList;
class SpriteRenderer;
class Text;
}  // namespace engine

class CityBattle;
class Hand;
class IdleHandSocket;
class StandHolder;

/// The panel on which heroes are seated for a city battle, the city's special mission. It exists in the city only.
/// Stand place i, stand collider i, formation place i and stand icon i belong together.
class SpecialMissionPanel : public engine::Component {
public:
    static inline engine::Ref<SpecialMissionPanel> Instance;

    engine::List<engine::Ref<IdleHandSocket>> IdleHandSocketList;  ///< Socket k offers hero k.
    engine::Ref<engine::ScrollList> ScrollRect;
    engine::Ref<engine::Button> OkButton;  ///< Shown only while a hero is seated, and not during the tutorial.
    engine::Ref<engine::SceneObject> OkButtonHandTutObj;
    engine::List<engine::Ref<Hand>> CurrentHands;  ///< The seated heroes, in stand order.
    engine::List<int> CurrentHeroIndexes;          ///< The hero of each of them.
    engine::Ref<engine::SceneObject> StandPlusIconObj;
    engine::List<engine::Ref<StandHolder>> StandTutorialObjects;
    int lastHeroIndex = -1;              ///< The hero of the selected socket; -1 when none is.
    engine::LayerMask IdleRayLayer = 0;  ///< Mask of the ground over which a dragged hand moves.
    engine::List<engine::Ref<engine::SpriteRenderer>> StandIcons;
    engine::Sprite PlusIcon, LockIcon;
    /// Says what the mission brings, before anyone is seated, from the battle that will send it.
    engine::Ref<engine::Text> StrengthText;
    engine::Ref<CityBattle> Battle;

    /// The stand places of the city battle: `IdleStandList` of the player.
    const engine::List<engine::Ref<engine::SceneObject>>& StandPoints() const;

    /// How many stands are open: three, and one more for each slot card, never more than there are places.
    int OpenStands() const;
    /// Seats the selected hero on stand `index`, which a tap on its collider calls.
    void TapStand(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};
