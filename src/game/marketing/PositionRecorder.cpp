/*
 * Keeps a frame-by-frame trail of the object's pose and drags the body parts along it. Each frame
 * it records first and moves the parts afterwards, so index 0 is already the present pose when the
 * first part reads it. Positions and rotations sit in two lists that grow and shrink together, so
 * one index means the same frame in both.
 */
#include "game/marketing/PositionRecorder.h"

using namespace engine;

// Starts a fresh trail, so that parts are not led along a path from before the object was
// disabled.
void PositionRecorder::OnEnable() {
    _positionHistory.clear();
    _rotationHistory.clear();
}

Vec3 PositionRecorder::PositionAgo(int framesAgo) const {
    if (_positionHistory.empty()) return Position();
    return _positionHistory[std::clamp(framesAgo, 0, int(_positionHistory.size()) - 1)];
}

Quat PositionRecorder::RotationAgo(int framesAgo) const {
    if (_rotationHistory.empty()) return Object().Rotation();
    return _rotationHistory[std::clamp(framesAgo, 0, int(_rotationHistory.size()) - 1)];
}

void PositionRecorder::AddBodyPart(SceneObject& part) {
    // With no records this is -1, and both lookups then fall back to the present pose.
    const int oldest = int(_positionHistory.size()) - 1;
    part.SetPosition(PositionAgo(oldest)).SetRotation(RotationAgo(oldest));
    _bodyParts.push_back(part);
}

void PositionRecorder::RemoveBodyPart(SceneObject& part) {
    std::erase_if(_bodyParts, [&](const Ref<SceneObject>& kept) { return kept == Ref<SceneObject>(&part); });
}

void PositionRecorder::OnFrame() {
    _positionHistory.insert(_positionHistory.begin(), Position());
    _rotationHistory.insert(_rotationHistory.begin(), Object().Rotation());
    if (int(_positionHistory.size()) > _maxHistory) _positionHistory.erase(_positionHistory.begin() + _maxHistory);
    if (int(_rotationHistory.size()) > _maxHistory) _rotationHistory.erase(_rotationHistory.begin() + _maxHistory);

    const Vec3 own = Position();
    // Held to 1 so that a long frame puts a part on its goal and not beyond it.
    const float share = std::clamp(Time::Delta() * _deltaTimeMultiplier, 0.0f, 1.0f);
    for (int k = 0; k < int(_bodyParts.size()); ++k) {
        SceneObject& part = *_bodyParts[k];
        const float x = part.Position().x;
        part.SetPosition({x + (PositionAgo(k).x - x) * share, own.y, own.z});
        part.SetRotation(Slerp(part.Rotation(), RotationAgo(k), Time::Delta() * _deltaTimeMultiplier / 5));
    }
}
