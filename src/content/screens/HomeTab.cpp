#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/screens/SideButton.h"
#include "content/templates/Crystals.h"
#include "game/behaviours/AutoScaler.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/behaviours/Shine.h"
#include "game/behaviours/UiDotAnimation.h"
#include "game/city/CityEntrance.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/LevelLabel.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/PlayLook.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/display/MoveHint.h"
#include "game/tutorials/MenuTutorial.h"

using namespace engine;

namespace screens {
namespace {

constexpr Vec2 ButtonSize{236, 88};
constexpr float ButtonX = 128, ButtonY = 60;

/// Shows the crystal that the next press of the buy button gives.
class NextCrystalPicture : public Component {
    void OnFrame() override {
        const List<int>& gifts = DataManager::Instance().Gifts;
        Get<Image>()->sprite =
            templates::CrystalIcon(gifts.empty() ? MergeManager::Instance().ChestLevel() : gifts.front());
    }
};

/// How far the purchases have gone towards crystals of the next level: a bar that fills as they are bought, ending in
/// the picture of that crystal, and a line over the button that says in words what the count leads to. The top level
/// for sale goes without both.
class TierProgress : public Component {
public:
    Ref<Image> fill, nextCrystal;
    Ref<Text> caption;
    Ref<CanvasGroup> hint;  ///< The move hint, whose bubble stands where the line does and which gives way to it.

private:
    int _shownLeft = -1, _shownLevel = -1;  ///< What the caption says, so that it is written only when that changes.

