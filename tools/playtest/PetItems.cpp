#include "playtest/PetItems.h"

#include "engine/ui/Inspection.h"
#include "game/core/currency/DiamondManager.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemStore.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float GlanceSeconds = 0.3f;
/// Time enough for a chest to open and its item to fly in.
constexpr float RevealSeconds = 1.8f;

bool IsReachable(const std::string& name) {
    return FindTapTarget(name).state == TapTarget::State::Reachable;
}

/// What an item gives while it is worn, at its level; the rarer card wins a tie.
std::pair<float, int> Worth(const PetItemData& item) {
    const int level = PetItemStore::Level(item.itemName);
    float worn = 0;
    for (const PetStats& stat : item.stats)
        if (!stat.isPassiveStat) worn += stat.ValueAt(level);
    return {worn, int(item.quality)};
}

std::string SocketName(PetItemCategory slot) {
    const Ref<ItemSocket> socket = PetItemEconomy::Instance().SocketOf(slot);
    return socket ? socket->Object().Name() : std::string();
}

struct Move {
    enum class Kind { None, Chest, Equip, LevelUp } kind = Kind::None;
    std::string control;  ///< The chest's button, or the item's card.
    PetItemCategory slot = PetItemCategory::Weapon;
};

Move NextMove(int keptGems) {
    const PetItemEconomy& economy = PetItemEconomy::Instance();
    const int gems = DiamondManager::Instance().Amount() - keptGems;
    const auto isOpen = [](const PetItemData& item) { return PetItemStore::Open(item.itemName); };
    // The first chest is free until an item has been drawn.
    if (std::ranges::none_of(economy._items, isOpen)) return {Move::Kind::Chest, "FreeChest"};
    // The big chest first: its items are better for the gems.
    for (const int chest : {1, 0}) {
        if (economy.chestPrices.HasIndex(chest) && gems >= economy.chestPrices[chest])
            return {Move::Kind::Chest, fmt::format("Chest{}", chest + 1)};
    }
    for (const Ref<ItemSocket>& socket : economy.ItemSockets()) {
        const PetItemData* best = nullptr;
        for (const PetItemData& item : economy._items) {
            if (item.category != socket->category || !PetItemStore::Open(item.itemName)) continue;
            if (!best || Worth(item) > Worth(*best)) best = &item;
        }
        // A socket puts on its saved item only when the pets tab is first shown, so until then the save says what is
        // worn; judged by the bare socket, a worn item would be put on again, whose card offers no EQUIP.
        const EquippedPetItem worn = socket->loaded ? socket->equippedItem : PetItemStore::Equipped(socket->category);
        if (best && (!worn.equipped || worn.fragmentType != best->itemName))
            return {Move::Kind::Equip, best->itemName, socket->category};
    }
    for (const PetItemData& item : economy._items) {
        const int level = PetItemStore::Level(item.itemName);
        if (PetItemStore::Open(item.itemName) && level < MaxItemLevel &&
            economy.CurrentCount(item.itemName) >= FragmentSlider::CalculateReqiredFragmentCount(level))
            return {Move::Kind::LevelUp, item.itemName, item.category};
    }
    return {};
}

void TapAndWait(Driver& driver, const std::string& name, float seconds = GlanceSeconds) {
    driver.Tap(Driver::PointOf(name));
    driver.Wait(seconds);
}

}  // namespace

bool TendPetItems(Driver& driver, int keptGems) {
    if (!PetItemEconomy::HasInstance() || !IsReachable("PetsTab")) return false;
    const Move move = NextMove(keptGems);
    if (move.kind == Move::Kind::None) return false;
    TapAndWait(driver, "PetsTab");
    // Back home, where the rest of the menu is tended, whatever the tab allowed.
    const auto home = [&driver](bool moved) {
        TapAndWait(driver, "HomeTab");
        return moved;
    };
    if (!IsReachable(move.kind == Move::Kind::Chest ? move.control : SocketName(move.slot))) return home(false);

    if (move.kind == Move::Kind::Chest) {
        TapAndWait(driver, move.control, RevealSeconds);
        // One tap to see it, one to put it away.
        for (int tap = 0; tap < 2; ++tap) {
            driver.Tap(Driver::PointAt({0.5f, 0.5f}));
            driver.Wait(GlanceSeconds);
        }
        return home(true);
    }
    TapAndWait(driver, SocketName(move.slot));
    TapAndWait(driver, move.control);
    if (move.kind == Move::Kind::Equip) {
        TapAndWait(driver, "Equip");
    } else {
        TapAndWait(driver, "Upgrade");
        TapAndWait(driver, "Close");
    }
    TapAndWait(driver, "Close");
    return home(true);
}

}  // namespace playtest
