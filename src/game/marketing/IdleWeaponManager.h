#pragma once

#include "engine/Core.h"

class Hand;

/// One hero of the idle prototype's roster.
struct IdleWeaponData {
    engine::Ref<Hand> Weapon;  ///< The hero's hand template.
};

/// The roster of the idle prototype, an earlier version of the city battle that has a row of its own: it lends the
/// row its hands from the pools, and unlocks the next hero at the prize.
class IdleWeaponManager : public engine::Component {
public:
    static inline engine::Ref<IdleWeaponManager> Instance;

    engine::List<IdleWeaponData> _weapons;  ///< One for each hero, in their order.

    const engine::List<IdleWeaponData>& Weapons() const { return _weapons; }
    int CurrentWeaponIndex() const { return _currentWeaponIndex; }

    /// Takes the saved hero, the first time only.
    void LoadData();
    void SetWeaponIndex();
    /// A hand of that roster entry, or of the current one for -1; 1100 and 1200 are entries 11 and 12.
    engine::Ref<Hand> GetWeapon(int index = -1);
    /// Unlocks the next hero, as long as the roster has one.
    void GetNewWeapon();
    /// The hand shown as the prize, never past the last hero a player can unlock.
    engine::Ref<Hand> GetFinishWeapon(int increment);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { LoadData(); }

    int _currentWeaponIndex = 0;
    bool _dataLoaded = false;
};
