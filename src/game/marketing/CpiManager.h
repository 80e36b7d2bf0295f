#pragma once

#include "game/core/flow/Singleton.h"
#include "game/runner/SuperHeroType.h"

namespace engine {
class VirtualCamera;
}

/// The switches that turn a scene into a stage for marketing footage. Scenes set them; code only reads them, at the
/// moment of use.
class CpiManager : public PersistentSingleton<CpiManager> {
public:
    enum class RoadTheme { Dark, Light };
    /// An index into the game's themes. With Custom the scene keeps its own surroundings.
    enum class BackgroundTheme { Custom = -1, Sea, PurpleCity, BlueCity, OrangeCity };

    bool CpiModeActive = false;  ///< The master switch.
    RoadTheme RoadSkin = RoadTheme::Light;
    engine::Color SpiderWebColor;  ///< Of webs and bullet trails.
    bool HideNextWeaponOnLevelEnd = false;
    bool StopObstacleSpawnerOnFinish = true;
    bool HideGateBarriers = true;
    bool SkipHandAnimationOnMergeScreen = true;

    bool BulletsMoveX = true;           ///< Bullets fly along the world's x axis.
    bool BulletsMoveForward = false;    ///< Bullets fly the way their hand points; wins over BulletsMoveX.
    float BulletDistance = 30;          ///< Of that flight, in world units.
    float BulletAnimationDuration = 2;  ///< Of that flight, in seconds.
    bool MoveHumanGroupBack = true;

    // The row's counters at the start of a run.
    int FireRate = 20;
    int Damage = 1;
    int Range = 9;
    float PlayerScale = 1;

    BackgroundTheme BackgroundSkin = BackgroundTheme::Sea;
    engine::Ref<engine::VirtualCamera> GameCamera;  ///< Both cameras are switched whenever they are set, in any mode.
    engine::Ref<engine::VirtualCamera> FinishCamera;

    SuperHeroType SelectedHand = SuperHeroType::Weblin;
    bool ShowHandOnMergeArea = false;
    bool ShowHandOnlyOnClicks = false;

    /// The scene in which the crowds stand still.
    bool IsTarroxScene() const { return CpiModeActive && !MoveHumanGroupBack; }
};
