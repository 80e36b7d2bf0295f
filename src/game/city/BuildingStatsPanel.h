#pragma once

#include <optional>

#include "engine/Core.h"
#include "game/city/PlacementData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A part of the panel that shows for one kind of building.
struct MidPanelObject {
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    engine::Ref<engine::SceneObject> PanelObjects;
};

/// The panel that a tap on a building opens: its picture, name, level, the time and price of its next upgrade, and a
/// part for its kind. It also runs every building's upgrade timer each frame, shown or not, and the science upgrades
/// of the city battle's damage, fire rate and range.
class BuildingStatsPanel : public engine::Component {
public:
    static inline engine::Ref<BuildingStatsPanel> Instance;
    static constexpr float TimeSkipSeconds = 1500;

    int index = -1;  ///< Of the building shown, or -1.
    engine::Ref<engine::SceneObject> BuildingStatsObject;
    engine::Ref<engine::Image> BuildingImage;
    engine::Ref<engine::Text> BuildingNameText, CurrentLevelText, NextLevelText;
    engine::Ref<engine::Text> NextLevelGainText;  ///< What the next level gives.
    engine::Ref<engine::Text> UpgradeTimeText, UpgradeCostText;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::SceneObject> UpgradeButtonTimerObjects, UpgradeButtonUpgradeObjects;
    engine::Ref<engine::Text> GoldMineCollectedCoinText, DiamonMineCollectedDiamondText;
    /// What a mine makes a second, the cards' income included, so that a card's effect can be seen where it acts.
    engine::Ref<engine::Text> GoldMineRateText, DiamondMineRateText;
    engine::Ref<engine::Text> BuildersHutSimUpgradeText;
    engine::Ref<engine::Text> ScienceDamageText, ScienceFireRateText, ScienceRangeText;
    engine::Ref<engine::Text> ScienceDamageCostText, ScienceFireRateCostText, ScienceRangeCostText;
    engine::Ref<engine::Text> ScienceDamageTimerText, ScienceFireRateTimerText, ScienceRangeTimerText;
    /// Under each base value: the stat's level and what the next one adds, or that the lab must rise first, since
    /// the base value itself never moves.
    engine::Ref<engine::Text> ScienceGainTexts[3];
    /// Over the upgrade button: why it cannot start an upgrade, or nothing.
    engine::Ref<engine::Text> UpgradeBlockedText;
    engine::Ref<engine::SceneObject> DamageUpgradeObject, DamageTimerObject, DamageOkObject;
    engine::Ref<engine::Button> DamageUpgradeButton;
    engine::Ref<engine::SceneObject> DamageUpgradeRewardedButton;
    engine::Ref<engine::SceneObject> FireRateUpgradeObject, FireRateTimerObject, FireRateOkObject;
    engine::Ref<engine::Button> FireRateUpgradeButton;
    engine::Ref<engine::SceneObject> FireRateUpgradeRewardedButton;
    engine::Ref<engine::SceneObject> RangeUpgradeObject, RangeTimerObject, RangeOkObject;
    engine::Ref<engine::Button> RangeUpgradeButton;
    engine::Ref<engine::SceneObject> RangeUpgradeRewardedButton;
    float DamageRewardedTime = 0, FireRateRewardedTime = 0, RangeRewardedTime = 0;
    engine::Ref<engine::SceneObject> ScienceNotificationText;
    engine::List<MidPanelObject> MidPanelList;

    void OpenPanel(int entry);
    void ClosePanel();
    void OnUpgrade();
    void NextLevel(int entry);
    void RefreshPanel(int newLevel);
    void UpdateUpgradeTime(int entry);
    void CheckUpgradeCompletion(int entry);
    void CompleteUpgrade(int entry);
    void UpdateBuildingTimer(int entry, float remaining);
    void ToggleUpgradeUI(bool showTimer);
    static std::string FormatTime(float seconds);
    static bool HasEnoughMoney(float price);
    void CollectGold();

    /// Where one science stat keeps its parts among the panel's fields.
    struct ScienceFields {
        engine::Ref<engine::Text> BuildingStatsPanel::*base;
        engine::Ref<engine::Text> BuildingStatsPanel::*cost;
        engine::Ref<engine::Text> BuildingStatsPanel::*timer;
        engine::Ref<engine::SceneObject> BuildingStatsPanel::*offer;
        engine::Ref<engine::SceneObject> BuildingStatsPanel::*running;
        engine::Ref<engine::SceneObject> BuildingStatsPanel::*done;
        engine::Ref<engine::Button> BuildingStatsPanel::*button;
        engine::Ref<engine::SceneObject> BuildingStatsPanel::*timeSkip;
        float BuildingStatsPanel::*rewardedTime;
    };
    static constexpr int ScienceStatCount = 3;
    /// Damage, fire rate and range, in that order.
    static const ScienceFields ScienceStats[ScienceStatCount];

    void UpgradeDamage() { UpgradeScience(0); }
    void UpgradeFireRate() { UpgradeScience(1); }
    void UpgradeRange() { UpgradeScience(2); }
    void UpgradeScience(int which);
    void UpgradeStat(std::string_view key, int& statLevel, engine::Text* timerText, float& rewardedTime);
    void RewardedScience(const engine::Ref<engine::SceneObject>& control);
    /// The seconds left of the research that runs, at most one; none when none runs.
    std::optional<float> ResearchRemaining();
    /// Collects the research whose time is up, as its row's COLLECT does; false when none is done.
    bool CollectResearch();
    static bool CanUpgradeScience();
    static bool CanUpgradeScience(std::string_view key);
    bool IsUpgrading() const;
    void SetAllButtonsInteractable(bool interactable);
    void UpdateScienceStats();

    /// What a building's next level gives, in the figures that the panel shows of the present one.
    static std::string NextLevelGain(int entry);
    /// A building's upgrade from its level, as the cards shorten and cheapen it.
    static float EffectiveDuration(int entry);
    static float EffectivePrice(int entry);
    /// The table of a building's upgrades; none past its top.
    static const struct UpgradeProperties* UpgradeFrom(int entry);
    static int UpgradeCount(int entry);

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    struct Stat {
        std::string_view key;
        int& level;
        engine::Ref<engine::Text> timerText;
        engine::Ref<engine::SceneObject> offer, running, done;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::SceneObject> timeSkip;
        float& rewardedTime;
    };
    Stat StatOf(int which);
    void UpdateStatUI(const Stat& stat);
    void HideNotice();
};
