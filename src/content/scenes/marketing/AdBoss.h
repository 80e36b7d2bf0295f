#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/level/LevelData.h"

class Boss;
class CpiSettings;
class Hand;

namespace scenes {

struct RunnerScene;

/// A run over a few gates to a three-part monster that jumps into its arena; the row fights it part by part and
/// the player's held and released finger fires a volley that the camera rides along with.
void BuildAdBoss(engine::Scene& scene);

/// The road past the finish line of the scenes that end at the monster: the line, and the pad where the row stops.
engine::SceneObject& BossArena();

/// The monster, its arena at the end of `roadPieces` pieces of road, its health bars and the row's, the camera that
/// watches the fight and the volley that a release fires. Shared by the scenes that end at it. Unless it `strikes`, it
/// goes from its roar straight to the fight.
CpiSettings& AddMarketingBoss(RunnerScene& s, int roadPieces, bool strikes);

// The road of the boss scene, in AdBossRoad.cpp.
/// The first hero's hand with the gear that the road's gates step up and down.
Hand& BossHand();
/// Where the row's hands lie on the road until it runs over them.
void BuildPickUp(engine::SceneObject& root);
/// Hero gates up and down to the first hero, an added hand, a cut back to one, and
/// plus and minus gates for the gear.
engine::List<Obstacle> BossRoad();

}  // namespace scenes
