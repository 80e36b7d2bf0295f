#pragma once

#include <memory>

#include "engine/Core.h"
#include "engine/physics/Physics.h"
#include "game/core/flow/Singleton.h"

namespace engine {
class ParticleSystem;
class Slider;
struct Material;
}  // namespace engine

class FeverModeProjectile;

/// The timed fever mode, in which the row races ahead and rockets take the place of its bullets.
class FeverModeManager : public PersistentSingleton<FeverModeManager> {
public:
    bool _isInFeverMode = false;
    int FeverLevel = 0;            ///< Also the number of rockets in a volley.
    engine::List<int> _feverTime;  ///< Seconds, for each level from 1.
    float _feverMoveSpeed = 0;     ///< Units a second.

    engine::Ref<FeverModeProjectile> _fireProjectile, _frostProjectile, _lightningProjectile;  ///< Templates.
    engine::List<engine::Color> _rocketColors;

    bool _usePlayerTrails = true;
    engine::Ref<engine::SceneObject> _firePlayerTrail, _frostPlayerTrail, _lightningPlayerTrail;
    engine::Ref<engine::ParticleSystem> _windParticle;
    engine::Ref<engine::SceneObject> _feverTimeSliderObj;
    engine::Ref<engine::Slider> _feverTimeSlider;

    /// The belt of each road look. The one in use runs at all times, fever or not.
    engine::List<std::shared_ptr<engine::Material>> _bentMaterials;
    float _bentMoveSpeed = 0;  ///< Texture heights a second; below 0 it runs up the road.

    bool IsInFeverMode() const { return _isInFeverMode; }
    float FeverMoveSpeed() const { return _feverMoveSpeed; }
    const engine::List<engine::Color>& RocketColors() const { return _rocketColors; }
    /// The rocket of the run's element; that of fire without one.
    engine::Ref<FeverModeProjectile> GetProjectile() const;

    /// An earlier fever's timer runs on, and whichever is first to finish ends the mode.
    void EnableFeverMode(int feverLevel);
    /// Does nothing in the city.
    void EndFeverMode();
    void DisableSlider();

private:
    using Volley = engine::List<engine::Ref<FeverModeProjectile>>;

    void OnFrame() override;

    void RunBelt();
    void LookForTarget();
    void ShowRush(bool shown);
    engine::Sequence SendRockets();
    void TakeRockets(Volley& volley) const;
    void Launch(const Volley& volley, const engine::Collider& seen) const;

    std::optional<engine::RaycastHit> hit;  ///< Of the latest look ahead.
    engine::Ref<engine::SceneObject> _currentRocketTarget, _previousRocketTarget;
};

/// The run's fever mode or that of a marketing scene. The hands hold their fire during both.
bool IsAnyFeverModeOn();
