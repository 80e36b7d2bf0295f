#include "game/pets/items/PetItemEconomy.h"

#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"

// Interim: the catalogue is empty, so nothing is drawn or worn. The items' own rules replace this file.

void PetItemEconomy::Add(std::string_view, int) {}
int PetItemEconomy::CurrentCount(std::string_view) const {
    return 0;
}
bool PetItemEconomy::IsEnough(std::string_view, int) const {
    return false;
}
const PetItemData* PetItemEconomy::GetItem(std::string_view) const {
    return nullptr;
}
engine::Sprite PetItemEconomy::GetIcon(std::string_view) const {
    return {};
}
engine::Color PetItemEconomy::GetBackGroundColor(std::string_view) const {
    return {};
}
const PetQualityData* PetItemEconomy::GetColorFromQuality(PetItemQuality) const {
    return nullptr;
}
PetItemCategory PetItemEconomy::GetCategoryFromName(std::string_view) const {
    return PetItemCategory::Weapon;
}
std::string PetItemEconomy::GetHeaderName(PetItemCategory, bool) const {
    return {};
}
engine::Ref<FragmentSlider> PetItemEconomy::GetFragmentSlider(std::string_view) const {
    return {};
}
engine::Ref<engine::SceneObject> PetItemEconomy::GetUpgrade(PetItemCategory, std::string_view) const {
    return {};
}
const engine::List<engine::Ref<ItemSocket>>& PetItemEconomy::ItemSockets() const {
    static const engine::List<engine::Ref<ItemSocket>> none;
    return none;
}
void PetItemEconomy::CheckSockets() {}
void PetItemEconomy::UseChest(int) {}
void PetItemEconomy::RewardedChest() {}
void PetItemEconomy::DrawSelectedItem(std::string_view) {}
void PetItemEconomy::ReplaceImages() {}
void PetItemEconomy::Add5Fragments() {}
void PetItemEconomy::Remove5Fragments() {}
void PetItemEconomy::OnFirstFrame() {}
void PetItemEconomy::OnFrame() {}
