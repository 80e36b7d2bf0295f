#pragma once

#include "engine/Core.h"

/// Leads a player through the city the first time it opens: the headquarters, a builders' hut and a gold mine on
/// marked squares, the new-area tile, two heroes on the stands, and the start button. Runs once per installation, to
/// the start of the first mission: left before it, it carries on at the next visit with what is not built yet.
class IdleTutorial : public engine::Component {
public:
    /// The stages that the preference "IdleTutorial" keeps.
    static constexpr int NotBegun = 0, Done = 1, Begun = 2;

    static inline engine::Ref<IdleTutorial> Instance;

    engine::Ref<engine::SceneObject> FirstStandPoint, SecondStandPoint;
    /// From the tutorial's first step until the second hero stands. Huts and the mission panel read it.
    bool InIdleTutorialProcess = false;

    /// True while a tutorial is running in the city.
    static bool Running() { return Instance && Instance->InIdleTutorialProcess; }

    void StartTutorial();
    engine::Sequence InitiateTutorial();

private:
    bool _resumed = false;  ///< The next run carries on from an earlier visit.

    /// Leaves out the rest of a tour whose next step this city cannot do, rather than wait on it.
    void EndEarly(std::string_view why);

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFrame() override;
};
