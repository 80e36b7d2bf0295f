#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/menu/MenuStage.h"
#include "content/scenes/menu/StageLayout.h"
#include "content/templates/Crystals.h"
#include "content/templates/Heroes.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/Camera.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/behaviours/ExpCanvas.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/merge/board/Slot.h"
#include "game/merge/board/WeaponStats.h"
#include "game/merge/display/AnimationBinderMerge.h"
#include "game/merge/display/CellFeedback.h"
#include "game/merge/display/GrowingBar.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/runner/Layers.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/rewards/RewardedButtons.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int Columns = 4, Rows = 3;
constexpr float Pitch = StageLayout::CellPitch;
constexpr float WellSize = 82;
/// Where a cell is drawn, in its own space: straight behind its crystal.
constexpr Vec3 BehindCrystal = GridPart::CrystalPlace + Vec3(0, 0, 0.9f);
/// Beside a slot's card, in canvas units from its middle, on the side that faces the hand: half over the card's edge,
/// where it hides neither the part's name, nor the levels, nor the top of the biggest crystals.
constexpr Vec3 MaxStickerAt{62, 12, -0.9f / StageUnit};
constexpr Vec2 MaxStickerSize{64, 30};
constexpr Color TrayColor = Color::Hex(0x5566E8), WellColor = Color::Hex(0x272C86);

struct PriceTable {
    int coinsPerCrystalLevel = 0, highestLevelForSale = 0, levelsBelowNewestHero = 0;

    void Fields(Archive& archive) {
        archive("coinsPerCrystalLevel", coinsPerCrystalLevel)("highestLevelForSale", highestLevelForSale);
        archive("levelsBelowNewestHero", levelsBelowNewestHero);
        archive.Require(levelsBelowNewestHero >= 0, "levelsBelowNewestHero", "must be 0 or more");
        archive.Require(coinsPerCrystalLevel > 0 && coinsPerCrystalLevel <= 25, "coinsPerCrystalLevel",
                        "must be from 1 to 25, so that the first win buys two");
        archive.Require(highestLevelForSale > 0, "highestLevelForSale", "must be above 0");
    }
};

Image& AddPlate(SceneObject& parent, const char* name, const kit::Place& place, Color color, float radius,
                kit::Finish finish) {
    return kit::Stretched(parent, name, place, kit::PanelSprite(color, radius, finish));
}

void AddMergeBurst(SceneObject& burst, CellFeedback& feedback) {
    kit::Flash(burst, {.position = {0, 0, 2}, .color = palette::White, .scale = 2.6f});
    kit::Twinkles(burst, {.color = palette::White, .count = 5, .scale = 2});
    feedback.tinted = {kit::Ring(burst, {.color = palette::White, .scale = 2.2f}),
                       kit::Sparks(burst, {.color = palette::White, .count = 16, .scale = 1.8f}),
                       kit::Debris(burst, kit::Crystal(0.4f, 1.3f, 4).Glowing(0.7f), {.count = 10, .scale = 1.2f})};
}

/// Gives a cell its hollow on `face`, its hit area, and its answers to a drag.
CellFeedback& AddWell(RunnerScene& s, GridPart& cell, SceneObject& face, Vec2 hitSize) {
    SceneObject& object = cell.Object();
    cell._collider =
        kit::Trigger(object, {.size = {hitSize, 0.2f}, .center = BehindCrystal, .layer = Layers::MergeGrid});

    SceneObject& well = AddPlate(face, "Well", {.size = Vec2(WellSize)}, WellColor, 18, kit::Finish::Sunken).Object();
    auto& feedback = object.Add<CellFeedback>();
    feedback.selector = s.merge._selector;
    feedback.light = AddPlate(well, "Light", kit::Inset(), palette::White, 18, kit::Finish::Flat);
    feedback.light->color.a = 0;
    feedback.welcome = palette::Good;
    feedback.refusal = palette::Bad;

    cell._mergeParticle = object.AddChild("Burst", GridPart::CrystalPlace + axis::Back * 1.5f).SetActive(false);
    AddMergeBurst(*cell._mergeParticle, feedback);
    return feedback;
}

