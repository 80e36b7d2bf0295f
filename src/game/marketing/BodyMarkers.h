#pragma once

#include "engine/Core.h"

/// Marks a part of the marketing boss's body.
class BodyPart : public engine::Component {};

/// Marks the hands of an army that fires at the marketing boss.
class HandArmyFire : public engine::Component {};
