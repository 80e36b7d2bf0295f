/*
 * Holds the item catalogue, the fragment wallets and the chest draws, and answers the lookups that
 * cards and sockets make by item name. A draw picks a quality by the chest's weights, takes a
 * random item of that quality and hands it to Grant. Grant opens the item or adds a fragment, then
 * starts the reveal panel and the chest. UseChest charges gems, while RewardedChest and
 * DrawSelectedItem reach Grant without a price. Sockets belong to PetSwitchPanel, so while it is
 * absent the lookups find none.
 */
#include "game/pets/items/PetItemEconomy.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/MenuButtons.h"
#include "game/core/random/RandomExtension.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetChest.h"
#include "game/pets/items/PetItemBox.h"

using namespace engine;

void PetItemEconomy::OnFirstFrame() {
    for (PetItem& wallet : _fragmentTypes) wallet.Load();
}

// A negative count takes fragments away, which is how LevelUp pays. A name without a wallet is
// ignored, and CurrentCount gives 0 for it.
void PetItemEconomy::Add(std::string_view name, int count) {
    const auto wallet = std::ranges::find(_fragmentTypes, name, &PetItem::itemName);
    if (wallet != _fragmentTypes.end()) wallet->Add(count);
}

int PetItemEconomy::CurrentCount(std::string_view name) const {
    const auto wallet = std::ranges::find(_fragmentTypes, name, &PetItem::itemName);
    return wallet == _fragmentTypes.end() ? 0 : wallet->CurrentCount();
}

bool PetItemEconomy::IsEnough(std::string_view name, int count) const {
    const auto wallet = std::ranges::find(_fragmentTypes, name, &PetItem::itemName);
    return wallet != _fragmentTypes.end() && wallet->IsEnough(count);
}

const PetItemData* PetItemEconomy::GetItem(std::string_view name) const {
    const auto item = std::ranges::find(_items, name, &PetItemData::itemName);
    return item == _items.end() ? nullptr : &*item;
}

Sprite PetItemEconomy::GetIcon(std::string_view name) const {
    const PetItemData* item = GetItem(name);
    return item ? item->itemIcon : Sprite{};
}

// An unknown item or quality gives a default colour, as GetIcon gives an empty sprite, so callers
// can assign the result unchecked.
Color PetItemEconomy::GetBackGroundColor(std::string_view name) const {
    const PetItemData* item = GetItem(name);
    const PetQualityData* quality = item ? GetColorFromQuality(item->quality) : nullptr;
    return quality ? quality->backgroundColor : Color{};
}

const PetQualityData* PetItemEconomy::GetColorFromQuality(PetItemQuality quality) const {
    const auto found = std::ranges::find(_petQualityData, quality, &PetQualityData::quality);
    return found == _petQualityData.end() ? nullptr : &*found;
}

PetItemCategory PetItemEconomy::GetCategoryFromName(std::string_view name) const {
    const PetItemData* item = GetItem(name);
    return item ? item->category : PetItemCategory::Weapon;
}

std::string PetItemEconomy::GetHeaderName(PetItemCategory category, bool single) const {
    const auto names = std::ranges::find(categoryNames, category, &NameCategoryPair::category);
    if (names == categoryNames.end()) return {};
    return single ? names->singleName : names->pluralName;
}

Ref<FragmentSlider> PetItemEconomy::GetFragmentSlider(std::string_view name) const {
    for (const Ref<FragmentSlider>& card : FragmentSliders) {
        if (card && card->fragmentType == name) return card;
    }
    return {};
}

// An empty name means nothing is worn, and the slot still gets an object to show for that. A name
// that is not in the catalogue gives null instead, so callers must tell the two apart.
Ref<SceneObject> PetItemEconomy::GetUpgrade(PetItemCategory slot, std::string_view name) const {
    if (name.empty()) return slot == PetItemCategory::Skin ? _defaultColor : _emptyUpgrade;
    const PetItemData* item = GetItem(name);
    return item ? item->model : nullptr;
}

Ref<ItemSocket> PetItemEconomy::SocketOf(PetItemCategory slot) const {
    for (const Ref<ItemSocket>& socket : ItemSockets()) {
        if (socket && socket->category == slot) return socket;
    }
    return {};
}