    void OnFrame() override {
        const MergeManager& merge = MergeManager::Instance();
        const int level = merge.ChestLevel(), perTier = MergeManager::TierChestCount();
        const int bought = DataManager::Instance().TotalPurchasedChest % perTier, left = perTier - bought;
        const bool below = level < merge._maxTierLevel;
        SetActive(nextCrystal, below);
        fill->fill = float(bought) / float(perTier);
        nextCrystal->sprite = templates::CrystalIcon(level + 1);
        caption->Object().SetActive(below);
        caption->color.a = hint ? 1 - hint->alpha : 1;
        // A tutorial speaks from the same spot.
        if (const Ref<MenuTutorial> tutorial = MenuTutorial::Running(); tutorial && tutorial->Speaks())
            caption->color.a = 0;
        if (left == _shownLeft && level == _shownLevel) return;
        _shownLeft = left, _shownLevel = level;
        caption->text = fmt::format("{} MORE BUY{} UNLOCK Lvl. {}", left, left == 1 ? "" : "S", level + 1);
    }
};

TierProgress& AddTierProgress(MergeManager& merge, SceneObject& button) {
    // The count sits on the plain dark pill and the share fills a strip under it: with the count over the fill, the
    // fill's rounded end behind the slash read as a second one.
    SceneObject& tier = kit::Stretched(button, "Tier", {kit::BottomLeft, {44, 17}, {72, 24}},
                                       kit::PanelSprite(palette::Ink, 12, kit::Finish::Sunken))
                            .Object();
    merge._chestLevelTotalText = kit::Label(tier, "", kit::Inset(6, 5, 6, -2), {.size = 16});
    auto& progress = button.Add<TierProgress>();
    progress.fill = kit::Stretched(tier, "Fill", {kit::Bottom, {0, 4}, {52, 4}},
                                   kit::PanelSprite(palette::Gem, 2, kit::Finish::Flat));
    progress.nextCrystal = kit::Picture(tier, "Next", {kit::Right, {14, 2}, {34, 34}});
    progress.caption = kit::Label(button, "", {kit::Top, {0, 14}, {236, 20}}, {.size = 17});
    return progress;
}

void AddShine(SceneObject& button) {
    SceneObject& window = kit::Group(button, "Window", kit::Inset(5, kit::ButtonLip + 4, 5, 4));
    window.Add<Mask>().cornerRadius = 18;
    SceneObject& streak =
        kit::Stretched(window, "Shine", {.size = {30, 100}}, {}, palette::White.WithAlpha(0.35f)).Object();
    auto& shine = streak.SetLocalAngles({0, 0, -18}).Add<Shine>();
    shine.mainRectTransform = button.Get<UiRect>();
    shine.timeOfTravel = 0.6f;
    shine.waitDuration = 2.4f;
}

/// The part of the buy button beside the crystal: a small line over a large one.
SceneObject& AddFace(SceneObject& button, const char* name) {
    SceneObject& face = kit::Group(button, name, {.at = {34, 4}, .size = {144, 72}}).SetActive(false);
    face.Add<BounceAnimation>().duration = 0.2f;
    return face;
}

Text& AddUpperLine(SceneObject& face, std::string text) {
    return kit::Label(face, std::move(text), {kit::Top, {0, -16}, {140, 24}}, {.size = 22});
}

SceneObject& AddLowerLine(SceneObject& face) {
    SceneObject& line = kit::Row(face, "Line", {.at = {0, -13}}, 6);
    line.Get<LayoutGroup>()->hugsTexts = true;
    return line;
}

SceneObject& AddLineIcon(SceneObject& line, const char* icon) {
    return kit::Icon(line, icon, {.size = {36, 36}}).Object();
}

Text& AddLineText(SceneObject& line, std::string text) {
    return kit::Label(line, std::move(text), {.size = {100, 0}}, {.size = 35});
}

void AddFaces(MergeManager& merge, SceneObject& button) {
    SceneObject& price = *(merge._buyButtonDefaultContainer = AddFace(button, "ForCoins"));
    kit::Label(price, "BUY", {kit::Top, {-42, -16}, {52, 24}}, {.size = 22, .align = TextAlign::Right});
    merge._chestLevelText =
        kit::Label(price, "", {kit::Top, {30, -16}, {76, 24}}, {.size = 22, .align = TextAlign::Left});
    SceneObject& cost = AddLowerLine(price);
    AddLineIcon(cost, kit::icon::Coin);
    merge._priceText = AddLineText(cost, "");

    SceneObject& gift = *(merge._buyButtonGiftContainer = AddFace(button, "ForGift"));
    AddUpperLine(gift, "Gift");
    SceneObject& waiting = AddLowerLine(gift);
    AddLineIcon(waiting, "🎁");
    merge._giftCountText = AddLineText(waiting, "");
    kit::Dot(gift, {kit::TopRight, {2, 0}}).Add<UiDotAnimation>();

    SceneObject& rewarded = *(merge._buyButtonRvContainer = AddFace(button, "ForVideo"));
    merge._chestLevelRvText = AddUpperLine(rewarded, "");
    SceneObject& free = AddLowerLine(rewarded);
    merge._buyButtonRvContainerVideo = AddLineIcon(free, kit::icon::Video);
    merge._buyButtonRvContainerSkipIt = AddLineIcon(free, TicketIcon);
    AddLineText(free, "FREE");
}

TierProgress& AddBuyButton(RunnerScene& s) {
    MergeManager& merge = s.merge;
    // White, since the manager tints it.
    const auto buy = kit::Button(*s.game.MergeAreaUI, "Buy", {kit::Bottom, {-ButtonX, ButtonY}, ButtonSize},
                                 {.color = palette::White});
    buy.button.greysOut = false;
    buy.onClick.Wire(merge, &MergeManager::BuyChest);
    merge._buyButton = buy.button;
    merge._moneyText = s.score._moneyTexts.front();

    kit::Picture(buy.root, "Crystal", {kit::Left, {46, 11}, {62, 62}}).Object().Add<NextCrystalPicture>();
    TierProgress& progress = AddTierProgress(merge, buy.root);
    AddFaces(merge, buy.root);
    return progress;
}

MoveHint& AddMoveHint(RunnerScene& s) {
    SceneObject& root = kit::Group(*s.homeTab, "Hint");
    auto& hint = root.Add<MoveHint>();
    hint.group = root.Add<CanvasGroup>();
    hint.group->alpha = 0;
    hint.group->blocksPointer = false;

    // Dark, with the game's outlined letters: a white bubble vanished into the clouds behind the board.
    const Sprite bubble = kit::PanelSprite(palette::Ink, 20, kit::Finish::Card);
    SceneObject& caption =
        kit::Stretched(root, "HintCaption", {kit::Bottom, {0, HomeButtonsHeight + HintHeight / 2}, {270, 38}}, bubble)
            .Object();
    hint.caption = kit::Label(caption, "", kit::Inset(14, 0, 14, 0), {.size = 24, .color = palette::Gold});

    hint.finger = AddFinger(root);
    return hint;
}

/// The way into the city, locked until the second hero.
void AddCityEntrance(RunnerScene& s) {
    const kit::ButtonParts button = AddSideButton(s, "City", SideSpot::BesideTopRight, "🏙", "City", palette::Good);
    CityEntrance& entrance = button.root.Add<CityEntrance>();
    entrance.button = button.button;
    entrance.caption = button.label;
    // The town stays in sight under a small padlock, so that a player sees what waits there.
    entrance.lock = kit::Icon(button.root, kit::icon::Lock, {kit::TopRight, {6, 8}, {30, 30}}).Object();
    button.onClick.Wire(entrance, &CityEntrance::EnterCity);
}

}  // namespace

SceneObject& AddFinger(SceneObject& parent) {
    SceneObject& finger = kit::Group(parent, "Finger", {});
    kit::Icon(finger, "👆", {.at = {20, -32}, .size = {76, 76}}).Object().SetLocalAngles({0, 0, 20});
    return finger;
}

kit::ButtonParts AddPlayButton(SceneObject& page) {
    const auto play = kit::Button(page, "Play", {kit::Bottom, {ButtonX, ButtonY}, ButtonSize},
                                  {.text = "PLAY", .icon = kit::icon::Play});
    play.root.Add<AutoScaler>()._maxScale = 1.04f;
    AddShine(play.root);

    constexpr float Radius = 20;  // What kit::Button gives a button of this height.
    auto& look = play.root.Add<PlayLook>();
    look.button = play.button;
    look.face = play.image.sprite;
    look.pressedFace = play.button.pressedSprite;
    look.tiredFace = kit::ButtonSprite(palette::Muted, Radius);
    look.tiredPressedFace = kit::ButtonSprite(palette::Muted, Radius, true);
    look.emptyTag = kit::Pill(play.root, "NoEnergy", {kit::TopRight, {-48, 6}, {76, 36}},
                              {.icon = kit::icon::Energy, .text = "0", .color = palette::Bad})
                        .root.SetActive(false);
    return play;
}

void AddHomeTab(RunnerScene& s) {
    SceneObject& title = kit::Title(*s.homeTab, "", {kit::Top, {0, HomeTitleY}, {212, 52}}, 44).Object();
    title.Add<LevelLabel>();
    CheerInPlaceOf(*s.merge._crystalPopup, title);
    TierProgress& tier = AddBuyButton(s);
    const auto play = AddPlayButton(*s.homeTab);
    play.onClick.Wire(s.loadout, &LoadoutState::StartGame);
    AddCityEntrance(s);
    s.merge._battleButton = play.button;
    tier.hint = AddMoveHint(s).group;
    // Not the buy button, which the merge tutorial asks for while it holds these.
    s.merge._tutorialButtons = {s.merge._battleButton};
    s.merge._tabletButtonDrop = 0;  // They stand on the tab bar already.
}

}  // namespace screens
