#pragma once

#include <string_view>

#include "content/kit/Shape.h"

// The things that pets wear, for a pet about a unit tall that faces +z. Each stands on its slot's point: a weapon
// is held at its grip and points forward, a hat rests on its brim, a coat is centred on the body it wraps and gear
// hangs on the back, reaching towards -z.

namespace models {

/// None for a name that has no model.
const kit::Shape* PetItemModel(std::string_view item);

/// A treasure chest facing -z, `large` for the dearer one, without its lid. The lid reaches forward from its hinge
/// at the origin, so that a turn about x by a positive angle lifts it.
kit::Shape ChestBody(bool large);
kit::Shape ChestLid(bool large);
/// Where the lid's hinge stands on the body.
engine::Vec3 ChestHinge(bool large);
/// Sparks that burst out of an open chest.
kit::Shape ChestGlow();

}  // namespace models
