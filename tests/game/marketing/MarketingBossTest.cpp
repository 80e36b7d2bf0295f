#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameStateName.h"
#include "game/marketing/BulletCollider.h"
#include "game/marketing/CpiSettings.h"
#include "support/MarketingSceneTest.h"

using namespace engine;

namespace {

class MarketingBossTest : public MarketingSceneTest {
protected:
    void SetUp() override {
        Open("ad-boss");
        ASSERT_TRUE(ReachTheFight());
    }

    static Slider& Bar(int part) { return *TheBoss().healthSliders[part]; }
    static bool BarShown(int part) { return Bar(part).Object().IsActive(); }
    static bool Heard(std::string_view clip) {
        return bool(Use<Audio>().played.Find([&](const Audio::Played& each) { return each.clip->Name() == clip; }));
    }
};

TEST_F(MarketingBossTest, VolleysFellTheLegsAndTheCountdownsEndBringsTheRestDownOneByOneToASoonWin) {
    // The count starts as the row stands, and shows whole seconds down to 1 s, once, though the strike knocks the row
    // off its spot and back.
    const float reached = Time::Now();
    const Text& count = *Row().Timer->GetInChildren<Text>();
    std::vector<std::string> counted;
    const auto watch = [&] {
        if (Row().Timer->IsActive() && (counted.empty() || counted.back() != count.text)) counted.push_back(count.text);
    };
    // The row fires by itself at the legs' first opening, and the player's volleys finish them.
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            for (const Ref<Collider>& part : TheBoss().bodyColliders) {
                if (part->IsEnabled()) TapAt(Camera::Main()->WorldToScreenPoint(part->Position() + Vec3(0, 4, 0)));
            }
            return TheBoss().bodyIndex == 1;
        },
        Boss::CountdownSeconds))
        << "the legs stood through the count";
    EXPECT_EQ(Bar(0).Value(), 0);
    EXPECT_TRUE(TheBoss().onGetHitDamage);
    RunFrames(2);
    EXPECT_EQ(TheBoss().bossAnimator->State(), "GetDamage");

    // With no more input, the count runs out and takes the aiming with it; the rest falls part by part.
    std::vector<float> fell;
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            if (TheBoss().bodyIndex > 1 + int(fell.size())) fell.push_back(Time::Now());
            return TheBoss().isDead;
        },
        Boss::CountdownSeconds + 5))
        << "it stood with part " << TheBoss().bodyIndex;
    EXPECT_EQ(counted, (std::vector<std::string>{"7s", "6s", "5s", "4s", "3s", "2s", "1s"}));
    EXPECT_FALSE(Row().Timer->IsActive());
    EXPECT_FALSE(CpiSettings::instance->IsEnabled()) << "a release after the count fires nothing";
    EXPECT_TRUE(TheBoss().finale);
    ASSERT_EQ(fell.size(), 2u);
    EXPECT_GE(fell[1] - fell[0], Boss::PartFallSeconds) << "each part falls on its own beat";
    for (int part = 0; part < Boss::Parts; ++part) EXPECT_FALSE(BarShown(part));
    EXPECT_FALSE(Row().playerHealthSlider->Object().IsActive());
    RunFrames(2);
    EXPECT_EQ(TheBoss().bossAnimator->State(), "Die");

    const float died = Time::Now();
    ASSERT_TRUE(RunUntil([] { return bool(FindObject("Boss Crash(Clone)")); }, 3)) << "its fall lands with a crash";
    ASSERT_TRUE(RunUntilState(GameStateName::Win, 10));
    EXPECT_NEAR(Time::Now() - died, Boss::WinDelay, 0.05f);
    EXPECT_LT(Time::Now() - reached, Boss::CountdownSeconds + 3 + Boss::WinDelay) << "the fight drags";
}

