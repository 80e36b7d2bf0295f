/*
 * Runs the timed upgrades of buildings and of three science stats from start times kept in
 * storage, and shows them on one panel. A job is open for as long as its key has a stored time:
 * starting stores the time and takes coins, collecting deletes it and raises the level. Nothing is
 * counted down, since each frame works out what is left from the duration, the time since the
 * start and the time skipped. The panel's own texts follow index, while the timers over the
 * buildings run for the whole placement list. Buildings and research share the builders, so each
 * side looks at the other's keys.
 */
#include "game/city/BuildingStatsPanel.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/CityClock.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/RewardSystem.h"
#include "game/core/data/DataManager.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

// Each name is also the storage key of that stat's start time, so renaming one would lose sight of
// a research already begun. The order is shared with ScienceStats, the levels in StatOf and
// ScienceGainTexts, and index 1 is treated as fire rate by number.
constexpr std::string_view ScienceKeys[] = {"IdleDamage", "IdleFireRate", "IdleRange"};
// How long the lab cap notice stays up after a refused tap.
constexpr float NoticeSeconds = 1;

/// What a stat's science gives a city battle at a level: damage and range a percent more, fire rate seconds taken
/// off the wait between shots (the home screen's "/s" counts shots, so a lower number there would read as slower).
std::string ScienceEffect(int which, int level) {
    // Fire rate grows straight from the level, so level 0 takes nothing off, unlike the other two
    // stats.
    if (which == 1) return fmt::format("{}s off a shot", FormatNumber(Player::SciencePerLevel * float(level), "0.#"));
    // The factor starts a tenth over 1 at level 0.
    return fmt::format("+{}%", RoundToInt(Player::SciencePerLevel * float(level + 1) * 100));
}

/// The stat's level and what it gives at the next one, or why it cannot rise now.
std::string ScienceGain(int which, int level, int labLevel, std::string_view busy) {
    // The lab's level caps each stat at twice its own: a lab at level 2 stops them at 4. The cap
    // is tested first, so it hides a busy reason that waiting would not cure.
    if (level >= 2 * labLevel) return fmt::format("Lv {} · lab max", level);
    if (!busy.empty()) return fmt::format("Lv {} · {}", level, busy);
    if (which == 1)
        return fmt::format("Lv {} · next {}s off", level,
                           FormatNumber(Player::SciencePerLevel * float(level + 1), "0.#"));
    return fmt::format("Lv {} · next {}", level, ScienceEffect(which, level + 1));
}

PlacementSystem* Placement() {
    return PlacementSystem::Instance.Pointer();
}

// Returns null for a missing placement system, an index out of range (-1 when no building is open)
// or an entry whose building is gone. A result that is not null therefore also proves that
// Placement() is set, which callers rely on when they use it unchecked. The pointer leads into the
// placement list itself, so read the entry again after a call that changes the list.
const ::PlacedObjectClass* EntryAt(int entry) {
    const PlacementSystem* placement = Placement();
    if (!placement || entry < 0 || entry >= placement->placedObjectClass.Count()) return nullptr;
    const ::PlacedObjectClass& placed = placement->placedObjectClass[entry];
    return placed.PlacedObject ? &placed : nullptr;
}

// The row at a stat's level describes the step to the next one: a stat at level 0 reads row 0 to
// reach level 1. Null past the last row means that there is nothing more to research.
const ScienceStatProperties* ScienceFrom(int level) {
    const PlacementSystem* placement = Placement();
    if (!placement || !placement->database || level < 0) return nullptr;
    const List<ScienceStatProperties>& table = placement->database->ScienceStatProperties;
    return level < table.Count() ? &table[level] : nullptr;
}

// Takes the getter as a member pointer so that time and price discounts share one test. Without a
// card manager the discount is 0 and the full figures apply.
float CardPercent(float (CardManager::*effect)() const) {
    return CardManager::Instance ? ((*CardManager::Instance).*effect)() : 0;
}

// A 20 percent discount turns a cost of 500 into 400. The result is not rounded, so whoever shows
// or charges it must round in the same way for the two to agree.
float SciencePrice(const ScienceStatProperties& next) {
    return next.UpgradeCost * (1 - CardPercent(&CardManager::CardsPriceDiscountPercent) / 100);
}

