#pragma once

#include "engine/Core.h"

/// The city's interface.
class IdleCanvas : public engine::Component {
public:
    static inline engine::Ref<IdleCanvas> Instance;

    /// Leaves the city for the menu.
    void GoBackToHome();

private:
    void OnCreate() override { Instance = this; }
};
