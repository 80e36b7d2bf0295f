#pragma once

#include "engine/Core.h"

class Human;

/// The behaviour of an enemy in a wave, which sits on a human body.
class Enemy : public engine::Component {
public:
    engine::Ref<::Human> Human;
};
