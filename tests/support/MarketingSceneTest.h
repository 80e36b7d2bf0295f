#pragma once

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/marketing/Boss.h"
#include "game/runner/player/Player.h"
#include "support/GameTest.h"

/// A marketing scene as `--scene` opens it, with its first press made, which sets the row off.
class MarketingSceneTest : public GameTest {
protected:
    void Open(std::string_view name) {
        scenes::Register();
        const auto showcases = scenes::Showcases();
        const auto found =
            std::ranges::find_if(showcases, [&](const scenes::Showcase& each) { return each.name == name; });
        ASSERT_NE(found, showcases.end());
        engine::Scenes::Open(found->build);
        RunSeconds(0.5f);
        TapAt({270, 700});
    }

    static Player& Row() { return *Game().Player; }
    static Boss& TheBoss() { return *Boss::instance; }

    /// Until the row stands before the monster, which has landed.
    [[nodiscard]] bool ReachTheFight() {
        return RunUntil([] { return Boss::instance && Boss::instance->jumped && Row().reachedBoss; }, 60);
    }

    /// The clips fire no more events, so that a test calls them itself.
    static void HoldTheClips() { TheBoss().bossAnimator->SetEnabled(false); }
};
