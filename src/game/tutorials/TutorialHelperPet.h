#pragma once

#include "engine/Core.h"

/// Introduces the player's first pet.
class TutorialHelperPet : public engine::Component {};