// Skips a text that is not set, so a panel or a building may leave out parts of its display.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

// Levels start at 1 and rows at 0, so a building at level 3 reads row 2, the step from 3 to 4. The
// theme's number is used as an index into Prefabs, so that list must keep the order of the
// ThemeType values. A level below 1 or beyond the table gives null.
const UpgradeProperties* BuildingStatsPanel::UpgradeFrom(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed || !Placement()->database) return nullptr;
    const ObjectData* record = Placement()->database->Find(placed->PlacedObjectType);
    const int theme = int(placed->PlacedObject->ThemeType);
    if (!record || theme >= record->Prefabs.Count()) return nullptr;
    const List<UpgradeProperties>& table = record->Prefabs[theme].UpgradeProperties;
    const int level = placed->BuildingLevel;
    return level >= 1 && level <= table.Count() ? &table[level - 1] : nullptr;
}

// UpdateUpgradeTime takes this count as the top level. A missing record or theme gives 0.
int BuildingStatsPanel::UpgradeCount(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed || !Placement()->database) return 0;
    const ObjectData* record = Placement()->database->Find(placed->PlacedObjectType);
    const int theme = int(placed->PlacedObject->ThemeType);
    return record && theme < record->Prefabs.Count() ? record->Prefabs[theme].UpgradeProperties.Count() : 0;
}

// With a 25 percent discount, 600 seconds become 450. The cards are read at each call, so a change
// in them also moves the end of an upgrade that is already running. No upgrade row gives 0, which
// the timer checks take as already finished.
float BuildingStatsPanel::EffectiveDuration(int entry) {
    const UpgradeProperties* upgrade = UpgradeFrom(entry);
    return upgrade ? upgrade->UpgradeDuration * (1 - CardPercent(&CardManager::CardsTimeDiscountPercent) / 100) : 0;
}

float BuildingStatsPanel::EffectivePrice(int entry) {
    const UpgradeProperties* upgrade = UpgradeFrom(entry);
    return upgrade ? upgrade->UpgradeCost * (1 - CardPercent(&CardManager::CardsPriceDiscountPercent) / 100) : 0;
}

// Builds the text from the row of the level to come. In the mine tables a row describes a level,
// not a step, so a mine at level 2 looks up next = 3 in row 2. An empty result means that nothing
// is known to say, as when a mine's table has no such row.
std::string BuildingStatsPanel::NextLevelGain(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed || !Placement()->database) return "";
    const Building& building = *placed->PlacedObject;
    const int next = placed->BuildingLevel + 1;
    if (next > building.TopLevel()) return "At its top level";
    const ObjectsDatabaseSO& database = *Placement()->database;
    switch (placed->PlacedObjectType) {
        case BuildingType::GoldMine:
            if (next <= database.GoldMineCoinProperties.Count()) {
                const ::GoldMineCoinProperties& row = database.GoldMineCoinProperties[next - 1];
                // Income from cards is a flat amount a second on top of the table's, and is added
                // for gold only.
                const float cards = CardManager::Instance ? CardManager::Instance->CardsIncome() : 0;
                return fmt::format("Lvl.{}: {} a second, holds {}", next,
                                   FormatNumber(row.CoinsPerSecAmount + cards, "0.###"), RoundToInt(row.CoinsCapacity));
            }
            break;
        case BuildingType::DiamondMine:
            if (next <= database.DiamondMineCoinProperties.Count()) {
                const ::DiamondMineCoinProperties& row = database.DiamondMineCoinProperties[next - 1];
                return fmt::format("Lvl.{}: {} a second, holds {}", next,
                                   FormatNumber(row.DiamondsPerSecAmount, "0.###"), RoundToInt(row.DiamondsCapacity));
            }
            break;
        // States the same cap that ScienceGain and UpgradeStat enforce; change the factor of 2 in
        // all three together.
        case BuildingType::Science: return fmt::format("Lvl.{}: each stat up to Lv {}", next, 2 * next);
        case BuildingType::BuildersHut: return "Each hut is one more builder; a level makes it grander.";
        case BuildingType::Headquarter: {
            std::string grants;
            if (const Ref<RewardSystem> rewards = RewardSystem::Instance) {
                for (const HeadquarterLevelBuildings& row : rewards->headquarterLevels) {
                    // Rewards are listed by level and city theme, and several rows may match, so
                    // the grants of all of them are joined into one list.
                    if (row.Level != next || row.themeType != placed->PlacedObjectThemeType) continue;
                    for (const BuildingAmount& grant : row.buildingsToAdd) {
                        const ObjectData* kind = database.Find(grant.buildingType);
                        if (!kind || grant.amount <= 0) continue;
                        grants += fmt::format("{}{} {}", grants.empty() ? "" : ", ", grant.amount, kind->Name);
                    }
                }
            }
            // A level that grants no building, or a missing reward system, still gets a line of
            // its own.
            if (grants.empty()) return fmt::format("Lvl.{}: a grander hall", next);
            return fmt::format("Lvl.{} lets you build {} more", next, grants);
        }
    }
    return "";
}

