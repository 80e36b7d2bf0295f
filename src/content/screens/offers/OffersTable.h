/*
 * Holds the numbers behind the offers as plain structs, each with a Fields method that ties a JSON
 * key to the member it fills. Loading starts at the outer Fields and goes down into energy, deals
 * and each popup, and the Require calls turn down values the game cannot use.
 */
#pragma once

#include "engine/core/List.h"
#include "engine/storage/Archive.h"

namespace screens {

/// assets/tables/offers.json: what energy, the shop and the menu's popups give, and when.
struct OffersTable {
    struct Energy {
        int start = 0, refillsUpTo = 0, perVideo = 0;
        float minutesPerUnit = 0;

        void Fields(engine::Archive& archive) {
            archive("start", start)("refillsUpTo", refillsUpTo)("minutesPerUnit", minutesPerUnit)("perVideo", perVideo);
            // Zero and below are refused, while a fraction such as 0.5 passes.
            archive.Require(minutesPerUnit > 0, "minutesPerUnit", "must be above 0");
        }
    };

    struct Deals {
        int energy = 0, coinsPerHand = 0, gems = 0, tickets = 0;

        void Fields(engine::Archive& archive) {
            archive("energy", energy)("coinsPerHand", coinsPerHand)("gems", gems)("tickets", tickets);
        }
    };

    struct DuePopup {
        std::string popup;  ///< The name of its object.
        int level = 0, interval = 0;
        bool always = false;

        void Fields(engine::Archive& archive) {
            archive("popup", popup)("level", level)("interval", interval)("always", always);
            // Level 2 is the lowest that passes, so the default of 0 does not.
            archive.Require(level > 1, "level", "must be above 1, which starts without the menu");
        }
    };

    Energy energy;
    Deals deals;
    engine::List<DuePopup> popups;  ///< The most important first.

    void Fields(engine::Archive& archive) { archive("energy", energy)("deals", deals)("popups", popups); }
};

}  // namespace screens