SceneObject& AddTray(RunnerScene& s, SceneObject& grid, const char* name, int columns, int rows) {
    const Vec2 size = StageLayout::TraySize(columns, rows);
    SceneObject& tray = AddStageCanvas(s, grid, name, {0, size.y / 2 * StageUnit, 2}, size, TrayOrder);
    AddPlate(tray, "Plate", kit::Inset(-3), TrayColor, 28, kit::Finish::Raised);
    return tray;
}

void AddCells(RunnerScene& s, StageLayout& layout) {
    SceneObject& grid = *(layout.grid = s.loadout->_gridObject);
    s.merge._chestLines = {AddTray(s, grid, "Tray", Columns, Rows)};
    layout.tabletTray = AddTray(s, grid, "TabletTray", 6, 2).SetActive(false);

    const float middle = StageLayout::TraySize(Columns, Rows).y / 2 * StageUnit - GridPart::CrystalPlace.y;
    for (int i = 0; i < Columns * Rows; ++i) {
        const Vec2 at{float(i % Columns) - (Columns - 1) / 2.0f, (Rows - 1) / 2.0f - float(i / Columns)};
        const std::string id = fmt::format("Cell{}", i + 1);
        GridPart& cell = grid.AddChild(id, Vec3(at.x * Pitch, middle + at.y * Pitch, 0)).Add<GridPart>();
        cell.ID = id;
        AddWell(s, cell, AddStageCanvas(s, cell.Object(), "Face", BehindCrystal, Vec2(WellSize), CellOrder),
                Vec2(Pitch));
        s.merge._gridsThatCanBeCombined.push_back(cell);
        s.merge._allGridParts.push_back(cell);
    }
}

/// A card that says which part of the hand it feeds and the levels of the crystals that it takes, with an empty frame
/// while it waits for one. A crystal in it wears its own level, so the card shows none; once the crystal reaches the
/// top one, a sticker on the frame's corner says MAX.
void DressSlot(RunnerScene& s, Slot& slot, const char* part, float handSide) {
    SceneObject& face =
        AddStageCanvas(s, slot.Object().SetLocalScale(1.08f), "Face", BehindCrystal, Vec2(WellSize), CellOrder);
    SceneObject& card =
        AddPlate(face, "Card", {.at = {0, -7}, .size = {106, 168}}, TrayColor, 22, kit::Finish::Raised).Object();
    kit::Label(card, part, {kit::Top, {0, -20}, {90, 22}}, {.size = 19});
    slot._levelRangeText = kit::Label(card, "", {kit::Bottom, {0, 29}, {96, 44}}, {.size = 20, .name = "Range"});
    slot._levelRangeText->lineSpacing = 0.92f;

    CellFeedback& feedback = AddWell(s, *slot._gridPart, face, {1.9f, 2.8f});
    // An outline round a plus, where a faint crystal read as one already fitted.
    SceneObject& wanted = kit::Stretched(face, "Wanted", {.size = {64, 64}},
                                         kit::PanelSprite(palette::White.WithAlpha(0.55f), 16, kit::Finish::Frame))
                              .Object();
    kit::Label(wanted, "+", {.at = {0, 2}, .size = {56, 56}}, {.size = 48, .color = palette::White.WithAlpha(0.8f)});
    feedback.whileEmpty = wanted;
    // Once full, the card says so with a sticker on its edge. It has a canvas of its own, since the card's lies behind
    // the crystal.
    const Vec3 at = MaxStickerAt * Vec3(handSide, 1, 1);
    SceneObject& full =
        AddStageCanvas(s, slot.Object(), "Full", BehindCrystal + at * StageUnit, MaxStickerSize, OfferOrder);
    SceneObject& sticker = AddPlate(full, "Sticker", kit::Inset(), palette::Good, 12, kit::Finish::Card).Object();
    kit::Label(sticker, "MAX", {}, {.size = 20});
    full.SetLocalAngles({0, 0, -12 * handSide}).SetActive(false).Add<BounceAnimation>();
    feedback.whileFull = full;
}

