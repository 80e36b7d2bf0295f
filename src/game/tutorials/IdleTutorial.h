#pragma once

#include "engine/Core.h"

/// Leads a player through the city the first time it opens: the headquarters, a builders' hut and a gold mine on
/// marked squares, the new-area tile, two heroes on the stands, and the start button. Runs once per installation; a
/// player who leaves it halfway is led on from the step reached, past what the city has done meanwhile.
class IdleTutorial : public engine::Component {
public:
    static inline engine::Ref<IdleTutorial> Instance;

    engine::Ref<engine::SceneObject> FirstStandPoint, SecondStandPoint;
    /// From the tutorial's first step until the second hero stands. Huts and the mission panel read it.
    bool InIdleTutorialProcess = false;

    /// True while a tutorial is running in the city.
    static bool Running() { return Instance && Instance->InIdleTutorialProcess; }

    /// The steps as stored in `PreferenceKeys::IdleTutorialStep`; 0 is none.
    enum class Step { MainHall = 1, BuildersHut, GoldMine, NewArea };

    void StartTutorial(Step from = Step::MainHall);
    engine::Sequence InitiateTutorial(Step from);
    /// Where a tutorial left at `reached` carries on in this city: the first step from there that it still needs.
    static Step ResumeStep(Step reached);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFrame() override;
};
