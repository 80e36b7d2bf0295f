#pragma once

#include "engine/Core.h"

class Hand;

/// A hero hand standing in the marketing area, which attacks the aim marker over and over with a shot of its hero,
/// launched with a little flourish of that hero's own.
class CPIAreaHand : public engine::Component {
public:
    engine::Ref<Hand> _hand;   ///< The one on this object, when none is set.
    float _repeatRate = 1;     ///< Seconds from one attack's start to the next.
    float _shootDelay = 0.3f;  ///< Seconds from the attack's start to the shot.
    float _animatorSpeed = 1;
    float _bulletSpeed = 25;
    float _range = 12;  ///< The base of the flight's range.
    float rangeMulti = 3;
    engine::Ref<engine::SceneObject> _firePointManual;  ///< Holds thrown shields and hammers before they fly.
    float _bulletLifetime = 4;                          ///< Seconds before a shot that met nobody is cleared away.
    float _bulletScale = 1;  ///< The shots' size against the road's, for a scene whose people stand larger.

    /// Starts the attacks afresh.
    void Attack();
    /// How far a shot flies: the base to the power 2.6, by the factor and a scale of the scene's.
    float FlightRange() const;

private:
    void OnEnable() override;

    engine::Sequence GenerateBullet();
};