// Leaves out parts that are zero, and drops the seconds once there are hours: 3725 seconds give
// "1h 2m", 125 give "2m 5s". Negative input counts as 0, and anything under one second gives an
// empty text.
std::string BuildingStatsPanel::FormatTime(float seconds) {
    const int64_t whole = int64_t(std::max(0.0f, seconds));
    const int64_t hours = whole / 3600 % 24, minutes = whole / 60 % 60, rest = whole % 60;
    std::string text;
    if (hours > 0) text += fmt::format("{}h ", hours);
    if (minutes > 0) text += fmt::format("{}m ", minutes);
    if (hours == 0 && rest > 0) text += fmt::format("{}s", rest);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool BuildingStatsPanel::HasEnoughMoney(float price) {
    return price <= float(DataManager::Instance().Coins);
}

// Updates the open building's part first, then every building's timer, then the science rows. With
// the panel closed, index is -1 and the first block is skipped, but the other two still run.
void BuildingStatsPanel::OnFrame() {
    if (const ::PlacedObjectClass* placed = EntryAt(index)) {
        const Building& building = *placed->PlacedObject;
        if (UpgradeButton) SetActive(UpgradeButton->Object(), placed->BuildingLevel != building.TopLevel());
        SetText(NextLevelGainText, NextLevelGain(index));
        UpdateUpgradeTime(index);
        if (building.IsMine()) {
            SetText(building.IsGoldMine() ? GoldMineRateText : DiamondMineRateText,
                    fmt::format("{} a second", FormatNumber(building.AmountPerSecond(), "0.###")));
        }
        if (building.IsGoldMine() && GoldMineCollectedCoinText && building.CollectedCoinAmountText)
            GoldMineCollectedCoinText->text = building.CollectedCoinAmountText->text;
        if (building.IsDiamondMine() && DiamonMineCollectedDiamondText && building.CollectedDiamondAmountText)
            DiamonMineCollectedDiamondText->text = building.CollectedDiamondAmountText->text;
        if (placed->PlacedObjectType == BuildingType::BuildersHut)
            SetText(BuildersHutSimUpgradeText, std::to_string(Placement()->ReturnBuilderBuildingCount()));
        if (placed->PlacedObjectType == BuildingType::Science && Placement()->database) {
            for (int which = 0; which < ScienceStatCount; ++which) {
                const Stat stat = StatOf(which);
                // What the stat has now, which a new level changes where the table's base values would not.
                SetText(this->*ScienceStats[which].base, ScienceEffect(which, stat.level));
                const Ref<Text> cost = this->*ScienceStats[which].cost;
                const ScienceStatProperties* next = ScienceFrom(stat.level);
                // What the start will take: the cards' discount, rounded to a whole coin.
                SetText(cost, next ? fmt::format("{}", RoundToInt(SciencePrice(*next))) : "-");
                // Shows the full length of the next research only while none is under way for this
                // stat; otherwise UpdateStatUI writes the time left to the same text.
                if (!HasStoredTime(stat.key)) SetText(stat.timerText, next ? FormatTime(next->UpgradeDuration) : "-");
                // A stat with its own research open gets no reason, since its row shows the timer
                // or the collect control. For the others, another stat's research is named before
                // a lack of builders.
                const std::string_view busy = HasStoredTime(stat.key)        ? ""
                                              : !CanUpgradeScience(stat.key) ? "lab busy"
                                              : IsUpgrading()                ? "builders busy"
                                                                             : "";
                SetText(ScienceGainTexts[which], ScienceGain(which, stat.level, placed->BuildingLevel, busy));
            }
        }
    }
    if (const PlacementSystem* placement = Placement()) {
        for (int i = 0; i < placement->placedObjectClass.Count(); ++i) CheckUpgradeCompletion(i);
    }
    UpdateScienceStats();
}

// Decides what floats over a building: a timer, a control to collect, or nothing. It changes no
// level, so it can run each frame for as long as a finished job waits.
void BuildingStatsPanel::CheckUpgradeCompletion(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed) return;
    Building& building = *placed->PlacedObject;
    if (!StoredLocalTime(building.UpgradeStartKey())) {
        // A lab shows its research as the others show their upgrades: the time left, then a control that collects.
        const std::optional<float> research =
            placed->PlacedObjectType == BuildingType::Science ? ResearchRemaining() : std::nullopt;
        // The lab borrows the same control for its research, so the label is set on each pass and
        // returns to FINISH when no research is open.
        SetText(building.FinishText, research ? "COLLECT" : "FINISH");
        // A value of zero or less means research that is done but not collected; no value at all
        // means that none was begun, and both objects are hidden.
        if (research && *research > 0) {
            UpdateBuildingTimer(entry, *research);
        } else if (research) {
            CompleteUpgrade(entry);
        } else {
            SetActive(building.PlaceButton, false);
            SetActive(building.TimerObject, false);
        }
        return;
    }
    SetText(building.FinishText, "FINISH");
    const float elapsed = SecondsSinceStored(building.UpgradeStartKey());
    const float duration = EffectiveDuration(entry);
    // Skipped time counts as time passed. For a duration of 600 with 400 elapsed, 250 rewarded
    // seconds make 650 and finish it, while 100 would leave 100 on the timer.
    if (elapsed + building.RewardedTime >= duration) {
        CompleteUpgrade(entry);
    } else {
        UpdateBuildingTimer(entry, duration - elapsed - building.RewardedTime);
    }
}

