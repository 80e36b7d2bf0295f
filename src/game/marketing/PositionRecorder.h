#pragma once

#include "engine/Core.h"

/// Records its object's path, newest first, and leads a chain of followers along it: follower k takes the sideways
/// place that the object had k frames ago, at the object's own height and depth.
class PositionRecorder : public engine::Component {
public:
    engine::List<engine::Vec3> _positionHistory;
    engine::List<engine::Quat> _rotationHistory;
    int _maxHistory = 200;
    float _zOffset = 0;              ///< Kept for the scenes; nothing reads it.
    float _deltaTimeMultiplier = 0;  ///< How quickly the followers catch up.
    engine::List<engine::Ref<engine::SceneObject>> _bodyParts;

    const engine::List<engine::Vec3>& PositionHistory() const { return _positionHistory; }
    const engine::List<engine::Quat>& RotationHistory() const { return _rotationHistory; }
    /// Puts the part where the oldest record is, or where the recorder stands when there is none yet.
    void AddBodyPart(engine::SceneObject& part);
    void RemoveBodyPart(engine::SceneObject& part);
    void SetMaxHistory(int frames) { _maxHistory = frames; }
    void SetZOffset(float offset) { _zOffset = offset; }
    void SetDeltaTimeMultiplier(float multiplier) { _deltaTimeMultiplier = multiplier; }

    /// The pose `framesAgo` frames back, held to what has been recorded.
    engine::Vec3 PositionAgo(int framesAgo) const;
    engine::Quat RotationAgo(int framesAgo) const;

private:
    void OnEnable() override;
    void OnFrame() override;
};