// Loads the sockets whose first frame has not come yet, so that worn items are known before the
// player sees the slots.
void PetItemEconomy::CheckSockets() {
    for (const Ref<ItemSocket>& socket : ItemSockets()) {
        if (socket && !socket->loaded) socket->LoadAndWear();
    }
}

// The pointers lead into `_items` and hold only while that list is unchanged. Shuffling makes the
// front entry the random pick, so callers just take the first; a quality without items gives an
// empty pool.
List<const PetItemData*> PetItemEconomy::PoolOf(int quality) const {
    List<const PetItemData*> pool;
    for (const PetItemData& item : _items) {
        if (int(item.quality) == quality) pool.push_back(&item);
    }
    RandomExtension::Shuffle(pool);
    return pool;
}

void PetItemEconomy::UseChest(int chest) {
    if (_petQualityData.empty()) return;
    // Every quality needs a rate for this chest, since the weights are read by index below: chest
    // 2 needs at least three rates in each list.
    const bool weighed = chest >= 0 && std::ranges::all_of(_petQualityData, [chest](const PetQualityData& quality) {
                             return quality.spawnRatesByChest.Count() > chest;
                         });
    if (!weighed || !chestPrices.HasIndex(chest)) return Log::Warning("Spawn Rate is Null, PetItemEconomy.cs");

    const int price = chestPrices[chest];
    DiamondManager& gems = DiamondManager::Instance();
    if (!gems.IsEnough(price)) {
        RunAsync(ShowShortOfGems(chest, DataManager::Instance().WeaponMaxIndex > 0));
        return;
    }
    List<double> weights;
    for (const PetQualityData& quality : _petQualityData) weights.push_back(quality.spawnRatesByChest[chest]);
    // The drawn index is a position in `_petQualityData`, while PoolOf compares it with the
    // quality's enum value. The rows must therefore stand in enum order: drawing index 1 takes the
    // items whose quality converts to 1.
    const List<const PetItemData*> pool = PoolOf(RandomExtension::GetRandomIndex(weights));
    // The gems go only once there is something to give for them.
    if (pool.empty()) return Log::Warning("Item Quality Doesn't exist in spawn Pool (Items List), PetItemEconomy.cs");
    if (price != 0) gems.SpendCurrency(price);
    Grant(*pool.front(), chest);
}

Sequence PetItemEconomy::ShowShortOfGems(int chest, bool toShop) {
    // Long enough to be read before the shop takes its place.
    constexpr int ShortMilliseconds = 1500;
    // The three lists are filled separately, so a chest may lack any of these and the rest still
    // works.
    const Ref<SceneObject> button = chestButtons.HasIndex(chest) ? chestButtons[chest] : nullptr;
    const Ref<Text> line = chestShortTexts.HasIndex(chest) ? chestShortTexts[chest] : nullptr;
    const Ref<Text> title = chestTitleTexts.HasIndex(chest) ? chestTitleTexts[chest] : nullptr;
    // A second tap while it is saying so changes nothing.
    if (line && line->Object().IsActive()) co_return;
    if (button) {
        _shortShake.Complete();  // Which puts the last shake back where it was.
        _shortShake = tween::ShakePosition(*button, {10, 0, 0}, 0.45f);
    }
    if (line) line->Object().SetActive(true);
    if (title) title->Object().SetActive(false);
    // The line stays active through this wait, and that is what turns a second tap away above. The
    // title gives up its place meanwhile and returns before the shop opens.
    co_await Milliseconds(ShortMilliseconds);
    if (line) line->Object().SetActive(false);
    if (title) title->Object().SetActive(true);
    if (toShop) MenuButtons::Instance().OpenShopLater(MenuButtons::MenuButton::Pets, gemButton);
}

