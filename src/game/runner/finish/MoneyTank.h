#pragma once

#include "engine/Core.h"

namespace engine {
class CanvasGroup;
class MeshRenderer;
class Text;
}  // namespace engine

class Gem;
class Money;
class Pickup;

/// A block on the finish road that bullets wear down until it drops the coin or gem on its lid. Its local z is the
/// number of its row, which sets its power and its coin's worth.
class MoneyTank : public engine::Component {
public:
    engine::Ref<Money> _moneyPrefab;  ///< The tank's own coin, used again for every run.
    engine::Ref<Gem> _gemPrefab;      ///< Likewise.
    engine::Ref<engine::Text> _powerText;
    bool _activateInvisibleWall = false;  ///< Breaking it raises the wall before a hero who is not fully upgraded.
    engine::Ref<engine::MeshRenderer> _invisibleWall;  ///< Its parent is what is switched on.
    engine::Ref<engine::CanvasGroup> _invisibleWallCanvas;

    float Power() const { return _power; }
    bool _endGame() const { return false; }

    void ResetTank();
    /// Goes down into the road, and away, with what it carries.
    void Sink(float depth, float seconds);
    void OnDestroyed();
    void OnHitFeverMode();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    Pickup& Carried() const;
    void RaiseWall();

    float _power = 0;
    engine::Tween _scaleTween;
    bool _gemActive = false;  ///< This run it carries the gem.
};
