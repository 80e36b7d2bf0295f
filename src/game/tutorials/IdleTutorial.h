#pragma once

#include "engine/Core.h"

/// Leads a player through the city the first time it opens: the headquarters, a builders' hut and a gold mine on
/// marked squares, the new-area tile, two heroes on the stands, and the start button. Runs once per installation.
class IdleTutorial : public engine::Component {
public:
    static inline engine::Ref<IdleTutorial> Instance;

    engine::Ref<engine::SceneObject> FirstStandPoint, SecondStandPoint;
    /// From the tutorial's first step until the second hero stands. Huts and the mission panel read it.
    bool InIdleTutorialProcess = false;

    /// True while a tutorial is running in the city.
    static bool Running() { return Instance && Instance->InIdleTutorialProcess; }

    void StartTutorial();
    engine::Sequence InitiateTutorial();

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFrame() override;
};
