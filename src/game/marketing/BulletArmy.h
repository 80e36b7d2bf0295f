#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
class VirtualCamera;
}  // namespace engine

class PositionRecorder;

/// An army of bullets in rows and columns that runs beside the hands. Its gates add or take columns and rows; the
/// rows trail the hidden leading row like a snake, the camera widens as it grows, and at the boss the whole army
/// charges at the monster, on the player's release or at the end of the countdown, and its hit brings the monster down.
class BulletArmy : public engine::Component {
public:
    struct BulletRow {
        engine::List<engine::Ref<engine::SceneObject>> Bullets;  ///< In the order they came.
        engine::Ref<engine::SceneObject> Container;
        float depth = 0;  ///< The local z of its bullets once they have slid back.
    };

    engine::Ref<engine::SceneObject> _destroyParticle;  ///< Templates of pooled objects.
    engine::Ref<engine::SceneObject> _bullet;
    engine::Vec3 _bulletSize{0.5f, 0, 0.5f};  ///< x between columns, z between rows.
    engine::Ref<engine::Text> _countText;
    int _startCount = 3;                   ///< Columns.
    int _rowFrameDelay = 5;                ///< Frames between the widening of one row and the next.
    float _widthAnimationDuration = 0.4f;  ///< Seconds.
    float _lengthAnimationDuration = 1;
    int _positionRecorderMaxHistory = 200;
    float _positionRecorderDeltaTimeMultiplier = 1;
    engine::List<BulletRow> _rows;  ///< The leader first.
    engine::Ref<engine::VirtualCamera> _vCam;
    float _vCamDeltaMuliplier = 1;  ///< How quickly the field of view follows.
    float _vCamFovMuliplier = 1;    ///< Degrees for each row.
    /// The height of the count over a gate that it nears, so that it hops clear of the gate's own text; 0 keeps it
    /// level.
    float _countClearHeight = 0;
    float _chargeSeconds = 0.6f;      ///< Of each bullet's flight to the monster.
    float _chargeRowSeconds = 0.06f;  ///< Between the charge of one row and the next behind it.

    /// Those that show.
    int _bulletCount() const;
    engine::Sequence IncreaseWidth(int columns);
    engine::Sequence IncreaseLength(int rows);
    void DecreaseWidth(int columns);
    void DecreaseLength(int rows);
    void SpawnDestroyParticle(const engine::SceneObject& bullet);
    engine::Sequence StartFire();
    /// Sends every bullet at the point, front row first; the monster's finale follows the last one's hit. Once only.
    void Charge(engine::Vec3 target);

private:
    static constexpr float BaseFieldOfView = 65;
    bool _charged = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::SceneObject& TakeBullet();
    void Remove(engine::SceneObject& bullet);
    void ReachPrize();
    void CrossFinishLine();
    engine::Ref<PositionRecorder> Recorder() const;
};
