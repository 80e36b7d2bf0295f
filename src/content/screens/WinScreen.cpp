/*
 * Builds what the player sees after a won run: the regular result, the special result for a
 * mission, and the popup that presents a new gate. AddWinScreen is the way in. It creates the
 * objects once and stores references to them in WinState, which fills in the texts, pictures and
 * bars later; many labels therefore start empty. The two results are sibling groups under the
 * state's object, with the regular one active at first. The gate popup hangs from the shared
 * popups instead, and its parts go into a member of the same state.
 */
#include "content/kit/Effects.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/WinState.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

namespace screens {
namespace {

constexpr Vec2 BadgeSize{210, 210};

/// It hangs 8 units before the camera.
void BuildConfetti(SceneObject& root) {
    kit::Confetti(root, {.position = {-1.6f, -1, 0}, .count = 70, .scale = 1.6f});
    kit::Confetti(root, {.position = {1.6f, -1, 0}, .count = 70, .scale = 1.6f});
    // The burst is made from a template, so its life is bounded here, at 4, by the pooling
    // component on its root.
    root.Add<PoolableObject>().LifeTime = 4;
}

void AddContinue(WinState& win, SceneObject& layout, float y) {
    kit::Button(layout, "Continue", {kit::Center, {0, y}, {320, 92}}, {.text = "CONTINUE", .color = palette::Good})
        .onClick.Wire(win, &WinState::GoLoadout);
}

/// Answers with the gold stars, left to right, each over the dark one that shows when it is not earned.
List<Ref<SceneObject>> AddStars(SceneObject& layout, float y) {
    kit::Rays(layout, {kit::Center, {0, y - 60}, {720, 720}}, palette::Sky);
    List<Ref<SceneObject>> stars;
    // The middle star is the largest and upright; its neighbours sit 10 lower and lean by 16
    // degrees in opposite directions.
    for (const auto& [x, size, tilt] :
         {std::tuple{-80.0f, 68.0f, 16.0f}, {0.0f, 90.0f, 0.0f}, {80.0f, 68.0f, -16.0f}}) {
        Image& unearned = kit::Icon(layout, kit::icon::Star, {kit::Center, {x, x == 0 ? y : y - 10}, {size, size}});
        unearned.color = palette::Ink.WithAlpha(0.55f);
        unearned.Object().SetLocalAngles({0, 0, tilt});
        // The gold star is a child that fills the dark one, so it shares its size and tilt, and
        // hiding it uncovers the dark star.
        stars.push_back(kit::Icon(unearned.Object(), kit::icon::Star, kit::Inset()).Object());
    }
    // The scaler goes on the dark parent of the middle star, so that both stars grow together and
    // the dark one still pulses if the gold one is hidden.
    stars[1]->Parent()->Add<AutoScaler>();
    return stars;
}

// The text starts 34 right of the icon's centre whatever its width, 5 clear of the icon's edge.
// For coins at x -184 and width 100, the icon ends at -155 and the text runs from -150 to -50.
Text& AddEarning(SceneObject& panel, const char* icon, float x, float width) {
    kit::Icon(panel, icon, {kit::Center, {x, 0}, {58, 58}});
    return kit::Label(panel, "0", {kit::Center, {x + 34 + width / 2, 0}, {width, 56}},
                      {.size = 48, .align = TextAlign::Left});
}

/// The run's own coins and gems, which the multiplier below raises, and beside them what coin gates paid straight
/// into the balance: without it the counter at the top would not add up.
void AddEarnings(WinState& win, SceneObject& layout) {
    SceneObject& panel = kit::Panel(layout, "Earnings", {kit::Center, {0, 132}, {446, 80}}).Object();
    kit::Label(panel, "THE RUN EARNED", {kit::Top, {0, -10}, {220, 16}}, {.size = 15, .color = palette::Pale});
    win.CoinText = AddEarning(panel, kit::icon::Coin, -184, 100);
    // It fills the gap between the coin and gem figures, from -29 to 101, where the gem icon
    // begins at 105. A wider box would run into that icon. It starts empty for runs without such
    // coins.
    win.GateCoinText =
        kit::Label(panel, "", {kit::Center, {36, -2}, {130, 52}}, {.size = 19, .color = palette::Gold, .wrap = true});
    win.GemText = AddEarning(panel, kit::icon::Gem, 134, 52);
}

struct Badge {
    SceneObject& root;
    Text& title;
};

/// The state places badges in half units, so their shelf is at half scale and they make up for it.
Badge AddBadge(SceneObject& shelf, const char* name, float x, std::string title) {
    // Twice the size on a shelf of half scale gives a net scale of 1, while the offset is still
    // halved: x 235 lands 117.5 from the middle, and the 210 wide badge spans 12.5 to 222.5.
    // Changing one of the two scales alone would resize the badges.
    SceneObject& root = kit::Panel(shelf, name, {kit::Center, {x, 0}, BadgeSize}).Object().SetLocalScale(2);
    kit::Picture(root, "Glow", {.size = {190, 190}}, kit::GlowSprite(), palette::Sky);
    return {root, kit::Label(root, std::move(title), {kit::Top, {0, -28}, {186, 32}}, {.color = palette::Gold})};
}

void AddBadges(WinState& win, SceneObject& layout) {
    constexpr float Aside = 235;
    SceneObject& shelf = kit::Group(layout, "Badges", {kit::Center, {0, -24}}).SetLocalScale(0.5f);

    // This badge and the energy reward below take the same place on the left, so just one of them
    // should be active at a time. This one starts active.
    SceneObject& hand = AddBadge(shelf, "NextHand", -Aside, "Next Hand").root;
    win.NextHandParent = hand;
    win.NextHandImage = kit::Picture(hand, "Hand", {kit::Center, {0, 2}, {136, 136}});
    const kit::BarParts handBar = kit::ProgressBar(hand, "Bar", {kit::Bottom, {12, 29}, {150, 24}}, palette::Gold);
    kit::Icon(handBar.root, kit::icon::Star, {kit::Left, {-8, 0}, {40, 40}});
    win.NextHandFill = handBar.fill;

    SceneObject& energy = AddBadge(shelf, "EnergyReward", -Aside, "New Hand!").root.SetActive(false);
    win.EnergyRewardContainer = energy;
    // The hero is the prize; the energy that comes with it is the extra underneath.
    win.NewHandImage = kit::Picture(energy, "Hand", {kit::Center, {0, 6}, {124, 124}});
    SceneObject& extra = kit::Group(energy, "Extra", {kit::Bottom, {0, 28}, {186, 30}});
    kit::Icon(extra, kit::icon::Energy, {kit::Center, {-62, 0}, {30, 30}});
    kit::Label(extra, "+5 Energy", {kit::Center, {14, 0}, {140, 30}}, {.size = 24});

    // The gate's title and name are both empty here and given to the state, unlike the hand
    // badges, whose titles are fixed.
    const Badge gate = AddBadge(shelf, "NextGate", Aside, "");
    win.NextGateParent = gate.root;
    win.NextGateTitleName = gate.title;
    win.NextGateIcon = kit::Picture(gate.root, "Icon", {kit::Center, {0, 14}, {88, 88}});
    win.NextGateName = kit::Label(gate.root, "", {kit::Bottom, {0, 60}, {186, 28}}, {.size = 24});
    win.NextGateFill = kit::ProgressBar(gate.root, "Bar", {kit::Bottom, {0, 29}, {170, 24}}).fill;
}

void AddNextSkin(WinState& win, SceneObject& layout) {
    const auto bar = kit::ProgressBar(layout, "NextSkin", {kit::Center, {24, -152}, {380, 28}}, palette::Gem);
    bar.label.text = "Next Skin";
    win.NextSkinParent = bar.root;
    win.NextSkinFill = bar.fill;
    win.NextSkinIcon = kit::Picture(bar.root, "Skin", {kit::Left, {-26, 0}, {42, 42}});
}

// The heights are worked out as one column, so moving or enlarging a block means checking its
// neighbours. The title spans 174 to 278 and the earnings 92 to 172, 2 apart; badges end at -129,
// the skin bar at -166, the multiplier at -338, and the button starts at -354.
void AddRunResult(WinState& win) {
    SceneObject& layout = kit::Group(win.Object(), "Regular");
    win.RegularContainer = layout;
    win.EarnedStars = AddStars(layout, 362);
    win.LevelComplate = kit::Title(layout, "", {kit::Center, {0, 226}, {480, 104}}, 50);
    // Between the stars and the title, where it is read with the title as one, with room to breathe on both sides.
    win.BossResult = kit::Label(layout, "", {kit::Center, {0, 297}, {470, 28}}, {.size = 26, .color = palette::Gold});
    // Hidden until the state has a boss result to show, as an ordinary level has none.
    win.BossResult->Object().SetActive(false);
    AddEarnings(win, layout);
    AddBadges(win, layout);
    AddNextSkin(win, layout);
    AddWinMultiplier(win, layout, -256);
    AddContinue(win, layout, -400);
}

void AddMissionResult(WinState& win) {
    SceneObject& layout = kit::Group(win.Object(), "Special").SetActive(false);
    win.SpecialContainer = layout;
    // The returned gold stars are not handed to the state, which knows just those of the regular
    // result, so here they stay as built.
    AddStars(layout, 290);
    win.SpecialLevelCompleteText = kit::Title(layout, "", {kit::Center, {0, 146}, {480, 156}}, 48);
    // The box is 156 high for text of size 48, which leaves room for a long title to break into
    // several lines.
    win.SpecialLevelCompleteText->wrap = true;
    kit::Icon(layout, "🏙", {kit::Center, {0, -30}, {150, 150}});
    kit::Label(layout, "Your city grows!", {kit::Center, {0, -146}}, {.size = 34});
    AddContinue(win, layout, -270);
}

/// A frame within a holder, which is how the popup expects to find its clip and its icon.
SceneObject& AddShowcase(SceneObject& panel, const char* name, const kit::Place& place, kit::PanelOptions look) {
    // Whatever is hung from the returned frame has the frame as its parent and the named, placed
    // holder as its grandparent. Flattening the two would shift that chain by one step.
    return kit::Panel(kit::Group(panel, name, place), "Frame", kit::Inset(), look).Object();
}

}  // namespace

SceneObject& AddGatePopup(SceneObject& popups, NewGatePopUp& parts, GameManager& game) {
    const auto popup = kit::Popup(popups, "GatePopup", {.title = "NEW GATE", .size = {450, 620}, .closeButton = false});
    parts.popUpParent = popup.root;
    parts.title = popup.title;

    SceneObject& screen =
        AddShowcase(popup.panel, "Clip", {kit::Top, {0, -204}, {380, 270}}, {palette::Well, 20, kit::Finish::Sunken});
    // The mask rounds the player's corners to 16, as it lies 6 inside a frame with radius 20.
    parts.videoPlayer = kit::Group(screen, "Player", kit::Inset(6));
    parts.videoPlayer->Add<Mask>().cornerRadius = 16;
    SceneObject& medal =
        AddShowcase(popup.panel, "Medal", {kit::TopLeft, {56, -92}, {72, 72}}, {palette::Card, 36, kit::Finish::Card});
    parts.gateIcon = kit::Picture(medal, "Icon", kit::Inset(10));

    parts.gateName = kit::Title(popup.panel, "", {kit::Center, {0, -70}, {390, 52}}, 44);
    parts.gateInfo = kit::Label(popup.panel, "", {kit::Center, {0, -136}, {390, 72}}, {.size = 26, .wrap = true});
    // The popup is built without a close button, so this button carries the call that hides it.
    kit::Button(popup.panel, "Close", {kit::Bottom, {0, 70}, {240, 80}}, {.text = "GREAT!", .color = palette::Good})
        .onClick.Wire(game, &GameManager::HidePopup, Ref(popup.root));
    return popup.root;
}

void AddWinScreen(RunnerScene& s) {
    // The state and the popups parent are dereferenced straight away, so both must exist before
    // this runs.
    WinState& win = *s.win;
    win._canvasGroup = win.Object().Add<CanvasGroup>();
    win._confettie = Template("WinConfetti", BuildConfetti);

    kit::Backdrop(win.Object(), palette::Panel.WithAlpha(0.9f), palette::Well.WithAlpha(0.92f));
    for (const float side : {-1, 1}) AddConfettiCannon(win.Object(), side);
    AddRunResult(win);
    AddMissionResult(win);
    win.GatePopup = AddGatePopup(*s.popups, win.NewGatePopUp, s.game);
}

}  // namespace screens
