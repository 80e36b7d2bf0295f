/*
 * Holds the game's sounds to limits that can be measured. Each effect is checked for length, peak
 * and a quiet ending, then groups of effects are ranked by their loudest stretch in decibels, and
 * spectra tell whether two sounds are alike. EffectOf links a SoundManager field to its entry in
 * the effects table, so the tests name sounds by field.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "instruments/Listening.h"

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
    // Holds the addresses of fields, so two entries for the same field count once and the total at
    // the end is of distinct fields.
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

// The field must be one that the table lists, since the search result is dereferenced as it
// stands.
const sounds::Effect& EffectOf(SoundAndHaptic SoundManager::*field) {
    return *std::ranges::find(sounds::Effects(), field, &sounds::Effect::field);
}

// What the player earns stands out from the din of earning it, and failing a gate is no louder than passing one.
TEST(SoundsTest, ShotsAreQuieterThanHitsHitsThanCoinsAndCoinsThanGates) {
    using Tier = std::vector<SoundAndHaptic SoundManager::*>;
    // Ordered from quietest to loudest. Sounds within one tier are not compared with each other,
    // so their order there is free.
    const Tier tiers[] = {
        {&SoundManager::HandShot, &SoundManager::HandThrow},
        {&SoundManager::ThiefBulletHit, &SoundManager::ThiefDeath, &SoundManager::GateBulletHit,
         &SoundManager::GateBarrierBulletHit, &SoundManager::TeseractBulletHit, &SoundManager::MoneyTankHit,
         &SoundManager::MonsterHit},
        {&SoundManager::Coin},
        {&SoundManager::GatePassFail},
        {&SoundManager::GatePass},
    };
    // The loudest of each tier, as heard over its loudest 50 ms, against the quietest of the next.
    std::string_view louder;
    // Low enough for the first tier, which has nothing below it, to pass.
    float ceiling = -100;
    for (const Tier& tier : tiers) {
        float quietest = 0, loudest = -100;
        std::string_view loudestName;
        for (const auto field : tier)
            for (const engine::AudioClipPtr& clip : EffectOf(field).variants) {
                const float decibels = instruments::Decibels(instruments::LoudestRms(clip->Samples()));
                // Every variant counts, not an average: one quiet take of a sound can bring its
                // whole tier under the one before.
                quietest = std::min(quietest, decibels);
                if (decibels > loudest) {
                    loudest = decibels;
                    loudestName = EffectOf(field).name;
                }
            }
        EXPECT_LT(ceiling, quietest) << louder << " is as loud as " << EffectOf(tier[0]).name;
        // The next tier has to clear the loudest sound of this one. If this tier spans -18 to -15
        // dB, the next must start above -15.
        ceiling = loudest;
        louder = loudestName;
    }
}

// The advertising scenes are about the fire, so there a shot stands over the hits it causes, though still under a gate.
TEST(SoundsTest, FootageShotsAreHeardOverTheHitsAndUnderTheGates) {
    struct Range {
        // The limits start the wrong way round, so that the first clip sets both of them.
        float quietest = 100, loudest = -100;
    };
    const auto loudness = [](const std::vector<engine::AudioClipPtr>& clips) {
        Range range;
        for (const engine::AudioClipPtr& clip : clips) {
            const float decibels = instruments::Decibels(instruments::LoudestRms(clip->Samples()));
            range = {std::min(range.quietest, decibels), std::max(range.loudest, decibels)};
        }
        return range;
    };
    const std::vector<engine::AudioClipPtr> shots = sounds::FootageShots();
    // Footage shots must come in as many variants as the ordinary hand shot has.
    ASSERT_EQ(shots.size(), EffectOf(&SoundManager::HandShot).variants.size());
    float hits = -100;
    for (const auto field : {&SoundManager::ThiefBulletHit, &SoundManager::GateBulletHit, &SoundManager::MonsterHit})
        hits = std::max(hits, loudness(EffectOf(field).variants).loudest);
    // Strict on both sides: the quietest shot is held against the loudest hit, and the loudest
    // shot against the quietest gate, so no choice of variants can reverse the order.
    EXPECT_GT(loudness(shots).quietest, hits);
    EXPECT_LT(loudness(shots).loudest, loudness(EffectOf(&SoundManager::GatePass).variants).quietest);
    for (const engine::AudioClipPtr& shot : shots) EXPECT_LT(Peak(shot->Samples()), 0.55f);
}

TEST(SoundsTest, AShotSoundsNothingLikeTheHitItCauses) {
    // Any variant of the shot may be heard with any variant of the hit, so each pairing is
    // checked.
    for (const engine::AudioClipPtr& shot : EffectOf(&SoundManager::HandShot).variants)
        for (const engine::AudioClipPtr& hit : EffectOf(&SoundManager::ThiefBulletHit).variants)
            EXPECT_LT(instruments::Spectrum(shot->Samples()).Likeness(instruments::Spectrum(hit->Samples())), 0.5f);
}

TEST(SoundsTest, TheMusicStaysUnderTheEffectsAndNeverDropsOut) {
    const std::span<const float> samples = sounds::Music()->Samples();
    EXPECT_THAT(sounds::Music()->Length(), AllOf(Gt(25), Lt(40)));
    EXPECT_LT(Peak(samples), 0.35f);
    constexpr size_t Second = engine::AudioClip::SampleRate;
    // Takes whole seconds one after another, so that a silent gap cannot hide behind a loud
    // passage elsewhere. A remainder shorter than a second at the end is not looked at.
    for (size_t at = 0; at + Second <= samples.size(); at += Second)
        EXPECT_GT(Peak(samples.subspan(at, Second)), 0.1f) << at / Second;
    // The last sample has to meet the first, or the music would jump when it starts over.
    EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
    EXPECT_LT(instruments::Spectrum(samples).Share(0, 250), 0.4f) << "a phone's speaker would leave it all but mute";
}

}  // namespace
