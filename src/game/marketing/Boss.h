#pragma once

#include "engine/Core.h"

/// The animated boss of the marketing scenes. Other scenes have none.
class Boss : public engine::Component {
public:
    static inline engine::Ref<Boss> instance;

    void Jump() {}
    void PlayAnim(std::string_view /*state*/) {}

private:
    void OnCreate() override { instance = this; }
};
