/*
 * Runs particle systems and trails through simulated time, then checks live particles, drawing
 * cost or pixels on the small screen. Particle cases build their objects through one fixture
 * helper. The pooling and jump cases hinge on the order of switching off, switching on and
 * placing.
 */
#include "RenderTest.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

class Effects : public RenderTest {
protected:
    // The recipe puts the settings in before the creation and enable steps run, while the position
    // is set only after them.
    ParticleSystem& AddSystem(const ParticleSettings& settings, Vec3 position = {}) {
        const auto recipe = [&](SceneObject& root) { root.Add<ParticleSystem>().settings = settings; };
        return *CreateObject("Effect", recipe).SetPosition(position).Get<ParticleSystem>();
    }
};

TEST_F(Effects, EmitWhatTheirSettingsSay) {
    // The rows fit a round of one second: a single round at rate 10.5 gives 10, and looping for
    // 2.5 s at 10.2 gives 25.5, cut to 25. A looping burst of 3 fires at 0, 1 and 2 s, hence 9.
    const std::pair<ParticleSettings, size_t> cases[] = {
        {{.rate = 10.5f}, 10},
        {{.loop = true, .rate = 10.2f}, 25},
        {{.loop = true, .delay = 2, .rate = 11}, 5},
        {{.bursts = {{3}, {4, 0.5f}}}, 7},
        {{.loop = true, .bursts = {{3}}}, 9},
        {{.duration = 0, .bursts = {{3}}}, 3},
        {{.bursts = {{50}}, .maxParticles = 8}, 8},
        {{.playOnEnable = false, .bursts = {{3}}}, 0},
    };
    for (auto [settings, emitted] : cases) {
        // Longer than the run, so the live count equals the number emitted.
        settings.lifetime = 10;
        const ParticleSystem& system = AddSystem(settings);
        RunSeconds(2.5f);
        EXPECT_EQ(system.Particles().size(), emitted);
    }
}

TEST_F(Effects, StopLetsParticlesLiveOutAndReachesChildren) {
    ParticleSystem& parent = AddSystem({.loop = true, .rate = 30});
    ParticleSystem& child = AddSystem({.loop = true, .rate = 30});
    child.Object().SetParent(parent.Object());
    RunSeconds(0.5f);
    EXPECT_TRUE(child.Object().Copy().Get<ParticleSystem>()->Particles().empty());

    parent.Stop();
    RunSeconds(0.5f);
    EXPECT_TRUE(child.IsPlaying());
    RunSeconds(0.6f);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Effects, FromAPoolStartAfreshWhereTheyArePlaced) {
    ParticleSystem& left = AddSystem({.bursts = {{1}}, .speed = 0});
    ParticleSystem& carried = AddSystem({.bursts = {{1}}, .speed = 0, .worldSpace = false});
    for (ParticleSystem* system : {&left, &carried}) {
        RunFrames();
        // Placed only after being switched on, so the new burst must not start from the old
        // position. The count of one below shows that the first burst is gone.
        system->Object().SetActive(false).SetActive(true).SetPosition({1, 0, 0});
        RunFrames();
        system->Object().SetPosition({2, 0, 0});
        ASSERT_EQ(system->Particles().size(), 1u);
    }
    EXPECT_THAT(left.Shown(left.Particles()[0]).position, IsNear({1, 0, 0}));
    EXPECT_THAT(carried.Shown(carried.Particles()[0]).position, IsNear({2, 0, 0}));
}

TEST_F(Effects, ShareDrawsEvenBetweenManyPanes) {
    for (int i = 0; i < 100; ++i) {
        AddSystem({.bursts = {{5}}}, {0, 0, i}).OwnMaterial().shading =
            i % 2 ? Shading::Additive : Shading::Transparent;
        AddSquare({0, 0, float(i) + 0.5f}, Flat(Red, Shading::Glass));
    }
    // 100 systems of 5 quads give 1000 triangles, and 100 squares add 200.
    const FrameStats cost = Cost();
    EXPECT_LE(cost.drawCalls, 10);
    EXPECT_EQ(cost.triangles, 1200);
}

TEST_F(Effects, ATrailCoversTheRecentWayAndIsGoneAfterAJump) {
    auto& trail = AddAt<TrailRenderer>({-4, 0, 0});
    trail.seconds = 0.5f;
    trail.width = 1;
    trail.color = Red;
    // Covers 8 m in a second, from -4 to 4, so a trail of half a second reaches back to 0.
    for (int frame = 0; frame < 60; ++frame) {
        trail.Object().Move({8.0f / 60, 0, 0});
        RunFrames();
    }
    EXPECT_THAT(Seen({3.8f, 0, 0}), Is(Red));
    EXPECT_THAT(Seen({0.2f, 0, 0}), Is(Red));
    EXPECT_THAT(Seen({-0.2f, 0, 0}), Is(Black));

    // A strip joining the old end at 4 to the new place at -4 would cross x = 2.
    trail.Object().SetActive(false).SetActive(true).SetPosition({-4, 0, 0});
    RunFrames(2);
    EXPECT_THAT(Seen({2, 0, 0}), Is(Black));
}
