#pragma once

#include "engine/Core.h"

/// Puts the hand that it sits on into the row, leaving it where and as large as it is.
class AddHandToPlayer : public engine::Component {
    void OnEnable() override;
};
