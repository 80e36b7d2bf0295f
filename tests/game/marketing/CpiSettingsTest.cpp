#include <optional>
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/EventManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "support/MarketingSceneTest.h"

using namespace engine;

namespace {

/// The volley that a release fires in the boss scene, with the clips held and the row's own fire stopped.
class CpiSettingsTest : public MarketingSceneTest {
protected:
    void SetUp() override { Open("ad-boss"); }

    void StandBeforeTheBoss() {
        ASSERT_TRUE(ReachTheFight());
        tween::Kill(Row());  // The countdown, whose end would bring the monster down.
        RunSeconds(6);       // Past the row's own fire.
        HoldTheClips();
        TheBoss().EnableCritArea();
        Row().StopFire();
        RunSeconds(2);
    }

    static CpiSettings& Settings() { return *CpiSettings::instance; }

    /// Lets go on the boss, or at a point of the screen, and counts the bullets that set off in the next seconds,
    /// pooled ones taken again too.
    int Release(float seconds = 2, std::optional<Vec2> at = {}) {
        const auto flying = [] {
            std::set<Ref<Bullet>> live;
            for (const Ref<Bullet>& bullet : FindAll<Bullet>()) {
                if (bullet->Collider()->IsEnabled()) live.insert(bullet);
            }
            return live;
        };
        std::set<Ref<Bullet>> last = flying();
        int fired = 0;
        const Vec3 boss = TheBoss().bodyColliders[0]->Position() + Vec3(0, 4, 0);
        TapAt(at ? *at : Camera::Main()->WorldToScreenPoint(boss));
        for (float left = seconds; left > 0; left -= 1.0f / 60) {
            RunFrames(1);
            const std::set<Ref<Bullet>> now = flying();
            for (const Ref<Bullet>& bullet : now) fired += last.contains(bullet) ? 0 : 1;
            last = now;
        }
        return fired;
    }
};

TEST_F(CpiSettingsTest, AReleaseBeforeTheBossFiresNoVolley) {
    RunSeconds(3);
    ASSERT_FALSE(Row().reachedBoss);
    TapAt({270, 500});
    RunSeconds(1.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CpiSettingsTest, AVolleyIsThreeShotsAndOnceTheRocketsWhichTheNextVolleyNoLongerHas) {
    StandBeforeTheBoss();
    const Ref<SpiderBossHand> gear = Row().GetInChildren<SpiderBossHand>();
    ASSERT_TRUE(gear && gear->shootRocket) << "the road's gates bring the gear to its rockets";

    EXPECT_EQ(Release(), CpiSettings::Shots + 2);
    for (const Ref<SceneObject>& rocket : gear->rocketsToClose) EXPECT_FALSE(rocket->IsActiveSelf());
    EXPECT_EQ(Release(), CpiSettings::Shots);
}

TEST_F(CpiSettingsTest, AVolleyMeetsTheOpenPartWhereverTheFingerLetGoWhileTheViewStaysOnTheRow) {
    StandBeforeTheBoss();
    // Over the part, and over the sky, where the row's own aim looks down the road past the finish.
    const Vec2 part = Camera::Main()->WorldToScreenPoint(TheBoss().bodyColliders[0]->Position() + Vec3(0, 4, 0));
    for (const Vec2& at : {part, Vec2(270, 60)}) {
        SCOPED_TRACE(at.y);
        Slider& legs = *TheBoss().healthSliders[0];
        legs.SetValue(1);
        EXPECT_EQ(Release(2, at), CpiSettings::Shots + (at == part ? 2 : 0));
        EXPECT_LT(legs.Value(), 1 - CpiSettings::Shots * 0.1f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Settings().vcam->follow.operator->(), &Row().Object()) << "the monster stays in view";
    }
}

TEST_F(CpiSettingsTest, TheFinishLinesHandIsTheFirstWhenTheRowHasOnlyOne) {
    StandBeforeTheBoss();
    ASSERT_EQ(Row().WeaponCount(), 1);
    Settings().finishLineHand = true;
    EXPECT_GE(Release(), CpiSettings::Shots);
}

TEST_F(CpiSettingsTest, LeavingTheSceneOrTheRunRestoresTheTimeScaleThatAFollowedShotSlowed) {
    StandBeforeTheBoss();
    Settings().followBulletCam = true;
    Release();
    ASSERT_EQ(Time::Scale(), CpiSettings::FollowedTimeScale);
    EventManager::OnClickStart.Raise();
    EXPECT_EQ(Time::Scale(), 1);

    Release();
    ASSERT_EQ(Time::Scale(), CpiSettings::FollowedTimeScale);
    // As when the scene goes.
    Settings().Object().Destroy();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
