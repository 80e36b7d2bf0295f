#pragma once

#include "engine/Physics.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "support/GameTest.h"

/// A test of the row. In the menu it stands still on an empty road, which makes a good shooting range.
class RowTest : public GameTest {
protected:
    static Player& Row() { return *Game().Player; }
    static Hand& HandAt(int index) { return *Row().Weapons()[index]; }

    /// Those that are out of their pools.
    static engine::List<engine::Ref<Bullet>> Bullets() { return engine::FindAll<Bullet>(); }

    /// Has the first hand fire once, and runs until the shot has left it.
    Bullet& Shoot(float delay = 0) {
        const engine::List<engine::Ref<Bullet>> before = Bullets();
        const auto isNew = [&](const engine::Ref<Bullet>& bullet) { return !before.Contains(bullet); };
        HandAt(0).Fire(delay, true);
        EXPECT_TRUE(RunUntil([&] { return Bullets().Find(isNew) != nullptr; }, 2));
        return **Bullets().Find(isNew);
    }

    /// Lets the row meet a trigger on that layer.
    void Touch(int layer) {
        engine::SceneObject& object = engine::CreateObject("Touched", [layer](engine::SceneObject& root) {
            root.SetLayer(layer).SetPosition(Row().Position()).Add<engine::BoxCollider>().isTrigger = true;
        });
        RunFrames(3);
        object.Destroy();
    }
};
