/*
 * Plays the sounds and vibrations of a climb. The sound setting is read again at each play and
 * counts as on when none is stored.
 */
#include "game/services/leaderboard/board/LeaderboardFeedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/storage/Stores.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace KorvelUtilities::Meta {
namespace {

bool IsSoundOn() {
    return Prefs::GetInt(SoundManager::PpkSound, 1) != 0;
}

}  // namespace

void LeaderboardAudio::PlayRoll(const AudioClipPtr& roll) const {
    _source->clip = roll;
    if (IsSoundOn()) _source->Play();
}

void LeaderboardAudio::PlayEnd(const AudioClipPtr& end) const {
    if (IsSoundOn()) _source->PlayOneShot(end);
}

void LeaderboardAudio::StopRoll() const {
    _source->Stop();
}

void LeaderboardHaptic::Knock() const {
    Haptics::PlayRegardless(HapticPattern::Medium);
}

void LeaderboardHaptic::Step(int step) const {
    // The test for 0 comes first, as a remainder by 0 is undefined. With a threshold of 20, steps
    // 0, 20 and 40 tick.
    if (_rankVibrationThreshold != 0 && step % _rankVibrationThreshold == 0)
        Haptics::PlayRegardless(HapticPattern::Light);
}

}  // namespace KorvelUtilities::Meta
