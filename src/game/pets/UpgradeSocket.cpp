#include "game/pets/UpgradeSocket.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/MenuButtons.h"
#include "game/merge/display/HandRotationInMerge.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

constexpr float SpinSeconds = 0.5f;
/// How long a price too high shakes red, and the strip says so, before the shop opens: long enough to be read, so the
/// jump there does not feel like a misclick.
constexpr int ShortMilliseconds = 1500;
constexpr float ShakeSeconds = 0.45f;
/// The new look appears while the pet turns its back, under the burst.
constexpr int BurstMilliseconds = 475, ChangeMilliseconds = 25, SettleMilliseconds = 250;

PetSwitchPanel& Panel() {
    return *PetSwitchPanel::instance;
}

int Chosen() {
    return DataManager::Instance().PetIndex;
}

int BoughtOf(int pet) {
    const List<int>& bought = DataManager::Instance().PetsMaxUpgradeIndexes;
    return bought.HasIndex(pet) ? bought[pet] : 0;
}

/// Once round about its own height, the full way.
Tween Spin(SceneObject& model, Ease ease) {
    const Vec3 angles = model.LocalAngles();
    return tween::RotateLocal(model, {0, angles.y + 360, 0}, SpinSeconds, tween::Turn::Past360).Eased(ease);
}

}  // namespace

int UpgradeSocket::Price() const {
    const List<int>& prices = Panel().PetUpgradePrices;
    return prices.HasIndex(UpgradeIndex) ? prices[UpgradeIndex] : 0;
}

void UpgradeSocket::Unlock(bool unlock, bool selected) {
    const List<::PetSprites>& icons = PetManager::Instance().PetSprites;
    if (icons.HasIndex(Chosen()) && icons[Chosen()].petUpgradeIcons.HasIndex(UpgradeIndex))
        HandSprite = icons[Chosen()].petUpgradeIcons[UpgradeIndex];
    ShowLook(unlock, selected);
    SetActive(_upgradePriceText, _isLocked && DataManager::Instance().Level > Panel().EvolveLevel());
    if (_upgradePriceText) _upgradePriceText->text = std::to_string(Price());
    UpgradeButton->interactable = false;  // Until the next frame has looked at the gems.
    // A bought evolution that the gems no longer cover cannot be shown again, but greyed it would look locked.
    UpgradeButton->greysOut = _isLocked;
}

void UpgradeSocket::OnFrame() {
    const DataManager& data = DataManager::Instance();
    petMaxIndex = BoughtOf(Chosen());
    isMoneyEnough = data.Diamonds >= Price();
    isUnlocked = PetManager::IsUnlocked(Chosen());
    UpgradeButton->interactable = isUnlocked && petMaxIndex >= UpgradeIndex - 1 && isMoneyEnough;
    if (!_evolveButton) return;
    const List<int>& shown = data.PetsUpgradeIndexes;
    const bool isNext = shown.HasIndex(Chosen()) && UpgradeIndex == shown[Chosen()] + 1;
    // Once bought, the button has nothing left to sell: held through the spin it showed a gem with no price.
    _evolveButton->Object().SetActive(data.Level < Panel().EvolveLevel() + 1 || (isUnlocked && isNext && _isLocked));
}

void UpgradeSocket::OnButtonClick() {
    DataManager& data = DataManager::Instance();
    const int price = Price();
    if (data.Diamonds < price || !_isLocked) return;
    DiamondManager::Instance().SpendCurrency(price);
    using Analytics = AnalyticsManager;
    Analytics::Instance().SendResourceSinkEvent(Analytics::ResourceCurrency::Gem, float(price),
                                                Analytics::ResourceItemType::Pet,
                                                fmt::format("Evolution_{}", Chosen()));
    data.PetsMaxUpgradeIndexes[Chosen()] += 1;
    // The gems were saved as spent; an evolution that reached only memory would be lost with the next crash.
    data.SaveData();
    Unlock(true, false);
}

Sequence UpgradeSocket::ShowShortOfGems() {
    // The price says it when it is on show; a bought evolution has none, and its card shakes instead.
    const bool priced = _upgradePriceText && _upgradePriceText->Object().IsActive();
    SceneObject& shaken = priced ? _upgradePriceText->Object() : UpgradeButton->Object();
    const Color was = priced ? _upgradePriceText->color : Color{};
    if (priced) _upgradePriceText->color = _shortColor;
    _shortShake.Complete();  // Which puts the last shake back where it was.
    _shortShake = tween::ShakePosition(shaken, {10, 0, 0}, ShakeSeconds);
    SetActive(_shortText, true);
    SetActive(_titleText, false);
    co_await Milliseconds(ShortMilliseconds);
    if (priced) _upgradePriceText->color = was;
    SetActive(_shortText, false);
    SetActive(_titleText, true);
}

void UpgradeSocket::Switch() {
    RunAsync(Switching());
}

Sequence UpgradeSocket::Switching() {
    if (!isMoneyEnough) {
        // A second tap while the strip is saying so changes nothing.
        if (_shortText && _shortText->Object().IsActive()) co_return;
        if (DataManager::Instance().WeaponMaxIndex > 0) {
            co_await ShowShortOfGems();
            MenuButtons::Instance().OpenShopLater(MenuButtons::MenuButton::Pets, gemButton);
        }
        co_return;
    }
    const auto offerEvolving = [this] {
        if (_evolveButton) _evolveButton->interactable = DataManager::Instance().Level > Panel().EvolveLevel();
    };
    offerEvolving();
    const int boughtBefore = petMaxIndex;
    OnButtonClick();
    if (boughtBefore == UpgradeIndex) co_return;

    PetManager& pets = PetManager::Instance();
    const int pet = Chosen();
    if (!pets.PetList().HasIndex(pet)) co_return;
    Pet& model = *pets.PetList()[pet];
    if (const Ref<HandRotationInMerge> turning = model.Get<HandRotationInMerge>()) turning->ResetToInitialPos();
    Spin(model.Object(), Ease::InQuad);
    co_await Milliseconds(BurstMilliseconds);
    if (pets.EvolveParticle) pets.EvolveParticle->Play();
    co_await Milliseconds(ChangeMilliseconds);

    DataManager::Instance().PetsUpgradeIndexes[pet] = UpgradeIndex;
    Panel().UnlockUpgrades();  // Which marks this one as shown.
    model.ResetPet();
    if (pets.InGamePetList().HasIndex(pet)) pets.InGamePetList()[pet]->ResetPet();
    pets.UnequipAll();
    pets.EquipPhysicalItems();
    Spin(model.Object(), Ease::OutQuad);

    co_await Milliseconds(SettleMilliseconds);
    offerEvolving();
}