// Only swaps the timer for the collect control. The level rises later in NextLevel, when the
// player collects.
void BuildingStatsPanel::CompleteUpgrade(int entry) {
    if (const ::PlacedObjectClass* placed = EntryAt(entry)) {
        Building& building = *placed->PlacedObject;
        SetActive(building.PlaceButton, true);
        SetActive(building.TimerObject, false);
        SetText(building.TimerText, "0s");
    }
}

// Sets both objects, so that the collect control from an earlier job cannot stay beside a running
// timer.
void BuildingStatsPanel::UpdateBuildingTimer(int entry, float remaining) {
    if (const ::PlacedObjectClass* placed = EntryAt(entry)) {
        Building& building = *placed->PlacedObject;
        SetActive(building.TimerObject, true);
        SetActive(building.PlaceButton, false);
        SetText(building.TimerText, FormatTime(remaining));
    }
}

void BuildingStatsPanel::ToggleUpgradeUI(bool showTimer) {
    SetActive(UpgradeButtonTimerObjects, showTimer);
    SetActive(UpgradeButtonUpgradeObjects, !showTimer);
}

// Handles three states: an upgrade still running, one that waits to be collected, and none begun.
// The first two are told apart by the time left, and the last by the lack of a stored start time.
void BuildingStatsPanel::UpdateUpgradeTime(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed) return;
    const Building& building = *placed->PlacedObject;
    const float duration = EffectiveDuration(entry);
    const float price = EffectivePrice(entry);
    const bool atTop = placed->BuildingLevel == UpgradeCount(entry);
    const bool builderFree = Placement()->CanBuildAnotherBuilding();
    if (StoredLocalTime(building.UpgradeStartKey())) {
        const float remaining = duration - SecondsSinceStored(building.UpgradeStartKey()) - building.RewardedTime;
        if (remaining > 0) {
            SetText(UpgradeTimeText, FormatTime(remaining));
            ToggleUpgradeUI(true);
            if (UpgradeButton) UpgradeButton->interactable = false;
            SetText(UpgradeCostText, fmt::format("{}", RoundToInt(price)));
        } else {
            SetText(UpgradeTimeText, FormatTime(duration));
            ToggleUpgradeUI(false);
            if (UpgradeButton) UpgradeButton->interactable = !(builderFree && atTop);
        }
        // The reasons concern starting an upgrade, so one that has already begun clears them.
        SetText(UpgradeBlockedText, "");
        return;
    }
    SetText(UpgradeTimeText, FormatTime(duration));
    SetText(UpgradeCostText, fmt::format("{}", RoundToInt(price)));
    // With nothing begun the timer part is shown as well, here holding the full duration on offer.
    // The other part appears only for an upgrade that waits to be collected.
    ToggleUpgradeUI(true);
    // An open research blocks every new building upgrade, even when a second builder is free, so
    // CanUpgradeScience is asked as well as the builder count.
    if (UpgradeButton)
        UpgradeButton->interactable = builderFree && CanUpgradeScience() && !atTop && HasEnoughMoney(price);
    // A grey button says why it is grey, first what the player must build or wait for, then what they must earn.
    std::string why;
    if (atTop) {
        // The button is hidden.
    } else if (Placement()->ReturnBuilderBuildingCount() == 0) {
        why = "Build a Builder's Hut to start upgrades";
    } else if (!CanUpgradeScience()) {
        why = "A builder is busy with the lab's research";
    } else if (!builderFree) {
        why = "Every builder is busy";
    } else if (!HasEnoughMoney(price)) {
        why = "Not enough coins";
    }
    // While the lab cap notice is up the reason stays blank, so the two messages are not shown
    // together.
    if (ScienceNotificationText && ScienceNotificationText->IsActiveSelf()) why.clear();
    SetText(UpgradeBlockedText, why);
}