void PutOnShow(RunnerScene& s, Hand& hand) {
    // Held up with its back to the player, and far enough behind to turn without cutting through anything.
    SceneObject& object = hand.Object().SetLocalPosition({0, 0, 6});
    object.SetLocalRotation(Euler(0, 0, 12) * Euler(0, 14, 0) * Euler(-66, 0, 0));
    kit::Trigger(object.AddChild("Grab"), {.size = {0.55f, 0.4f, 0.9f}});

    auto& turning = object.Add<HandRotationInMerge>();
    turning.selector = s.merge._selector;
    turning._useTranform = true;
    turning._rotateCenter = object;

    auto& cheer = object.Add<AnimationBinderMerge>();
    cheer._animator = hand.Animator;
    cheer._rotator = {{hand._gameplayContainer, {0, 0, 25}, 0.9f}};
}

void AddHeroes(RunnerScene& s, StageLayout& layout) {
    layout.stand = s.merge._weaponsContainer = s.loadout->_slotObject;
    for (const WeaponData& hero : s.roster->_weapons) {
        DressSlot(s, *hero.Slots[0], "ARMOUR", 1);
        DressSlot(s, *hero.Slots[1], "WEAPON", -1);
        PutOnShow(s, *hero.Prefab);
        layout.hands.push_back(hero.Prefab->Object());
        layout.leftSlots.push_back(hero.Slots[0]->Object());
        layout.rightSlots.push_back(hero.Slots[1]->Object());
    }
}

struct StatBar {
    Slider& bar;
    Text& figure;
};

/// One of the chosen hand's stats: its picture, and its name over a bar of its own and the figure that the bar stands
/// for. The bar fills as far as the crystals in the slots take the stat and swells as it grows, so that what a crystal
/// changed shows at once.
StatBar AddStatBar(SceneObject& row, const char* name, const char* icon, Color color, float x) {
    constexpr Vec2 Size{128, 46};
    SceneObject& stat = AddPlate(row, name, {.at = {x, 0}, .size = Size}, palette::Ink.WithAlpha(0.82f), Size.y / 2,
                                 kit::Finish::Sunken)
                            .Object();
    kit::Icon(stat, icon, {kit::Left, {22, 0}, {32, 32}});
    kit::Label(stat, name, {kit::Top, {18, -12}, {92, 22}}, {.size = 18});
    const kit::BarParts bar = kit::ProgressBar(stat, "Bar", {kit::Bottom, {-9, 11}, {34, 13}}, color);
    bar.slider.fillImage = nullptr;
    bar.root.Add<GrowingBar>().fill = bar.fill;
    Text& figure = kit::Label(stat, "", {kit::Bottom, {35, 12}, {50, 22}}, {.size = 18, .color = color.Lighter(0.35f)});
    return {bar.slider, figure};
}

/// What the chosen hand multiplies the coins of a run by, under the word for them.
Text& AddIncome(SceneObject& row, float x) {
    SceneObject& income = AddPlate(row, "Income", {.at = {x, 0}, .size = {98, 46}}, palette::Ink.WithAlpha(0.82f), 23,
                                   kit::Finish::Sunken)
                              .Object();
    kit::Icon(income, kit::icon::Coin, {kit::Left, {19, 0}, {30, 30}});
    kit::Label(income, "COINS", {kit::Top, {17, -12}, {62, 22}}, {.size = 18});
    return kit::Label(income, "", {kit::Bottom, {16, 14}, {58, 24}}, {.size = 21, .color = palette::Gold});
}

