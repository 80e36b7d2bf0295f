#pragma once

#include "engine/core/Math.h"

/// The measures of the runner's world, which every template on the road is built to. The road runs along z.
///
///        -3.25   -2.25 -2.2                0                2.2
///          | fever lane |#|      left     centre     right    |#|
namespace measures {

// The road. An item's origin lies on its surface, so local y 0 is the ground.
inline constexpr float RoadY = 1;
inline constexpr float RoadWidth = 4.4f;
inline constexpr float RoadHalfWidth = RoadWidth / 2;
inline constexpr float PieceLength = 20;  ///< A piece's origin is its middle.

// The belt left of the road on which charge cubes travel. Nothing on the layer Gate may reach into it.
inline constexpr float FeverLaneX = -2.75f;
inline constexpr float FeverLaneWidth = 1;
inline constexpr float BeltArrowSpacing = 1.25f;

// Items side by side: a pair fills the road, three share it.
inline constexpr float PairX = 1.08f;
inline constexpr float PairWidth = 2.1f;  ///< Of a gate with its frame, and the most for any item placed in pairs.
inline constexpr float LaneX = 1.3f;
inline constexpr float LaneWidth = 1.3f;
inline constexpr float GateHeight = 2.1f;
inline constexpr float HumanHeight = 1.1f;

// The row. Bullets fly level with it, so whatever can be shot needs a collider from local y 0.1 to 0.9 at least.
inline constexpr float RowY = 1.5f;
inline constexpr float BulletY = RowY;
inline constexpr float RowColliderWidth = 0.5f;  ///< Narrow, so that it takes one gate of a pair.
inline constexpr float RowSteerX = 1.55f;        ///< How far from the middle the row can go.
inline constexpr float HandSpacing = 0.58f;      ///< In the world; also about the width of a hand in the row.
inline constexpr float RunSpeed = 6.8f;          ///< Units a second.
inline constexpr float SteerSpeed = 12;          ///< The fastest that the row slides, in units a second.
/// About what the screen spans at the row, so that it keeps under the finger.
inline constexpr float SteerPerScreenWidth = 6.2f;

// The run's camera.
inline constexpr engine::Vec3 RunViewOffset{-0.2f, 6.7f, -6.1f};
inline constexpr float RunViewPitch = 20.5f;
inline constexpr float RunFieldOfView = 65;
inline constexpr float FogStart = 32, FogEnd = 82;

// The finish is fed like one more piece: its own road starts at local z -10.
inline constexpr float FinishStartZ = -PieceLength / 2;
inline constexpr float FinishLineZ = -5;

// How far ahead of the row things appear. The fog hides it.
inline constexpr float RoadFeedAhead = 85;
inline constexpr float ItemFeedAhead = 57;
inline constexpr float FirstItemZ = 17;

}  // namespace measures