// An entry without a building leaves the panel as it was. Index must be set before RefreshPanel,
// which looks the building up through it and not through an argument.
void BuildingStatsPanel::OpenPanel(int entry) {
    const ::PlacedObjectClass* placed = EntryAt(entry);
    if (!placed) return;
    index = entry;
    if (const ObjectData* record =
            Placement()->database ? Placement()->database->Find(placed->PlacedObjectType) : nullptr) {
        // The picture of its own city's look, as the build menu shows it.
        const Prefabs* look =
            record->Prefabs.Find([placed](const Prefabs& p) { return p.ThemeType == placed->PlacedObjectThemeType; });
        // Falls back to the record's icon when no look matches the building's city.
        if (BuildingImage) BuildingImage->sprite = look ? look->SpriteAt(placed->BuildingLevel) : record->Icon;
        SetText(BuildingNameText, record->Name);
    }
    RefreshPanel(placed->BuildingLevel);
    // Clears a notice left from the panel's last use before the blocked reason is worked out,
    // because a visible notice would blank that reason.
    SetActive(ScienceNotificationText, false);
    UpdateUpgradeTime(entry);
    for (const MidPanelObject& part : MidPanelList)
        SetActive(part.PanelObjects, part.BuildingType == placed->PlacedObjectType);
}

// Setting index to -1 makes EntryAt return null, which turns the panel's methods into no-ops for
// the open building. Stored start times are untouched, so upgrades carry on.
void BuildingStatsPanel::ClosePanel() {
    index = -1;
    SetActive(BuildingStatsObject, false);
}

// One button both starts and collects, and the stored time decides which. The tests for coins, a
// free builder, the top level and time left are made in UpdateUpgradeTime, which greys the button;
// a caller that bypasses the button has to make them first.
void BuildingStatsPanel::OnUpgrade() {
    const ::PlacedObjectClass* placed = EntryAt(index);
    if (!placed) return;
    // Kept as a copy from before the level changes, so the key that gets deleted is the one that
    // was tested.
    const std::string key = placed->PlacedObject->UpgradeStartKey();
    if (HasStoredTime(key)) {
        NextLevel(index);
        Prefs::Delete(key);
    } else {
        StoreLocalTime(key);
        UpdateUpgradeTime(index);
        // Rounded as in the text of the cost, so the player pays the figure shown.
        DataManager::Instance().RemoveCoins(RoundToInt(EffectivePrice(index)));
    }
    ClosePanel();
}