/// On the stage and not on the screen, so that a crystal on its way to a slot passes over them.
void AddStats(RunnerScene& s, StageLayout& layout) {
    SceneObject& row = *(layout.stats = AddStageCanvas(s, *s.mergeArea, "Stats", {0, 0, 2}, {540, 48}, TrayOrder));
    auto& stats = row.Add<WeaponStats>();
    const StatBar damage = AddStatBar(row, "DAMAGE", "💥", Color::Hex(0xFF7A45), -186);
    const StatBar fireRate = AddStatBar(row, "FIRE RATE", "⏩", palette::Sky, -53);
    const StatBar range = AddStatBar(row, "RANGE", "🎯", palette::Good, 80);
    stats._filledDamage = damage.bar;
    stats._filledFireRate = fireRate.bar;
    stats._filledRange = range.bar;
    stats._damageText = damage.figure;
    stats._fireRateText = fireRate.figure;
    stats._rangeText = range.figure;
    stats._income = AddIncome(row, 206);
    // Over the stats, which a new hero's bare slots have just set back, and says why the first time it is on show.
    SceneObject& notice = AddPlate(row, "NewHero", {.size = {530, 52}}, palette::Ink, 26, kit::Finish::Card).Object();
    s.loadout->_newHeroNotice =
        kit::Label(notice, "", kit::Inset(18, 3, 18, 3), {.size = 19, .color = palette::Gold, .wrap = true});
    notice.SetActive(false);
    s.merge._weaponStats = s.merge._selector->_weaponStats = stats;
}

void AddOffer(RunnerScene& s) {
    SceneObject& offer =
        AddStageCanvas(s, *s.loadout->_gridObject, "CrystalOffer", {}, {88, 88}, OfferOrder).SetActive(false);
    kit::Tappable(offer);
    offer.Add<BounceAnimation>();
    kit::Picture(offer, "Track", kit::Inset(-3), kit::RingSprite(), palette::Ink.WithAlpha(0.6f));
    s.merge._crystalRvButtonFill = kit::Picture(offer, "Countdown", kit::Inset(-3), kit::RingSprite(), palette::Gold);
    s.merge._crystalRvButtonFill->fillMode = FillMode::Radial;
    SceneObject& tag =
        AddPlate(offer, "Tag", {kit::Top, {8, -6}, {76, 28}}, palette::Good, 13, kit::Finish::Card).Object();
    auto& rewarded = offer.Add<CrystalRewardedButton>();
    rewarded._placement = "free_crystal";
    rewarded._text = kit::Label(tag, "FREE", kit::Inset(12, 0, 2, 0), {.size = 19});
    rewarded._icon = kit::Icon(tag, kit::icon::Video, {kit::Left, {-2, 0}, {32, 32}});
    s.merge._crystalRvButton = offer;
}

/// The badge rises by a few of its canvas's units and shows at half scale, hence the odd measures.
void AddExperienceBadge(RunnerScene& s) {
    auto& experience = s.AddManager<ExpCanvas>("ExpCanvas");
    SceneObject& canvas = AddStageCanvas(s, experience.Object(), "Canvas", {}, {1, 1}, BadgeOrder).SetLocalScale(0.26f);
    experience.image = kit::Icon(canvas, kit::icon::Star, {.size = {5, 5}});
    SceneObject& badge = experience.image->Object().SetLocalScale(0);
    experience.texts = {kit::Label(badge, "+XP", {.at = {6, 0}}, {.size = 3.8f, .color = palette::Gold})};
}

}  // namespace

void AddMergeBoard(RunnerScene& s) {
    const auto prices = LoadTable<PriceTable>("crystals");
    MergeManager& merge = s.merge;
    merge.SetEnabled(true);
    merge._unitChestPrice = prices.coinsPerCrystalLevel;
    merge._maxTierLevel = prices.highestLevelForSale;
    merge._levelsBelowNewestHero = prices.levelsBelowNewestHero;
    merge._chests = templates::Crystals();
    merge._loadoutState = s.loadout;

    merge._selector = s.mergeArea->Add<Selector>();
    merge._selector->MergeCamera = s.cameras._mergeCamera;
    merge._selector->_gridLayer = MaskOf(Layers::MergeGrid);
    merge._selector->_mousePositionDistance = 16;

    auto& layout = s.mergeArea->Add<StageLayout>();
    layout.menu = s.menu->Get<UiRect>();
    AddCells(s, layout);
    AddHeroes(s, layout);
    AddStats(s, layout);
    AddOffer(s);
    AddExperienceBadge(s);
}

}  // namespace scenes
