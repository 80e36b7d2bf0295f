#pragma once

#include "engine/Core.h"

/// The popup that presents something newly unlocked.
class CrystalPopup : public engine::Component {
public:
    /// The kinds are "hand", "pet", "skin", "tier" and "crystal".
    void ShowPopup(std::string_view kind);
};
