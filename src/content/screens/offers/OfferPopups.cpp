/*
 * Builds two rewarded offers for the runner scene, one that raises the crystal tier and one that
 * gives a second hand, each as a popup with a side button that opens it. AddOfferPopups adds both
 * under s.popups and then fills the popup sequencer from the offers table. That order matters,
 * since the sequencer finds its popups by object name and needs them to exist already. Pictures
 * that depend on the player's progress are chosen again whenever they are enabled, because the
 * popups are built once and shown later.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "content/screens/SideButton.h"
#include "content/screens/offers/OffersTable.h"
#include "content/templates/Crystals.h"
#include "content/templates/Heroes.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/popups/DoubleHandPopup.h"
#include "game/services/popups/PopUpManager.h"
#include "game/services/popups/TierUpPopup.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace screens {
namespace {

constexpr Vec2 PopupSize{456, 560};
// Both popups take the same size and these two places, so the pitch and the button sit alike in
// either.
constexpr kit::Place PitchPlace{kit::Bottom, {0, 172}, {400, 70}}, TakePlace{kit::Bottom, {0, 78}, {290, 88}};

/// Chooses its image's sprite afresh each time it is shown.
class TimelyPicture : public Component {
public:
    // OnEnable calls this without a null check, so it has to be set before the picture is enabled.
    // A plain function pointer takes only lambdas that capture nothing, so the chooser must read
    // its state from somewhere global.
    Sprite (*choose)() = nullptr;

private:
    // A change that comes while the picture is already showing is not seen until the next time it
    // is enabled.
    void OnEnable() override { Get<Image>()->sprite = choose(); }
};

// Returns the picture's object so that the caller can scale, mirror or animate it.
SceneObject& AddTimelyPicture(SceneObject& parent, const kit::Place& place, Sprite (*choose)()) {
    SceneObject& picture = kit::Picture(parent, "Picture", place).Object();
    picture.Add<TimelyPicture>().choose = choose;
    return picture;
}

// Reads the weapon index at the moment of the call, so the popup shows the hand in use when it
// opens and not the one in use when the scene was built.
Sprite ChosenHand() {
    return templates::HeroIcon(SuperHeroType(DataManager::Instance().WeaponIndex));
}

// Returns the second, empty label, which the popup's component receives for the number; the word
// "TIER" beside it is fixed.
Text& AddTierTag(SceneObject& panel, float x, Color color) {
    SceneObject& tag =
        kit::Panel(panel, "Tier", {kit::Top, {x, -300}, {136, 48}}, {color, 22, kit::Finish::Card}).Object();
    SceneObject& words = kit::Row(tag, "Words", kit::Inset(0, 3, 0, 0), 8);
    kit::Label(words, "TIER", {}, {.size = 24});
    return kit::Label(words, "", {}, {.size = 32});
}

void AddTierUp(RunnerScene& s) {
    const auto popup =
        kit::Popup(*s.popups, "TierUpPopup", {.title = "TIER UP!", .size = PopupSize, .titleColor = palette::Gem});
    SceneObject& panel = popup.panel;
    popup.close->onClick.Wire(s.game, &GameManager::HidePopup, Ref(popup.root));

    kit::Rays(panel, {kit::Top, {100, -180}, {290, 290}});
    // The left picture is the crystal of the present level and the right one is a level higher: at
    // level 3 they show the icons for 3 and 4.
    AddTimelyPicture(panel, {kit::Top, {-126, -196}, {124, 124}},
                     [] { return templates::CrystalIcon(TierUpPopup::ChestLevel()); });
    // A quarter turn lays the up icon on its side between the two crystals.
    kit::Icon(panel, kit::icon::Up, {kit::Top, {-26, -190}, {58, 58}}).Object().SetLocalAngles({0, 0, -90});
    AddTimelyPicture(panel, {kit::Top, {100, -180}, {180, 180}}, [] {
        return templates::CrystalIcon(TierUpPopup::ChestLevel() + 1);
    }).Add<AutoScaler>();
    kit::Label(panel, "Every crystal you buy will be one level stronger!", PitchPlace, {.size = 26, .wrap = true});

    // The tags take the x of the pictures above them, -126 and 100, so moving a picture means
    // moving its tag as well.
    auto& offer = popup.root.Add<TierUpPopup>();
    offer._currentTierText = AddTierTag(panel, -126, palette::Card);
    offer._nextTierText = AddTierTag(panel, 100, palette::Good);

    auto& take = AddRewardedButton<TierUpRewardedButton>(panel, "TakeTierUp", TakePlace,
                                                         {.text = "TIER UP", .placement = "tier_up"});
    take._popup = s.loadout->_tierUpPopup = popup.root;
    take._loadoutState = s.loadout;
    take._showConfetti = true;

    const auto button = AddSideButton(s, "TierUp", SideSpot::BesideTopLeft, kit::icon::Up, "Tier up", palette::Gem);
    button.onClick.Wire(s.game, &GameManager::ShowPopup, Ref(popup.root));
    // The side button starts hidden, and the loadout state is given it along with the popup.
    s.loadout->_tierUpButton = button.root.SetActive(false);
}

void AddDoubleHand(RunnerScene& s) {
    auto& booster = s.AddManager<DoubleHandManager>("DoubleHandManager");
    const auto popup = kit::Popup(*s.popups, "DoubleHandPopup", {.title = "DOUBLE HAND", .size = PopupSize});
    SceneObject& panel = popup.panel;
    popup.root.Add<DoubleHandPopup>();
    booster._popup = popup.root;
    popup.close->onClick.Wire(booster, &DoubleHandManager::HidePopup);
    popup.close->onClick.Wire(s.game, &GameManager::TimeScale, false);

    kit::Rays(panel, {kit::Top, {0, -186}, {360, 360}});
    // The two hands mirror each other: side -1 stands at x -92 with a scale of 1, and side 1 at x
    // 92 with a scale of -1.
    for (const float side : {-1.0f, 1.0f}) {
        AddTimelyPicture(panel, {kit::Top, {side * 92, -180}, {210, 210}}, ChosenHand).SetLocalScale({-side, 1, 1});
    }
    SceneObject& caption = kit::Row(panel, "Caption", {kit::Top, {0, -304}, {400, 60}});
    kit::Title(caption, "+1", {}, 56);
    Text& secondWord = kit::Title(caption, "", {}, 56);
    kit::Label(panel, "Start every run with two hands for 5 minutes!", PitchPlace, {.size = 26, .wrap = true});
    AddRewardedButton<AddHand5MinRewardedButton>(panel, "TakeDoubleHand", TakePlace,
                                                 {.text = "GET IT", .placement = "double_hand"})
        ._showConfetti = true;

    const auto button = AddSideButton(s, "DoubleHand", SideSpot::TopRight, "🙌", "", palette::Good);
    button.onClick.Wire(booster, &DoubleHandManager::CheckPopup);
    // Both texts start empty and go to the manager in one list, the side button's label first and
    // the caption's second word after it.
    booster._buttonTexts = {button.label, secondWord};
    s.abTest->_addHand5MinBtns.push_back(button.root);
}

}  // namespace

void AddOfferPopups(RunnerScene& s) {
    AddTierUp(s);
    AddDoubleHand(s);

    auto& sequencer = s.AddManager<PopUpManager>("PopUpManager");
    for (const OffersTable::DuePopup& due : LoadTable<OffersTable>("offers").popups) {
        const Ref<SceneObject> popup = s.popups->FindChild(due.popup);
        // A name in the table that matches no popup stops the start with the name in the message,
        // so a typing slip cannot pass as a popup that just never appears.
        if (!popup) throw StartupError(fmt::format("offers.json: popups: there is no popup named {}", due.popup));
        // Entries are added in the table's order, which ranks the popups by importance.
        sequencer._popups.push_back({due.popup, due.level, due.interval, due.always, popup, popup});
    }
}

}  // namespace screens
