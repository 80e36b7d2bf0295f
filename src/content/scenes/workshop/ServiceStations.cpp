/*
 * Builds two stages: one whose keys drive ads, consent, tickets, test groups and rewarded buttons,
 * and one that opens the unlock, customize and new-gate popups. Both add the same desk component,
 * which starts the services on its first frame unless they are ready, and turns the banner off
 * when it is disabled. On the first stage the desk also copies the newest line of the service log
 * into the caption; on the second it has no label and shows nothing.
 */
#include "content/scenes/Showroom.h"
#include "content/scenes/workshop/Stations.h"
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "content/screens/UnlockPopup.h"
#include "content/templates/Crystals.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/services/local/LocalConsent.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Drawing.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/NewGatePopUp.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/popups/CrystalPopup.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace scenes {
namespace {

/// Starts the services, which in the game the menu does, and shows the last thing that they were sent.
class ServiceDesk : public Component {
public:
    Ref<Text> _lastLine;

private:
    void OnFirstFrame() override {
        // The services may have been started before this stage opened, and then neither the
        // settings nor Init are run again.
        if (AnalyticsManager::Instance().IsGameReadyToStart()) return;
        // Both banner settings are put in place before Init runs.
        AdManager::Instance().AndroidBanner = "workshop-banner";
        AdManager::Instance()._showBannerOnInit = false;
        AnalyticsManager::Instance().Init();
    }

    void OnFrame() override {
        const List<std::string>& lines = Use<ServiceLog>().Recent();
        // The label is empty on the unlock stage, and an empty log has no last line to take.
        if (_lastLine && !lines.empty()) _lastLine->text = lines.back();
    }

    void OnDisable() override {
        // Asks first whether the manager exists, since it may be gone before this component when
        // everything closes.
        if (AdManager::HasInstance()) AdManager::Instance().SetBanner(false);
    }
};

/// The popup of a new gate, turned into one that presents a pet. Play never does that; the unlock popup shows pets.
class PetShowcase : public Component {
public:
    NewGatePopUp popup;

    void Show() {
        // The pet's picture and name go in before the popup is shown, so it does not open with its
        // earlier content.
        popup.PetPopupSetup(EmojiSprite("🐲"), "Ember");
        GameManager::Instance().ShowPopup(popup.popUpParent);
    }
};

// The action is a plain function pointer, so the lambdas in the table below can capture nothing;
// they reach their managers through the instances.
struct Action {
    const char* name;
    void (*run)();
};

// The banner entry asks the advertising service whether a banner is up instead of keeping a flag,
// so it also toggles rightly after the desk has turned the banner off.
constexpr Action Actions[] = {
    {"BREAK",
     [] {
         // The delay is set to zero first, so that the wait between interstitials does not hold
         // this one back.
         AdManager::Instance().SetInterstitialDelayOverride(0);
         AdManager::Instance().ShowInterstitial("workshop");
     }},
    {"BANNER", [] { AdManager::Instance().SetBanner(!Use<LocalAdvertising>().IsBannerShown()); }},
    {"CONSENT", [] { Use<LocalConsent>().ShowForm({}); }},
    {"TICKET", [] { SkipItManager::Instance().AddCurrency(1); }},
    {"GROUP 1", [] { AbTestManager::Instance().TestA(); }},
    {"GROUP 0", [] { AbTestManager::Instance().TestV6A(); }},
};

// Three keys across take 468 of the grid's 500, and three rows take 180 of its 210. The first
// stage needs the third row for its seventh key, NOTE.
constexpr Vec2 KeySize{156, 60};

}  // namespace

