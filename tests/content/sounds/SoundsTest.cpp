#include <gmock/gmock.h>

#include <set>

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"

using testing::AllOf, testing::Gt, testing::Lt;

namespace {

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : engine::Infinity;
    return peak;
}

TEST(SoundsTest, EveryNamedEffectIsShortAudibleAndEndsInSilence) {
    SoundManager manager;
    std::set<const SoundAndHaptic*> covered;
    for (const sounds::Effect& effect : sounds::Effects()) {
        SCOPED_TRACE(effect.name);
        covered.insert(&(manager.*effect.field));
        ASSERT_FALSE(effect.variants.empty());
        for (const engine::AudioClipPtr& clip : effect.variants) {
            EXPECT_THAT(clip->Length(), AllOf(Gt(0.04f), Lt(2.5f)));
            EXPECT_THAT(Peak(clip->Samples()), AllOf(Gt(0.1f), Lt(0.55f)));
            EXPECT_LT(Peak(clip->Samples().last(20)), 0.01f) << "it would click";
        }
    }
    EXPECT_EQ(covered.size(), 37u);
}

TEST(SoundsTest, TheMusicStaysUnderTheEffectsAndNeverDropsOut) {
    const std::span<const float> samples = sounds::Music()->Samples();
    EXPECT_THAT(sounds::Music()->Length(), AllOf(Gt(25), Lt(40)));
    EXPECT_LT(Peak(samples), 0.35f);
    constexpr size_t Second = engine::AudioClip::SampleRate;
    for (size_t at = 0; at + Second <= samples.size(); at += Second)
        EXPECT_GT(Peak(samples.subspan(at, Second)), 0.1f) << at / Second;
    EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
}

}  // namespace
