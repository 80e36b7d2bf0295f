#pragma once

#include "game/city/Building.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/services/rewards/RewardedButton.h"

/// Takes time off a building's running upgrade, for a video or a ticket.
class BuildingTimeSkipButton : public RewardedButton {
public:
    engine::Ref<Building> building;

    void RewardPlayer() override {
        if (building) building->OnRewardedTime();
    }
};

/// Takes time off the science upgrade whose row it stands in, for a video or a ticket.
class ScienceTimeSkipButton : public RewardedButton {
public:
    engine::Ref<BuildingStatsPanel> panel;

    void RewardPlayer() override {
        if (panel) panel->RewardedScience(Object());
    }
};