TEST_F(MarketingBossTest, HitsTakeHealthOnlyFromTheOpenPartAndNothingAfterDeath) {
    HoldTheClips();
    TheBoss().EnableCritArea();
    EXPECT_TRUE(BarShown(0));
    EXPECT_TRUE(TheBoss().bodyColliders[0]->IsEnabled());
    EXPECT_FALSE(TheBoss().bodyColliders[1]->IsEnabled());

    // A part that gives no damage only glances.
    BulletCollider& part = *TheBoss().bodyColliders[0]->Get<BulletCollider>();
    const float full = Bar(0).Value(), damage = std::exchange(part.howmuchDamageTaken, 0);
    TheBoss().GetDamage(part.howmuchDamageTaken);
    EXPECT_EQ(Bar(0).Value(), full);

    // More than is left empties the bar and opens nothing until the clips say so.
    TheBoss().GetDamage(full + 5);
    EXPECT_EQ(Bar(0).Value(), 0);
    EXPECT_EQ(TheBoss().bodyIndex, 1);
    EXPECT_FALSE(TheBoss().bodyColliders[1]->IsEnabled());
    EXPECT_TRUE(Heard("Roar"));

    part.howmuchDamageTaken = damage;
    for (int left = 2; left > 0; --left) {
        TheBoss().EnableCritArea();
        TheBoss().GetDamage(10);
    }
    ASSERT_TRUE(TheBoss().isDead);
    EXPECT_EQ(TheBoss().bodyIndex, Boss::Parts);

    // After the last part has fallen there is nothing to open or to hurt.
    TheBoss().EnableCritArea();
    TheBoss().GetDamage(10);
    for (int part = 0; part < Boss::Parts; ++part) {
        EXPECT_FALSE(BarShown(part));
        EXPECT_FALSE(TheBoss().bodyColliders[part]->IsEnabled());
    }
}

TEST_F(MarketingBossTest, ABulletOnAPartSoundsAndSparksByTheDamageItGives) {
    HoldTheClips();
    TheBoss().EnableCritArea();
    BulletCollider& part = *TheBoss().bodyColliders[0]->Get<BulletCollider>();
    const struct {
        float damage;
        const char* sound;
        const char* effect;
    } cases[] = {{0, "Boing", "Boss Glance(Clone)"}, {0.1f, "Crunch", "Boss Crit(Clone)"}};
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.sound);
        part.howmuchDamageTaken = hit.damage;
        Use<Audio>().played.clear();
        const float before = Bar(0).Value();
        Row().StartFire();
        ASSERT_TRUE(RunUntil([&] { return Bar(0).Value() < before || Heard(hit.sound); }, 5));
        Row().StopFire();
        EXPECT_TRUE(Heard(hit.sound));
        EXPECT_EQ(Bar(0).Value() < before, hit.damage > 0);
        EXPECT_TRUE(FindObject(hit.effect));
    }
}

TEST_F(MarketingBossTest, AStrikeKnocksTheRowAsideAndItGetsUpOnlyWhileItHasHealth) {
    HoldTheClips();
    tween::Kill(Row());  // The countdown, whose end would bring the monster down.
    const struct {
        int part;
        float side, roll;
    } strikes[] = {{0, 3, 270}, {1, -3, 90}};
    for (const auto& strike : strikes) {
        SCOPED_TRACE(strike.part);
        RunSeconds(3);
        TheBoss().bodyIndex = strike.part;
        Row().playerHealthSlider->SetValue(1);
        const Vec3 stood = Row().Position();
        TheBoss().HitPlayer();
        RunSeconds(1.05f);
        EXPECT_NEAR(Row().Position().x, stood.x + strike.side, 0.1f);
        EXPECT_NEAR(Row().Object().LocalAngles().z, strike.roll, 1);
        EXPECT_NEAR(Row().playerHealthSlider->Value(), 1 - Boss::StrikeDamage, 1e-4f);
        RunSeconds(2.6f);
        EXPECT_THAT(Row().Position(), IsNear(stood, 0.05f)) << "it survives one strike";
    }

    // A second strike takes the rest, and the row stays down, though the run goes on.
    TheBoss().HitPlayer();
    TheBoss().HitPlayer();
    RunSeconds(4);
    EXPECT_EQ(Row().playerHealthSlider->Value(), 0);
    EXPECT_GT(std::abs(Row().Position().x), 2);
    EXPECT_EQ(State(), GameStateName::GameInProgress);

    // Reeling, or dead, it strikes nobody.
    for (const bool dead : {false, true}) {
        Row().playerHealthSlider->SetValue(1);
        TheBoss().onGetHitDamage = !dead;
        TheBoss().isDead = dead;
        TheBoss().HitPlayer();
        EXPECT_EQ(Row().playerHealthSlider->Value(), 1);
    }
}

}  // namespace
