#pragma once

#include "engine/Core.h"

/// Shifts its object shortly after it is enabled, and back when it is disabled. It rests in the city.
class OffsetTransform : public engine::Component {
public:
    engine::Vec3 _offset{};

    void MoveLocalPosition() { Object().SetLocalPosition(Object().LocalPosition() + _offset); }

private:
    void OnCreate() override { _localPos = Object().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Vec3 _localPos{};
};
