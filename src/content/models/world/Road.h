#pragma once

#include <string>

#include "content/kit/Shape.h"

namespace models {

/// How the road is painted while one hero is the newest; a row of assets/tables/roads.json.
struct RoadLook {
    std::string hero;
    std::string motif;  ///< The emblem down the middle; see IsRoadMotif.
    engine::Color surface, marking, kerb;
};

bool IsRoadMotif(const std::string& name);

// All of these run along z with the middle of their top surface at the origin.

/// One whole piece of road in a hero's look, with a gap for the belt.
kit::Shape RoadPiece(const RoadLook& look);
/// The bare driving surface in banded white, to be tinted by a road material.
kit::Shape RoadDeck(float length);
/// Kerbs, girder and pillars to go round a deck.
kit::Shape RoadFrame(float length, engine::Color kerb);

}  // namespace models
