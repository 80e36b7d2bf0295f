/*
 * Builds a page of sample interface parts that work together on a make-believe balance of coins.
 * The page fills an InterfaceDemo with references to the parts it must change, and wires the
 * buttons to its methods. Opening the popup leads to a claim, whose coins fly to the balance
 * before they are counted, and an upgrade spends them again. Both end in Earn, which changes the
 * balance and brings the texts, bar and upgrade button up to date.
 */
#include "content/kit/Interface.h"
#include "content/scenes/gallery/Pages.h"
#include "engine/Core.h"
#include "engine/ui/Drawing.h"

using namespace engine;

namespace scenes {
namespace {

// The price is both printed on the button and taken from the balance, so the two agree.
constexpr int Prize = 250, UpgradePrice = 400;

/// A make-believe purse, so that the page's buttons have something to do.
class InterfaceDemo : public Component {
public:
    // The builder must set these before the first frame, when Earn writes through the balance, the
    // button, the bar and its label.
    Ref<Text> balance;
    Ref<Image> coinIcon;
    Ref<Button> upgrade;
    Ref<Slider> progress;
    Ref<Text> progressLabel;
    // The burst stays hidden as a pattern; a claim shows a copy of it.
    Ref<SceneObject> popup, burst;

    void OpenPopup() {
        popup->SetActive(true);
        // Set back to 0.6 first, so that each opening grows from the same size. The child is
        // picked by its position, so this depends on the order in which kit::Popup adds them.
        tween::Scale(popup->Child(1).SetLocalScale(0.6f), 1, 0.3f).Eased(Ease::OutBack);
    }
    void ClosePopup() { popup->SetActive(false); }

    void Claim(int coins) {
        ClosePopup();
        SceneObject& flight = burst->Copy(burst->Parent()).SetActive(true);
        // Coins scatter for 0.35 s in their own parent's space, then take 0.45 s to reach the
        // icon's world position, since the icon hangs on another screen.
        for (const Ref<SceneObject>& coin : flight.Children()) {
            tween::Chain(*coin)
                .Then(
                    tween::MoveLocal(*coin, {Random::Range(-130.0f, 130.0f), Random::Range(-130.0f, 130.0f), 0}, 0.35f))
                .Then(tween::Move(*coin, coinIcon->Position(), 0.45f).Eased(Ease::InQuad));
        }
        // 0.35 + 0.45 = 0.8 s, so the coins vanish and the balance rises as they arrive. Change
        // these times together.
        flight.Destroy(0.8f);
        // Scheduled on this component rather than on the flight, which is destroyed at the same
        // moment.
        Schedule(0.8f, [this, coins] { Earn(coins); });
    }

    // Makes no check of the balance itself, but relies on Earn having disabled the button below
    // the price. The level goes up first, because Earn then displays it.
    void Upgrade() {
        ++_level;
        Earn(-UpgradePrice);
    }

private:
    // Earning nothing fills in the starting values: 650 coins, level 6 and a bar at 0.6.
    void OnFirstFrame() override { Earn(0); }

    void Earn(int coins) {
        _coins += coins;
        balance->text = std::to_string(_coins);
        // From 650, one upgrade leaves 250 and disables the button; claiming 250 makes 500 and
        // enables it again.
        upgrade->interactable = _coins >= UpgradePrice;
        progress->SetValue(float(_level) / 10);
        progressLabel->text = fmt::format("LEVEL {}", _level);
    }