// Raises the level through the placement system, then reads the entry afresh instead of keeping a
// pointer from before the change.
void BuildingStatsPanel::NextLevel(int entry) {
    PlacementSystem* placement = Placement();
    if (!EntryAt(entry)) return;
    placement->RaiseLevel(entry);
    const ::PlacedObjectClass& placed = placement->placedObjectClass[entry];
    // Without this reset, time skipped in this upgrade would also shorten the next one.
    placed.PlacedObject->RewardedTime = 0;
    if (entry == index) RefreshPanel(placed.BuildingLevel);
}

// Takes the level as an argument but the building from index, so newLevel must belong to the open
// building; NextLevel checks that before it calls.
void BuildingStatsPanel::RefreshPanel(int newLevel) {
    SetText(CurrentLevelText, fmt::format("Lvl.{}", newLevel));
    // No level follows the top one, whose upgrade button is hidden.
    const ::PlacedObjectClass* placed = EntryAt(index);
    const bool top = placed && newLevel >= placed->PlacedObject->TopLevel();
    SetText(NextLevelText, top ? "MAX" : std::to_string(newLevel + 1));
    SetText(NextLevelGainText, NextLevelGain(index));
    if (placed && BuildingImage && Placement()->database) {
        const ObjectData* record = Placement()->database->Find(placed->PlacedObjectType);
        const Prefabs* look = record ? record->Prefabs.Find([placed](const Prefabs& p) {
            return p.ThemeType == placed->PlacedObjectThemeType;
        })
                                     : nullptr;
        // The picture can change with the level. If no look matches, the present one stays.
        if (look) BuildingImage->sprite = look->SpriteAt(newLevel);
    }
    UpdateUpgradeTime(index);
}

void BuildingStatsPanel::CollectGold() {
    if (const ::PlacedObjectClass* placed = EntryAt(index)) placed->PlacedObject->CollectGold();
}

// Holds member pointers, not objects, so one static table serves whichever panel StatOf runs on.
// The entries are filled by position and must follow the field order of ScienceFields; swapping
// two of the same type would compile and show the wrong part.
const BuildingStatsPanel::ScienceFields BuildingStatsPanel::ScienceStats[] = {
    {&BuildingStatsPanel::ScienceDamageText, &BuildingStatsPanel::ScienceDamageCostText,
     &BuildingStatsPanel::ScienceDamageTimerText, &BuildingStatsPanel::DamageUpgradeObject,
     &BuildingStatsPanel::DamageTimerObject, &BuildingStatsPanel::DamageOkObject,
     &BuildingStatsPanel::DamageUpgradeButton, &BuildingStatsPanel::DamageUpgradeRewardedButton,
     &BuildingStatsPanel::DamageRewardedTime},
    {&BuildingStatsPanel::ScienceFireRateText, &BuildingStatsPanel::ScienceFireRateCostText,
     &BuildingStatsPanel::ScienceFireRateTimerText, &BuildingStatsPanel::FireRateUpgradeObject,
     &BuildingStatsPanel::FireRateTimerObject, &BuildingStatsPanel::FireRateOkObject,
     &BuildingStatsPanel::FireRateUpgradeButton, &BuildingStatsPanel::FireRateUpgradeRewardedButton,
     &BuildingStatsPanel::FireRateRewardedTime},
    {&BuildingStatsPanel::ScienceRangeText, &BuildingStatsPanel::ScienceRangeCostText,
     &BuildingStatsPanel::ScienceRangeTimerText, &BuildingStatsPanel::RangeUpgradeObject,
     &BuildingStatsPanel::RangeTimerObject, &BuildingStatsPanel::RangeOkObject, &BuildingStatsPanel::RangeUpgradeButton,
     &BuildingStatsPanel::RangeUpgradeRewardedButton, &BuildingStatsPanel::RangeRewardedTime},
};

