#pragma once

#include "content/kit/Shape.h"

// The smaller things on the road. All stand on the origin and are seen from the -z side.

namespace models {

inline constexpr float KegRadius = 0.47f, KegHeight = 1.05f;
inline constexpr engine::Vec3 KegFuseTip{0.17f, KegHeight + 0.36f, 0};
/// Has a pale band for its letters.
kit::Shape PowderKeg();

/// The rim of a speed strip, which starts at the origin and runs along z.
kit::Shape StripFrame(float width, float length);

inline constexpr float ShardHeight = 0.95f;
/// Round its origin.
kit::Shape Shard();
kit::Shape ShardRock();

inline constexpr float LensRadius = 0.8f, LensY = 0.92f;
/// The hoop of a bullet gate on its feet.
kit::Shape LensFrame(engine::Color color);
kit::Shape LensGlass(engine::Color color);
/// Lies on the road, fades in from the origin and points along z.
kit::Shape FanArrow(engine::Color color);

inline constexpr float ShieldWidth = 1.7f, ShieldHeight = 1.3f;
kit::Shape ShieldPosts();
kit::Shape ShieldField();

}  // namespace models
