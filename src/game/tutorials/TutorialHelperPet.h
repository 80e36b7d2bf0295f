#pragma once

#include "engine/Core.h"

/// A placeholder until the pets come, which will introduce the player's first pet. It does nothing yet.
class TutorialHelperPet : public engine::Component {};
