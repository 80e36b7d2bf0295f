#pragma once

#include "engine/Core.h"
#include "game/core/flow/Singleton.h"

class Hand;
class Slot;

/// One hero's entry in the roster.
struct WeaponData {
    engine::Ref<Hand> Weapon;               ///< The template of the hand that runs.
    engine::List<engine::Ref<Slot>> Slots;  ///< Their parent is the hero's slot group in the merge area.
    engine::Ref<Hand> Prefab;               ///< The hand on show in the merge area.
};

/// What hero experience is paid for, and how much of it unlocks the next hero.
struct ExperienceRules {
    int perSlotLevel = 100;  ///< The first time that a slot holds a crystal of that level.
    int firstWin = 100;      ///< The first hero needs this much more.
    int laterWin = 10;
    int beyondFullSlots = 200;  ///< It comes from wins, and from crystals past a slot's highest level.

    /// What the win that brought the player to `level` is worth.
    int ForWinReaching(int level) const { return level == 2 ? firstWin : laterWin; }
};

/// The roster of hero hands: hands them out, unlocks them in turn and gives their merge slots their level ranges.
class WeaponManager : public PersistentSingleton<WeaponManager> {
public:
    engine::List<WeaponData> _weapons;  ///< Indexed by SuperHeroType.
    int _currentWeaponIndex = 0;

    // What two full slots give to hero 0, and what each later hero gets on top.
    float DamageStart = 10;
    float DamageIncrement = 1;
    float RateStart = 0.6f;
    float RateIncrement = 0.2f;
    float RangeStart = 5;
    float RangeIncrement = 1;
    ExperienceRules Experience;

    const engine::List<WeaponData>& Weapons() const { return _weapons; }
    int CurrentWeaponIndex() const { return _currentWeaponIndex; }
    const WeaponData& _currentWeaponData() const { return _weapons[_currentWeaponIndex]; }
    engine::Ref<Hand> _currentWeapon() const { return _currentWeaponData().Weapon; }
    engine::Ref<Hand> WeaponPrefab() const { return _currentWeaponData().Prefab; }
    const engine::List<engine::Ref<Slot>>& CurrentSlots() const { return _currentWeaponData().Slots; }
    /// Of the highest unlocked hero.
    const engine::List<engine::Ref<Slot>>& FinalWeaponSlots() const;
    engine::List<engine::Ref<Slot>> PrevSlots() const;
    /// The chosen hero's factor on all money found on the road.
    float MoneyMultiplier() const;

    void LoadData();
    void ActivateCurrentSlot();
    /// Goes back to the saved choice.
    void SetWeaponIndex();

    /// A pooled hand of that hero, which becomes the current one. With -1: a hand of the current hero, after which
    /// the saved choice is current again.
    engine::Ref<Hand> GetWeapon(int index);
    /// A pooled hand in its prize look: of the next hero to unlock, or one `increment` further.
    engine::Ref<Hand> GetFinishWeapon(int increment);
    /// Unlocks the next hero, if there is one, and chooses it.
    void GetNewWeapon();

private:
    void OnFirstFrame() override;

    bool _dataLoaded = false;
};