// Gathers one stat's parts so that the science code is written once for all three. Level and
// rewardedTime are references to the player's data and to the panel's field, so a change through
// them lasts even though the Stat is a temporary and const. The argument must be from 0 to 2, as
// it is not checked.
BuildingStatsPanel::Stat BuildingStatsPanel::StatOf(int which) {
    DataManager& data = DataManager::Instance();
    int* const levels[] = {&data.IdleDamageLevel, &data.IdleFireRateLevel, &data.IdleRangeLevel};
    const ScienceFields& fields = ScienceStats[which];
    return {ScienceKeys[which],   *levels[which],         this->*fields.timer,
            this->*fields.offer,  this->*fields.running,  this->*fields.done,
            this->*fields.button, this->*fields.timeSkip, this->*fields.rewardedTime};
}

void BuildingStatsPanel::UpgradeScience(int which) {
    const Stat stat = StatOf(which);
    UpgradeStat(stat.key, stat.level, stat.timerText.Pointer(), stat.rewardedTime);
}

void BuildingStatsPanel::HideNotice() {
    SetActive(ScienceNotificationText, false);
}

// One tap does one of three things: starts a research, refreshes the time of a running one, or
// collects a finished one. The level stays put until collection, so a stat at 3 under a cap of 4
// can start, collect to reach 4, and is refused from then on.
void BuildingStatsPanel::UpgradeStat(std::string_view key, int& statLevel, Text* timerText, float& rewardedTime) {
    const ::PlacedObjectClass* open = EntryAt(index);
    // At least, not only equal: a stat that is already past the cap must not run off the table.
    if (open && statLevel >= 2 * open->BuildingLevel) {
        // Drops the hide still pending from an earlier tap; otherwise it would cut the new notice
        // short.
        CancelScheduled(&BuildingStatsPanel::HideNotice);
        SetActive(ScienceNotificationText, true);
        Schedule(NoticeSeconds, &BuildingStatsPanel::HideNotice);
        Log::Info("Upgrade builders hut");
        return;
    }
    // A stat's button can be live while another stat is being researched, as long as a builder is
    // free, so the limit of one research at a time is kept here. The stat's own key does not
    // count, or it could never be collected.
    if (!CanUpgradeScience(key)) {
        Log::Info("Can't upgrade while upgrading other.");
        return;
    }
    const ScienceStatProperties* next = ScienceFrom(statLevel);
    if (!next) return;
    if (HasStoredTime(key)) {
        const float remaining = next->UpgradeDuration - SecondsSinceStored(key) - rewardedTime;
        if (remaining > 0) {
            if (timerText) timerText->text = FormatTime(remaining);
            return;
        }
        // Deleting the key frees the builder and the lab, and clearing the skipped time keeps it
        // out of the next research.
        Prefs::Delete(key);
        ++statLevel;
        rewardedTime = 0;
        Log::Info("Research {} collected, level {}", key, statLevel);
        return;
    }
    DataManager::Instance().RemoveCoins(RoundToInt(SciencePrice(*next)));
    StoreLocalTime(key);
}

// Returns the first open research it meets, which is enough because UpgradeStat lets only one
// begin. The result can be zero or negative for one that waits to be collected. A level without a
// table row counts as a duration of 0, so such a research can still be collected.
std::optional<float> BuildingStatsPanel::ResearchRemaining() {
    for (int which = 0; which < ScienceStatCount; ++which) {
        const Stat stat = StatOf(which);
        if (!HasStoredTime(stat.key)) continue;
        const ScienceStatProperties* next = ScienceFrom(stat.level);
        return (next ? next->UpgradeDuration : 0) - SecondsSinceStored(stat.key) - stat.rewardedTime;
    }
    return std::nullopt;
}

// Works without an open panel, since it goes by the stored times and not by index. The first open
// research settles the answer: if it still has time left, the result is false.
bool BuildingStatsPanel::CollectResearch() {
    for (int which = 0; which < ScienceStatCount; ++which) {
        const Stat stat = StatOf(which);
        if (!HasStoredTime(stat.key)) continue;
        const ScienceStatProperties* next = ScienceFrom(stat.level);
        if ((next ? next->UpgradeDuration : 0) - SecondsSinceStored(stat.key) - stat.rewardedTime > 0) return false;
        // What the lab's own COLLECT does; the cap was checked when the research began.
        Prefs::Delete(stat.key);
        ++stat.level;
        stat.rewardedTime = 0;
        Log::Info("Research {} collected, level {}", stat.key, stat.level);
        return true;
    }
    return false;
}

