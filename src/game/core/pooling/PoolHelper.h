#pragma once

#include "game/core/flow/Singleton.h"
#include "game/core/level/LevelData.h"
#include "game/runner/SuperHeroType.h"

class Human;

/// Fills pools ahead of play, so that a run does not stop to copy templates: some at launch, and the rest of what a
/// level will meet while it is built.
class PoolHelper : public PersistentSingleton<PoolHelper> {
public:
    struct PoolObjectSettings {
        int InitialCount = 0;
        engine::List<engine::Ref<engine::SceneObject>> PoolableObjects;
    };

    /// How much of one hero a full row at its fastest has out at once.
    struct HeroShare {
        int hands = 0;
        int bullets = 0;
        int hitEffects = 0;
    };

    engine::List<PoolObjectSettings> StartingObjects;
    engine::Ref<engine::SceneObject> PoolableObjectContainer;
    /// Units of road over which crowd members and other items are out at once: those ahead and the fallen or passed.
    float CrowdReach = 0;
    float CrowdMemberSpare = 0;  ///< Above 1 for the luck of the draw, since each member picks its template at random.
    int CoinBursts = 0;          ///< The most money bursts out at once over fallen crowds.
    int CutHalves = 0;           ///< The most halves of cut figures out at once, lying or shrinking away.
    int JoinedHalves = 0;        ///< The most of those that a picture joins into a few draws (`DrawList::Join`).
    int FeverRockets = 0;        ///< The most rockets that the fevers of one level send; none goes back before its end.
    int FeverBlasts = 0;         ///< The most of their blasts out at once.
    HeroShare PerHero;
    bool PrepareEveryHero = false;  ///< For a scene that goes through every hero within one run.

    /// Called while the level is built.
    void PrepareLevel(const LevelData& level);

private:
    void OnFirstFrame() override;

    void PrepareItems(const LevelData& level);
    void PrepareCrowds(const LevelData& level);
    void PrepareHero(SuperHeroType hero);
    bool CutsFigures() const;
    void PrepareCuts(const Human& member);
    void PrepareFever();
};
