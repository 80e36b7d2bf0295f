#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "content/screens/offers/OffersTable.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/interface/UiFeedbackAnimation.h"
#include "game/services/energy/EnergyManager.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace screens {
namespace {

void AddPill(RunnerScene& s, EnergyManager& energy) {
    // Next to the settings, and a balance's spacing on from the tickets on the narrowest screen.
    const auto pill =
        kit::Pill(*s.menu, "Energy", {kit::TopRight, {-132, TopBarY}, BalanceSize}, {.icon = kit::icon::Energy});
    energy._mainPanel = pill.root;
    energy._currentEnergyText = pill.label;

    // Hangs under the pill and says what the countdown brings, since a bare "mm:ss" left a new player guessing. It is
    // one line tucked under the pill's lip, for two lines hung down over the tabs' banners and the level's title.
    // It stops short of the buttons beside the level's title, whose tops come up close under the bar at 3:4.
    Image& tag = kit::Stretched(pill.root, "Timer", {kit::Bottom, {-4, -5}, {132, 26}},
                                kit::PanelSprite(palette::Ink, 13, kit::Finish::Flat));
    energy._energyTimerParent = tag.Object().SetActive(false);
    SceneObject& line = kit::Row(tag.Object(), "Line", kit::Inset(6, 1, 6, 1), 4);
    kit::Label(line, fmt::format("+1 {} in", kit::icon::Energy), {},
               {.size = 16, .color = palette::White, .outlined = false});
    energy._energyTimerText = kit::Label(line, "", {}, {.size = 20, .color = palette::Gold, .outlined = false});
}

void AddPopup(RunnerScene& s, EnergyManager& energy, int perVideo) {
    const auto popup = kit::Popup(*s.popups, "EnergyPopup", {.title = "OUT OF ENERGY", .size = {456, 540}});
    energy._outOfEnergyPanel = popup.root;
    popup.close->onClick.Wire(energy, &EnergyManager::HidePopUpEnergy);
    popup.close->onClick.Wire(energy, &EnergyManager::ActivateSelector);

    kit::Rays(popup.panel, {kit::Top, {0, -176}, {330, 330}});
    kit::Icon(popup.panel, kit::icon::Energy, {kit::Top, {-26, -172}, {160, 160}}).Object().Add<AutoScaler>();
    kit::Title(popup.panel, fmt::format("+{}", perVideo), {kit::Top, {66, -206}, {110, 76}}, 72);
    kit::Label(popup.panel,
               fmt::format("Each run takes one energy.\nOne comes back every {} minutes.", energy._energyRegenTime),
               {kit::Bottom, {0, 186}, {400, 80}}, {.size = 25});

    auto& refill = AddRewardedButton<EnergyRewardedButton>(popup.panel, "Refill", {kit::Bottom, {0, 80}, {280, 88}},
                                                           {.text = "REFILL", .placement = "energy"});
    refill.amountToRestore = perVideo;
    refill._rewardedAdButton->onClick.Wire(energy, &EnergyManager::ActivateSelector);
}

}  // namespace

void AddEnergy(RunnerScene& s) {
    const OffersTable::Energy table = LoadTable<OffersTable>("offers").energy;
    auto& energy = s.AddManager<EnergyManager>("EnergyManager");
    energy._isEnergyActive = true;
    energy._startEnergy = table.start;
    energy._energyRegenThreshold = table.refillsUpTo;
    energy._energyRegenTime = table.minutesPerUnit;

    AddPill(s, energy);
    AddPopup(s, energy, table.perVideo);
    s.loadout->_energyFeedback = AddSpendFeedback(*s.overlay, "EnergySpent", kit::icon::Energy);
    s.loadout->_energyFeedback->SetAmount(1);
}

}  // namespace screens
