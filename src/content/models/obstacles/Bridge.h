#pragma once

#include "content/kit/Shape.h"

// The footbridges that span the road. They are seen from the -z side.

namespace models {

enum class BridgeStyle { Timber, Stone };

inline constexpr float BridgePieceWidth = 0.56f;
inline constexpr float BridgeTowerX = 2.04f;
inline constexpr float BridgeTowerHeight = 2.1f;  ///< Where the arch sets off.

/// One length of the deck with its railings, round its origin.
kit::Shape BridgePiece(BridgeStyle style);
/// Both of them, standing on the road.
kit::Shape BridgeTowers(BridgeStyle style);
/// The dust and chips that a bridge has left where it came down.
kit::Shape BridgeRubble(BridgeStyle style);

}  // namespace models