void PetItemEconomy::RewardedChest() {
    if (_petQualityData.empty()) return;
    List<double> weights;
    for (const PetQualityData& quality : _petQualityData) {
        // Uses the first chest's rates. A quality without rates weighs nothing here, whereas
        // UseChest refuses the whole draw.
        weights.push_back(quality.spawnRatesByChest.empty() ? 0 : quality.spawnRatesByChest.front());
    }
    const List<const PetItemData*> pool = PoolOf(RandomExtension::GetRandomIndex(weights));
    if (pool.empty()) return Log::Warning("Item Quality Doesn't exist in spawn Pool (Items List), PetItemEconomy.cs");
    const Ref<FragmentSlider> card = GetFragmentSlider(pool.front()->itemName);
    // Read only for the log line; Grant loads the status again and decides by itself what the draw
    // gives.
    if (card) card->LoadOpenStatus();
    if (card && card->hasOpen) Log::Warning("Second Draw Fragment Added");
    Grant(*pool.front(), 0);
}

void PetItemEconomy::DrawSelectedItem(std::string_view name) {
    const PetItemData* item = GetItem(name);
    if (!item) return Log::Warning("There is no item named {} to draw", name);
    Grant(*item, 0);
}

void PetItemEconomy::Grant(const PetItemData& item, int chest) {
    const Ref<FragmentSlider> card = GetFragmentSlider(item.itemName);
    if (card) card->LoadOpenStatus();
    // Remembered before the branch below raises `hasOpen`, because the panel needs to know whether
    // this was the first draw.
    const bool wasOpen = card && card->hasOpen;
    if (wasOpen) {
        // Four draws of one item give 3 fragments, the first having only opened it. That pays for
        // levels 2 and 3, at 1 and 2 fragments.
        Add(item.itemName, 1);
    } else if (card) {
        // A first draw opens the item and gives no fragment.
        card->OpenFirstDrawIcon();
        card->hasOpen = true;
        card->SaveOpenStatus();
    }
    const PetQualityData* quality = GetColorFromQuality(item.quality);
    const Color text = quality ? quality->color : Color{1, 1, 1, 1};
    const Color background = quality ? quality->backgroundColor : Color{1, 1, 1, 1};
    if (_petItemBox) {
        _petItemBox->InitalizePanel(item.itemIcon, std::string(NameOf(item.quality)), item.inGameName,
                                    GetHeaderName(item.category, true), text, background, !wasOpen);
    }
    // All chests are hidden first, and Open then shows its own again, so a chest left from an
    // earlier draw does not stay beside the new one.
    for (const Ref<PetChest>& shown : _petChests) SetActive(shown ? shown->Object() : Ref<SceneObject>{}, false);
    if (_petChests.HasIndex(chest) && _petChests[chest]) _petChests[chest]->Open();
}

void PetItemEconomy::ReplaceImages() {
    for (const Ref<FragmentSlider>& card : FragmentSliders) card->ReplaceIcons();
}

void PetItemEconomy::Add5Fragments() {
    for (const std::string& name : allFragments) Add(name, 5);
}

void PetItemEconomy::Remove5Fragments() {
    for (const std::string& name : allFragments) Add(name, -5);
}

const List<Ref<ItemSocket>>& PetItemEconomy::ItemSockets() const {
    // Static because the function returns a reference, which must outlive the call.
    static const List<Ref<ItemSocket>> none;
    return PetSwitchPanel::instance ? PetSwitchPanel::instance->ItemHolders : none;
}

// The first cards lie four apart, so the keys cover separate groups, each with its own position.
void PetItemEconomy::OnFrame() {
    EquipByKey(Key::G, _indexG, 0);
    EquipByKey(Key::H, _indexH, 4);
    EquipByKey(Key::J, _indexJ, 8);
    EquipByKey(Key::K, _indexK, 12);
}

/// Each key runs through two rows of four cards, half the list apart.
void PetItemEconomy::EquipByKey(Key key, int& position, int firstCard) {
    constexpr int Row = 4, SecondRow = 16, CardsOfAKey = 8;
    if (!Input::KeyPressed(key)) return;
    const int step = position % CardsOfAKey;
    // For H, which starts at card 4, steps 0 to 3 give cards 4 to 7. Step 5 gives 4 + 16 + 5 - 4 =
    // 21, in the second row, and the ninth press is back at card 4.
    const int card = firstCard + (step < Row ? step : SecondRow + step - Row);
    // Moves on even when there is no such card, so a short list does not leave the key stuck.
    ++position;
    if (FragmentSliders.HasIndex(card)) FragmentSliders[card]->Equip();
}