// Tells the stat by which control was pressed, and an unknown one changes nothing. Each press adds
// 1500 seconds: a research of 3600 with 600 elapsed then has 1500 left.
void BuildingStatsPanel::RewardedScience(const Ref<SceneObject>& control) {
    if (!control) return;
    if (control == DamageUpgradeRewardedButton)
        DamageRewardedTime += TimeSkipSeconds;
    else if (control == FireRateUpgradeRewardedButton)
        FireRateRewardedTime += TimeSkipSeconds;
    else if (control == RangeUpgradeRewardedButton)
        RangeRewardedTime += TimeSkipSeconds;
}

// True when no research is open; a finished one still counts as open until it is collected.
bool BuildingStatsPanel::CanUpgradeScience() {
    return std::ranges::none_of(ScienceKeys, [](std::string_view key) { return HasStoredTime(key); });
}

// The same test with one stat left out, so that a stat is not blocked by its own research.
bool BuildingStatsPanel::CanUpgradeScience(std::string_view key) {
    return std::ranges::none_of(ScienceKeys,
                                [key](std::string_view other) { return other != key && HasStoredTime(other); });
}

// True when the open jobs, buildings and research together, equal the number of builders. With two
// builders, one building upgrade and one research give 2 == 2. No builders and no jobs give 0 ==
// 0, so the science buttons are off before the first hut too. Finished jobs hold their builder
// until they are collected.
bool BuildingStatsPanel::IsUpgrading() const {
    const PlacementSystem* placement = Placement();
    if (!placement) return false;
    int busy = int(std::ranges::count_if(placement->placedObjectClass, [](const ::PlacedObjectClass& placed) {
        return placed.PlacedObject && HasStoredTime(placed.PlacedObject->UpgradeStartKey());
    }));
    busy += int(std::ranges::count_if(ScienceKeys, [](std::string_view key) { return HasStoredTime(key); }));
    return busy == placement->ReturnBuilderBuildingCount();
}

void BuildingStatsPanel::SetAllButtonsInteractable(bool interactable) {
    for (int which = 0; which < ScienceStatCount; ++which) {
        const Stat stat = StatOf(which);
        // A stat whose done object is showing keeps its button, as collecting is what frees a
        // builder when all are taken.
        if (stat.button) stat.button->interactable = interactable || (stat.done && stat.done->IsActiveSelf());
    }
}

// The general setting comes first because UpdateStatUI then refines it for each stat; in the other
// order it would overwrite those results.
void BuildingStatsPanel::UpdateScienceStats() {
    SetAllButtonsInteractable(!IsUpgrading());
    for (int which = 0; which < ScienceStatCount; ++which) UpdateStatUI(StatOf(which));
}

// Shows exactly one of offer, running and done, with the time skip control visible only beside a
// running timer.
void BuildingStatsPanel::UpdateStatUI(const Stat& stat) {
    const ScienceStatProperties* next = ScienceFrom(stat.level);
    if (HasStoredTime(stat.key)) {
        const float remaining = (next ? next->UpgradeDuration : 0) - SecondsSinceStored(stat.key) - stat.rewardedTime;
        const bool running = remaining > 0;
        if (running && stat.timerText) stat.timerText->text = FormatTime(remaining);
        SetActive(stat.running, running);
        SetActive(stat.done, !running);
        SetActive(stat.offer, false);
        // Overrides the general setting in the same frame that the research ends, when the done
        // object was not yet active for SetAllButtonsInteractable to see.
        if (!running && stat.button) stat.button->interactable = true;
        SetActive(stat.timeSkip, running);
        return;
    }
    // When all builders are taken, the button keeps the state that SetAllButtonsInteractable gave
    // it. Otherwise it needs a further table row, and that is tested first because the cost is
    // read from it.
    if (!IsUpgrading() && stat.button)
        stat.button->interactable = next && HasEnoughMoney(float(int(next->UpgradeCost)));
    SetActive(stat.offer, true);
    SetActive(stat.running, false);
    SetActive(stat.done, false);
    SetActive(stat.timeSkip, false);
}
