#pragma once

#include <string>

#include "engine/Core.h"

class Player;

namespace playtest {

/// Watches levels being played, and logs a line on each for whoever tunes the tables.
class PaceLog {
public:
    /// Call it several times a second.
    void Watch();
    /// Logs the level last won, if any. Call it after the shopping, since the line says what was bought.
    void Report();

private:
    struct Run {
        int level = 0;
        double startedAt = 0;
        float damage = 0, fireRate = 0, range = 0;
        float gateDamage = 0;  ///< Only this part widens a hit on the boss.
        int fever = 0;         ///< The highest of its levels reached.
        /// Counted as they come into reach; the last one is remembered by where it stands.
        struct Gates {
            int count = 0;
            float lastZ = 0;
        };
        Gates hand, split, pierce;
        int bossAtStart = 0;  ///< Percent down, as the run's bar shows it.
    };

    void BeginRun();
    void WatchRun(Player& row);
    void NoteWin(Player& row);

    std::string _state;
    Run _run;
    int _losses = 0;
    std::string _win;  ///< The line so far; empty until a level is won.
    int _purchasesAtWin = 0;
};

}  // namespace playtest
