#pragma once

#include "game/core/flow/Singleton.h"

class Projectile;

/// The fever of the marketing scenes, apart from the runner's own: while it is on, every hand lobs a projectile at a
/// steady beat instead of firing its volleys. It also keeps the number of the look that bullets wear in the scene
/// where crowds stand still.
class CpiFeverModeManager : public PersistentSingleton<CpiFeverModeManager> {
public:
    /// After this the bullet number starts again from 0.
    static constexpr int LastBulletNo = 10;

    bool _isInFeverMode = false;
    bool GameEnded = false;  ///< A melee enemy has reached the runner; nothing clears it.
    int BulletNo = 0;
    float _delay = 0.8f;                  ///< Seconds between two volleys of projectiles.
    engine::Ref<Projectile> _projectile;  ///< A template.

    bool IsInFeverMode() const { return _isInFeverMode; }
    void IncreaseBulletNo() { BulletNo = BulletNo >= LastBulletNo ? 0 : BulletNo + 1; }
    /// While the mode is on, a second start is ignored: it would start volleys that nothing could stop.
    void EnableFeverMode();
    void DisableFeverMode();

private:
    void OnFrame() override;
    engine::Sequence FireVolleys();

    engine::SequenceHandle _fireSequence;
};
