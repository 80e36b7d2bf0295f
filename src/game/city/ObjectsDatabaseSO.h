#pragma once

#include "game/city/PlacementData.h"

/// One kind of building.
struct ObjectData {
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    int Count = 0;  ///< How many the player may still place.
};

/// The kinds of building that the city offers.
class ObjectsDatabaseSO {
public:
    engine::List<ObjectData> objectsData;

    /// Puts the counts back to those of a new city. Diamond mines keep theirs.
    void Reset() {
        for (ObjectData& kind : objectsData) {
            if (kind.BuildingType == BuildingType::DiamondMine) continue;
            kind.Count = kind.BuildingType == BuildingType::BuildersHut ? 1 : 0;
        }
    }
};
