#pragma once

#include "engine/input/Input.h"
#include "game/core/flow/Singleton.h"
#include "game/pets/items/PetItemTypes.h"

namespace engine {
class Text;
}  // namespace engine

class FragmentSlider;
class ItemSocket;
class PetChest;
class PetItemBox;

/// The items that pets wear: the catalogue, the quality table, the fragments owned, the item cards and the chests, and
/// the draws that give items.
class PetItemEconomy : public Singleton<PetItemEconomy> {
public:
    engine::List<std::string> allFragments;                     ///< For `Add5Fragments` and `Remove5Fragments`.
    engine::List<PetItem> _fragmentTypes;                       ///< The wallet, one entry for each item.
    engine::List<PetItemData> _items;                           ///< The catalogue.
    engine::List<PetQualityData> _petQualityData;               ///< In `PetItemQuality` order.
    engine::List<engine::Ref<FragmentSlider>> FragmentSliders;  ///< The item cards, one for each item.
    engine::List<engine::Ref<PetChest>> _petChests;
    engine::Ref<::PetItemBox> _petItemBox;
    engine::Ref<engine::SceneObject> _emptyUpgrade;  ///< Shown in an empty slot.
    engine::Ref<engine::SceneObject> _defaultColor;  ///< Shown in an empty skin slot.
    int _indexG = 0, _indexH = 0, _indexJ = 0, _indexK = 0;
    engine::List<int> chestPrices;  ///< In gems, chest k at entry k.
    engine::Ref<engine::SceneObject> gemButton;
    /// Of each paid chest, at its index: the button, which shakes when the gems fall short of its price, the line that
    /// says so and the title that the line takes the place of meanwhile.
    engine::List<engine::Ref<engine::SceneObject>> chestButtons;
    engine::List<engine::Ref<engine::Text>> chestShortTexts, chestTitleTexts;
    engine::List<NameCategoryPair> categoryNames;
    std::string tutorialItem;  ///< The weapon that the pet tutorial draws.

    void Add(std::string_view name, int count);
    int CurrentCount(std::string_view name) const;
    bool IsEnough(std::string_view name, int count) const;
    const PetItemData* GetItem(std::string_view name) const;
    engine::Sprite GetIcon(std::string_view name) const;
    engine::Color GetBackGroundColor(std::string_view name) const;
    const PetQualityData* GetColorFromQuality(PetItemQuality quality) const;
    PetItemCategory GetCategoryFromName(std::string_view name) const;
    std::string GetHeaderName(PetItemCategory category, bool single) const;
    engine::Ref<FragmentSlider> GetFragmentSlider(std::string_view name) const;
    /// The model for a slot: the item's, or for an empty name the empty or default-colour one. None when it has none.
    engine::Ref<engine::SceneObject> GetUpgrade(PetItemCategory slot, std::string_view name) const;
    /// The item sockets of the pets tab.
    /// The item sockets of the pets tab, one for each category.
    const engine::List<engine::Ref<ItemSocket>>& ItemSockets() const;
    /// The first socket of that slot; none when the tab has none.
    engine::Ref<ItemSocket> SocketOf(PetItemCategory slot) const;
    const engine::List<engine::Ref<PetChest>>& PetChests() const { return _petChests; }
    engine::Ref<::PetItemBox> PetItemBox() const { return _petItemBox; }

    /// Loads and puts on the items of every socket not loaded yet, so that a run counts them.
    void CheckSockets();
    void UseChest(int chest);
    void UseChestTwo() { UseChest(1); }
    /// Shakes the chest's button and says that the gems fall short, before the shop opens.
    engine::Sequence ShowShortOfGems(int chest, bool toShop);
    /// A chest that a video has paid for.
    void RewardedChest();
    void DrawSelectedItem(std::string_view name);
    void ReplaceImages();
    void Add5Fragments();
    void Remove5Fragments();

private:
    engine::Tween _shortShake;

    void OnFirstFrame() override;
    void OnFrame() override;
    /// The catalogue's items of that quality, in a random order; empty for a quality that none has.
    engine::List<const PetItemData*> PoolOf(int quality) const;
    void Grant(const PetItemData& item, int chest);
    void EquipByKey(engine::Key key, int& position, int firstCard);
};
