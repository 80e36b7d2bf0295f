/*
 * Plays effects, vibrations and music according to four stored preferences. Enabling loads the
 * preferences first, then starts the background music and updates the switch images. An effect
 * request runs as a sequence that claims one of a limited number of places, waits for its start
 * time, plays, and later gives the place back. Each setter writes the stored value and the
 * matching flag together, and the toggles work by reading the stored value and setting its
 * opposite.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "game/services/notifications/GameNotificationManager.h"

using namespace engine;

namespace KorvelEngine::Scripts::Managers {
namespace {

const AudioClipPtr& NextVariant(SoundAndHaptic& effect) {
    if (!effect.inOrderSoundPlay) return Random::Pick(effect.audioClips);
    // Three clips play as 0, 1, 2, 0. The list must not be empty here, which `CrPlaySound` checks
    // beforehand.
    const int index = effect.soundIndex;
    effect.soundIndex = (index + 1) % effect.audioClips.Count();
    return effect.audioClips[index];
}

void Mute(const Ref<AudioSource>& source, bool mute) {
    if (source) source->mute = mute;
}

}  // namespace

void SoundManager::OnEnable() {
    LoadPreferences();
    if (Background.Clip && MusicEnabled) PlayMusic(Background, true);
    CheckSounds();
}

void SoundManager::LoadPreferences() {
    // Read before the setters run, since `SetSoundOn` writes this very key.
    const bool isFirstStart = !Prefs::Has(PpkSound);
    SetSoundOn(isFirstStart || !IsSoundOff());
    SetHapticsOn(isFirstStart || !IsHapticsOff());
    SetMusicOn(isFirstStart || !IsMusicOff());
    SetNotificationsOn(isFirstStart || !IsNotificationsOff());
}

void SoundManager::Play(SoundAndHaptic SoundManager::*effect) {
    SoundManager& manager = Instance();
    // The vibration is separate from the sound, so it still comes when sound is off or the effect
    // has reached its limit.
    manager.HapticPlay(manager.*effect);
    manager.PlaySound(manager.*effect);
}

void SoundManager::PlaySound(SoundAndHaptic& effect, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
    Run(CrPlaySound(effect, isSpecialSound, autoScaleVolume, maxVolumeScale));
}

Sequence SoundManager::CrPlaySound(SoundAndHaptic& effect, bool isSpecialSound, bool autoScaleVolume,
                                   float maxVolumeScale) {
    // Requests over the limit are dropped, not queued.
    if (!SoundEnabled || effect.SimultaneousPlayCount >= MaxSimultaneousSounds) co_return;
    // Counted before the wait, so waiting copies take up places too. The number is kept because
    // the shared count may change before this copy plays.
    const int copies = ++effect.SimultaneousPlayCount;
    if (effect.audioClips.empty()) co_return;

    const AudioClipPtr clip = NextVariant(effect);
    const double now = Time::PreciseUnscaledNow(), start = std::max(now, effect.nextStart);
    // Three requests at time 10 with a spacing of 0.035 start at 10, 10.035 and 10.07. Each books
    // its start before waiting, so the next lines up behind it.
    effect.nextStart = start + CopySpacingSeconds;
    if (start > now) co_await UnscaledSeconds(float(start - now));

    const Ref<AudioSource> source = isSpecialSound && SpecialSfxSource ? SpecialSfxSource : SfxSource;
    source->PlayOneShot(clip, autoScaleVolume ? maxVolumeScale / float(copies) : maxVolumeScale);
    // The place is freed halfway through the clip, so a new copy can start over the tail of an old
    // one.
    co_await Seconds(clip->Length() / 2);
    --effect.SimultaneousPlayCount;
}

void SoundManager::HapticPlay(const SoundAndHaptic& effect) const {
    // The state is the index, so `Heavy` needs at least four patterns in the list, the first being
    // for `None`.
    if (HapticsEnabled && !HapticFeedbacks.empty()) Haptics::Play(HapticFeedbacks[int(effect.hapticState)]);
}

void SoundManager::PlayMusic(const Sound& music, bool loop) {
    // Without a source the state stays as it was, so pausing and resuming return before they touch
    // the source.
    if (!BgmSource) return;
    BgmSource->clip = music.Clip;
    BgmSource->loop = loop;
    BgmSource->Play();
    _musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (_musicState != PlayingState::Playing) return;
    BgmSource->Pause();
    _musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    if (_musicState != PlayingState::Paused) return;
    BgmSource->Resume();
    _musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    if (BgmSource) BgmSource->Stop();
    _musicState = PlayingState::Stopped;
}

void SoundManager::SetSoundOn(bool on) {
    Prefs::SetInt(PpkSound, on ? SoundOn : SoundOff);
    SoundEnabled = on;
    // The flag stops new effects, while muting silences those already sounding.
    Mute(SfxSource, !on);
    Mute(SpecialSfxSource, !on);
}

void SoundManager::SetMusicOn(bool on) {
    Prefs::SetInt(PpkMusic, on ? MusicOn : MusicOff);
    MusicEnabled = on;
    Mute(BgmSource, !on);
}

void SoundManager::SetHapticsOn(bool on) {
    Prefs::SetInt(PpkHaptics, on ? HapticsOn : HapticsOff);
    HapticsEnabled = on;
    Haptics::SetEnabled(on);
}

void SoundManager::SetNotificationsOn(bool on) {
    Prefs::SetInt(PpkNotifications, on ? NotificationOn : NotificationOff);
    NotificationsEnabled = on;
}

bool SoundManager::IsSoundOff() const {
    return Prefs::GetInt(PpkSound, SoundOn) == SoundOff;
}

bool SoundManager::IsMusicOff() const {
    return Prefs::GetInt(PpkMusic, MusicOn) == MusicOff;
}

bool SoundManager::IsHapticsOff() const {
    return Prefs::GetInt(PpkHaptics, HapticsOn) == HapticsOff;
}

bool SoundManager::IsNotificationsOff() const {
    return Prefs::GetInt(PpkNotifications, NotificationOn) == NotificationOff;
}

void SoundManager::ToggleSound() {
    SetSoundOn(IsSoundOff());
}

void SoundManager::ToggleMusic() {
    // When the stored value says off, this turns music on, and the other way round. The flag
    // tested next is therefore the new setting.
    SetMusicOn(IsMusicOff());
    if (!MusicEnabled) {
        PauseMusic();
    } else if (_musicState == PlayingState::Paused) {
        // Paused music goes on from where it stopped. Music that was not started, as after a
        // launch with it switched off, has nothing to resume, so the background piece begins
        // instead.
        ResumeMusic();
    } else {
        PlayMusic(Background, true);
    }
}

void SoundManager::ToggleHaptic() {
    SetHapticsOn(IsHapticsOff());
}

void SoundManager::ToggleNotifications() {
    SetNotificationsOn(IsNotificationsOff());
    // Comes after the setter, so that the notification manager is called with the new preference
    // already stored.
    GameNotificationManager::Instance().SetNotifications();
}

void SoundManager::CheckSounds() {
    // An empty sound list stands for a scene without switches, and the other three lists are then
    // skipped as well.
    if (soundToggle.empty()) return;
    const auto show = [this](const List<Ref<Image>>& switches, bool on) {
        for (const Ref<Image>& image : switches) image->sprite = on ? onImage : offImage;
    };
    show(soundToggle, SoundEnabled);
    show(hapticToggle, HapticsEnabled);
    show(musicToggle, MusicEnabled);
    show(notificationToggle, NotificationsEnabled);
}

}  // namespace KorvelEngine::Scripts::Managers
