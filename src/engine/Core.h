#pragma once

// What every component is written against. Physics, drawing, the interface and the rest are included by name.

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