void BuildServiceStation(SceneObject& stage) {
    const Bench bench(stage, "");
    stage.Add<ServiceDesk>()._lastLine = bench.caption;
    AddFiringRow(stage);

    SceneObject& keys = kit::Grid(bench.screen, "Keys", {kit::Top, {0, -296}, {500, 210}}, 3);
    for (const Action& action : Actions)
        kit::Button(keys, action.name, {.size = KeySize}, {.text = action.name, .color = palette::Sky})
            .onClick.Wire(action.run);
    AbTestManager::Instance()._petUnlockLevelText = kit::Label(bench.screen, "", {kit::Top, {0, -430}}, {.size = 24});

    // Shown and hidden without a popup's animation, and reported with how long it was up.
    SceneObject& note = kit::Label(bench.screen, "A note, for as long as you like", {kit::Top, {0, -470}},
                                   {.size = 24, .color = palette::Gold})
                            .Object();
    note.SetName("Note");
    // Starts hidden, so the first press of NOTE shows it.
    note.SetActive(false);
    kit::Button(keys, "NOTE", {.size = KeySize}, {.text = "NOTE", .color = palette::Sky})
        .onClick.Wire([note = Ref(note)] {
            // The note's own state decides between showing and hiding, so no flag can fall out of
            // step with it.
            GameManager& game = GameManager::Instance();
            note->IsActiveSelf() ? game.HideObject(note) : game.ShowObject(note);
        });

    screens::AddRewardedButton<AddHandRewardedButton>(bench.buttons, "HAND", {.size = KeySize}, {"HAND", "Add Hand"});
    screens::AddRewardedButton<UpgradeRewardedButton>(bench.buttons, "BUY", {.size = KeySize}, {"BUY", "Upgrade"});
    // The call returns the new component, which lets the chest alone set its own minimum.
    screens::AddRewardedButton<PetChestRewarded>(bench.buttons, "CHEST", {.size = KeySize}, {"CHEST", "Pet Chest"})
        ._minRequiredAd = 2;
}

void BuildUnlockStation(SceneObject& stage) {
    const Bench bench(
        stage, "The unlock popup in each of its kinds, the customize popup, and the new-gate popup showing a pet.");
    stage.Add<ServiceDesk>();
    MergeManager::Instance()._chests = templates::Crystals();

    SceneObject& popups = kit::Screen(stage.AddChild("Popups"), {.sortOrder = 10});
    // The unlock popup offers the customize popup's first locked skin.
    screens::BuildColourPopup(popups, CustomizeManager::Instance());
    const Ref<CrystalPopup> popup = screens::BuildUnlockPopup(popups, popups, stage);
    SceneObject& keys = kit::Grid(bench.screen, "Keys", {kit::Center, {}, {500, 210}}, 3);
    // Hands back the key's click event, so that a caller can wire one handler or, as "glimpse"
    // does, two.
    const auto addKey = [&](const char* name) -> Event<>& {
        return kit::Button(keys, name, {.size = KeySize}, {.text = name}).onClick;
    };
    // Each word is both the key's label and the kind passed to the popup, so rewording a label
    // would change what is asked for.
    for (const char* kind : {"crystal", "hand", "tier", "skin", "pet"})
        addKey(kind).Wire(popup, &CrystalPopup::ShowPopup, kind);

    Event<>& glimpse = addKey("glimpse");
    glimpse.Wire(popup, &CrystalPopup::ShowPopup, "hand");
    // The second handler leaves the popup to hide itself two seconds after the press, through its
    // own schedule.
    glimpse.Wire(popup, [popup] { popup->Schedule(2, &CrystalPopup::HideWinPopup); });

    // The customize popup on its own, and the showcase's reset of the layer whose tab is open.
    addKey("colours").Wire(CustomizeManager::Instance(), &CustomizeManager::OpenPopUp);
    kit::ButtonParts reset = kit::Button(keys, "reset", {.size = KeySize}, {.text = "reset"});
    // The resetting component sits on the button's own root, so it lives as long as the button.
    reset.onClick.Wire(reset.root.Add<ResetView>(), &ResetView::Reset);

    PetShowcase& pet = stage.Add<PetShowcase>();
    // The showcase owns the popup and this call receives it, ahead of the key whose handler shows
    // its parent object.
    screens::AddGatePopup(popups, pet.popup, GameManager::Instance());
    addKey("new pet").Wire(pet, &PetShowcase::Show);
    bench.AddButton("BETTER").Wire([] {
        // Reads the stored index and writes it back one higher, so each press counts on from the
        // last.
        Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, Prefs::GetInt(PreferenceKeys::HighestCrystalIndex) + 1);
    });
}

}  // namespace scenes