    int _coins = 650;
    int _level = 6;
};

void AddCards(SceneObject& screen) {
    SceneObject& well =
        kit::Panel(screen, "Cards", {kit::Center, {0, 196}, {492, 164}}, {palette::Well, 22, kit::Finish::Sunken})
            .Object();
    SceneObject& list = kit::Scroll(well, "List", kit::Inset(3), {.columns = LayoutGroup::OneRow});
    const char* icons[] = {kit::icon::Star, "🏆", kit::icon::Energy, "🎁", "🔥", "🚀", "👑", kit::icon::Up};
    for (int i = 0; const char* icon : icons) {
        SceneObject& card =
            kit::Panel(list, "Card", {.size = {112, 134}}, {palette::Card, 18, kit::Finish::Card}).Object();
        kit::Tappable(card);
        kit::Icon(card, icon, {kit::Center, {0, 16}, {72, 72}});
        // The count goes up here, so from this line on it starts at 1: card 1 reads +15%, card 2
        // +30%, and card 3 is locked until level 15.
        if (++i % 3 == 0)
            kit::LockBadge(card, fmt::format("Level {}", i * 5), 18);
        else
            kit::Label(card, fmt::format("+{}<size=16>%", i * 15), {kit::Bottom, {0, 28}});
        if (i == 1) kit::Panel(card, "Selected", kit::Inset(), {palette::Gold, 18, kit::Finish::Frame});
        if (i == 2) kit::Dot(card);
    }
}

void AddSettings(SceneObject& screen, InterfaceDemo& demo) {
    SceneObject& panel = kit::Panel(screen, "Settings", {kit::Center, {0, -48}, {492, 296}}).Object();
    // Labels a row on the left and returns the place for its control on the right at the same
    // height.
    const auto row = [&](std::string name, float y) {
        kit::Label(panel, std::move(name), {kit::Left, {28, y}}, {.align = TextAlign::Left});
        return kit::Place{kit::Right, {-152, y}, {248, 0}};
    };
    const kit::BarParts bar = kit::ProgressBar(panel, "Progress", row("⭐ Hero", 100));
    // Handed to the demo, so that upgrades move this bar and rewrite its label.
    demo.progress = bar.slider;
    demo.progressLabel = bar.label;
    kit::Slider(panel, "Volume", row("🔊 Volume", 38)).SetValue(0.7f);
    kit::TextField(panel, "Name", row(FlagEmoji("PT") + " Name", -26), "Type here");
    // Two switches share this row, so just the height of the returned place is used.
    const float y = row("📳 Haptics", -92).at.y;
    kit::Switch(panel, "Haptics", {kit::Right, {-80, y}});
    kit::Switch(panel, "Shake", {kit::Right, {-200, y}}, false);
}

SceneObject& AddRewardPopup(SceneObject& screen, InterfaceDemo& demo) {
    const kit::PopupParts popup = kit::Popup(screen, "Reward", {.title = "REWARD!", .size = {440, 560}});
    popup.close->onClick.Wire(demo, &InterfaceDemo::ClosePopup);
    kit::Rays(popup.panel, {kit::Center, {0, 96}});
    kit::Icon(popup.panel, kit::icon::Coin, {kit::Center, {0, 110}, {150, 150}});
    kit::Title(popup.panel, fmt::format("+{}", Prize), {kit::Center, {0, 6}}, 68);
    kit::Label(popup.panel, "Come back <color=yellow>tomorrow</color> for an even bigger prize! 🎁",
               {kit::Center, {0, -76}, {350, 64}}, {.size = 24, .wrap = true});
    kit::Button(popup.panel, "Claim", {kit::Bottom, {-102, 84}, {184, 84}}, {.text = "CLAIM", .color = palette::Sky})
        .onClick.Wire(demo, &InterfaceDemo::Claim, Prize);
    // The amount is bound to the handler, so both buttons share Claim; this one passes 750.
    kit::Button(popup.panel, "Triple", {kit::Bottom, {102, 84}, {184, 84}},
                {.text = "GET x3", .color = palette::Good, .video = true})
        .onClick.Wire(demo, &InterfaceDemo::Claim, 3 * Prize);
    return popup.root;
}

}  // namespace

void BuildInterfacePage(SceneObject& stage) {
    InterfaceDemo& demo = stage.Add<InterfaceDemo>();
    SceneObject& screen = kit::Screen(stage.AddChild("Samples"));
    const kit::PillParts coins = kit::Pill(screen, "Coins", {kit::Center, {-164, 326}}, {kit::icon::Coin});
    demo.balance = coins.label;
    demo.coinIcon = coins.icon;
    kit::Pill(screen, "Gems", {kit::Center, {4, 326}}, {kit::icon::Gem, "12.5K"});
    kit::Pill(screen, "Energy", {kit::Center, {172, 326}}, {kit::icon::Energy, "8/10"});
    AddCards(screen);
    AddSettings(screen, demo);

    demo.upgrade = kit::Button(screen, "Upgrade", {kit::Center, {-146, -276}, {200, 100}},
                               {.text = "UPGRADE", .color = palette::Good, .price = std::to_string(UpgradePrice)})
                       .button;
    demo.upgrade->onClick.Wire(demo, &InterfaceDemo::Upgrade);
    kit::Button(screen, "Open", {kit::Center, {108, -276}, {276, 100}}, {.text = "OPEN", .icon = "🎁"})
        .onClick.Wire(demo, &InterfaceDemo::OpenPopup);

    // The popup and the flying coins get a screen of their own, with a higher sort order than the
    // samples.
    SceneObject& front = kit::Screen(stage.AddChild("Front"), {.sortOrder = 10});
    demo.popup = AddRewardPopup(front, demo);
    demo.burst = kit::Burst(front, "Flying Coins").SetActive(false);
}

}  // namespace scenes
