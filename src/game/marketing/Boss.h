#pragma once

#include "engine/Core.h"

/// The animated boss of the marketing scenes, which other scenes lack. A placeholder until those scenes come: it
/// neither jumps nor plays anything yet.
class Boss : public engine::Component {
public:
    static inline engine::Ref<Boss> instance;

    void Jump() {}
    void PlayAnim(std::string_view /*state*/) {}

private:
    void OnCreate() override { instance = this; }
};
