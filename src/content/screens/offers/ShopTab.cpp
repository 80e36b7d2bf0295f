/*
 * Fills the shop tab with a grid of deal cards, one for each row of a constant table, after giving
 * the deals manager its amounts from the offers table. A card's FreeDealsRewardedButton holds
 * three containers, a video button, a free button and a "Back in" panel with a timer, which all
 * lie in the same place.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/RewardedButton.h"
#include "content/screens/Screens.h"
#include "content/screens/offers/OffersTable.h"
#include "engine/storage/Stores.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/services/offers/FreeDealsRewardedButton.h"

using namespace engine;

namespace screens {
namespace {

using DealButton = FreeDealsRewardedButton;

// All that differs from card to card; a new deal needs a row here and a matching flag on the
// button.
struct Shelf {
    // Points at the flag that tells the button which prize it gives, so AddDeal can set it without
    // a branch for each kind.
    bool DealButton::*kind;
    const char* name;
    const char* title;
    const char* use;
    const char* placement;
    const char* icon;
    Color color;
};

// Cards are added to the grid in this order.
constexpr Shelf Shelves[] = {
    {&DealButton::_energyButton, "Energy", "DAILY ENERGY", "One for each run", "free_energy", kit::icon::Energy,
     Color::Hex(0x2FB5F0)},
    {&DealButton::_moneyButton, "Coins", "DAILY COINS", "For buying crystals", "free_money", kit::icon::Coin,
     Color::Hex(0xF58B34)},
    {&DealButton::_gemButton, "Gems", "DAILY GEMS", "For summoning cards", "free_gem", kit::icon::Gem,
     Color::Hex(0x8D55EE)},
    {&DealButton::_skipItButton, "Ticket", "WEEKLY TICKET", "Skips one video", "free_skipit", TicketIcon,
     Color::Hex(0xF0558F)},
};

constexpr Vec2 CardSize{238, 312}, ButtonSize{198, 68};

void AddPrize(SceneObject& card, const Shelf& shelf) {
    SceneObject& prize = kit::Group(card, "Prize", {kit::Top, {0, -130}});
    kit::Rays(prize, {.size = {210, 210}}, palette::White.WithAlpha(0.75f));
    // The ticket is shown alone, while the other prizes get two smaller icons that lean apart:
    // side -1 sits at x -48 turned by 16 degrees, side 1 at x 48 turned by -16.
    if (shelf.kind != &DealButton::_skipItButton) {
        for (const float side : {-1.0f, 1.0f}) {
            kit::Icon(prize, shelf.icon, {kit::Center, {side * 48, -10}, {70, 70}})
                .Object()
                .SetLocalAngles({0, 0, -side * 16});
        }
    }
    kit::Icon(prize, shelf.icon, {.size = {108, 108}});
}

void AddDeal(SceneObject& shelves, const Shelf& shelf) {
    SceneObject& card = kit::Panel(shelves, "Card", {.size = CardSize}, {shelf.color, 26}).Object();
    AddPrize(card, shelf);
    kit::Label(card, shelf.title, {kit::Top, {0, -32}, {190, 32}}, {.size = 25});
    kit::Label(card, shelf.use, {kit::Top, {0, -58}, {204, 24}}, {.size = 19});

    // Shared by both buttons and the "Taken" panel, which would cover one another if more than one
    // were active.
    constexpr kit::Place ButtonPlace{kit::Bottom, {0, 52}, ButtonSize};
    auto& deal = card.Add<FreeDealsRewardedButton>();
    deal.*shelf.kind = true;
    // Has to follow the line above, which sets the flag it reads. It comes out true for the ticket
    // card, so that a ticket is not spent on getting a ticket.
    deal._dontUseSkipit = deal._skipItButton;
    deal._amountText = kit::Title(card, "", {kit::Bottom, {0, 114}, {200, 46}}, 46);
    deal._notDot = kit::Dot(card, {kit::TopRight, {-10, -10}, {34, 34}});

    const auto video =
        kit::Button(card, fmt::format("Video{}", shelf.name), ButtonPlace, {.text = "CLAIM", .icon = kit::icon::Video});
    DressRewardedButton(deal, video, shelf.placement);
    deal._rvBtnContainer = video.root;
    const auto free =
        kit::Button(card, fmt::format("Free{}", shelf.name), ButtonPlace, {.text = "FREE", .color = palette::Good});
    // The free button goes straight to the handler, where the video button is set up through
    // DressRewardedButton with its placement.
    free.onClick.Wire(deal, &FreeDealsRewardedButton::OnRewardedButtonClicked);
    deal._freeBtnContainer = free.root;

    SceneObject& done =
        kit::Panel(card, "Taken", ButtonPlace, {palette::Ink.WithAlpha(0.7f), 20, kit::Finish::Sunken}).Object();
    kit::Label(done, "Back in", {kit::Center, {0, 15}, {170, 22}}, {.size = 19, .color = palette::Pale});
    deal._timerText = kit::Label(done, "", {kit::Center, {0, -11}, {176, 30}}, {.size = 26});
    deal._finishBtnContainer = done;
}

}  // namespace

void AddShopTab(RunnerScene& s) {
    const OffersTable::Deals table = LoadTable<OffersTable>("offers").deals;
    auto& deals = s.AddManager<FreeDealsManager>("FreeDealsManager");
    deals._energyAmount = table.energy;
    deals._moneyAmountPerHand = table.coinsPerHand;
    deals._gemAmount = table.gems;
    deals._skipItAmount = table.tickets;
    deals._shopBtnNotDot = kit::Dot(TabIcon(*s.tabs, MenuButtons::MenuButton::Shop), {kit::TopRight, {-1, 1}});

    SceneObject& shelves = kit::Grid(*s.shopTab, "Deals", kit::Inset(0, 8, 0, 96), 2, 16);
    // The button keeps no reference to its row, as AddDeal copies out what it needs while
    // building.
    for (const Shelf& shelf : Shelves) AddDeal(shelves, shelf);
    s.loadout->_shopUnlockedContainer.push_back(shelves);
}

}  // namespace screens
