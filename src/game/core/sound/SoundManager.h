#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Haptics.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/core/flow/Singleton.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace KorvelEngine::Scripts::Managers {

/// One effect: its variants and the vibration that goes with it.
struct SoundAndHaptic {
    enum class HapticState : int { None = 0, Light = 1, Medium = 2, Heavy = 3 };

    HapticState hapticState = HapticState::None;
    engine::List<engine::AudioClipPtr> audioClips;
    int SimultaneousPlayCount = 0;  ///< Copies waiting their turn, or started within the last half of a clip's length.
    bool inOrderSoundPlay = false;  ///< The variants come in turn instead of by chance.
    int soundIndex = 0;
    double nextStart = 0;  ///< By the unscaled clock: the soonest that another copy may start.
};

/// A piece of music.
struct Sound {
    engine::AudioClipPtr Clip;
    int SimultaneousPlayCount = 0;
};

/// Plays the named effects, their vibrations and the music, and keeps the four switches of the settings screen.
///
///     SoundManager::Play(&SoundManager::GatePass);
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    enum class PlayingState : int { Playing = 0, Paused = 1, Stopped = 2 };

    static constexpr std::string_view PpkMusic = "MusicPreference";
    static constexpr std::string_view PpkSound = "SoundPreference";
    static constexpr std::string_view PpkHaptics = "HapticsPreference";
    static constexpr std::string_view PpkNotifications = "NotificationsPreference";
    static constexpr int MusicOff = 0, SoundOff = 0, NotificationOff = 0, HapticsOff = 0;
    static constexpr int MusicOn = 1, SoundOn = 1, NotificationOn = 1, HapticsOn = 1;

    bool MusicEnabled = false, SoundEnabled = false, HapticsEnabled = false, NotificationsEnabled = false;
    int MaxSimultaneousSounds = 7;  ///< Of one effect.
    /// Copies of one effect asked for closer together than this are spaced out to it, so that they do not add up in
    /// phase. Kept under the time a short sound takes to die, so that a crowd falling sounds as a patter.
    float CopySpacingSeconds = 0.035f;
    Sound Background;
    engine::Ref<engine::AudioSource> BgmSource, SfxSource;
    engine::Ref<engine::AudioSource> SpecialSfxSource;  ///< Optional.
    engine::List<engine::Ref<engine::Image>> soundToggle, hapticToggle, musicToggle, notificationToggle;
    engine::Sprite offImage, onImage;
    engine::List<engine::HapticPattern> HapticFeedbacks;  ///< One for each `HapticState`.

    SoundAndHaptic ThiefBulletHit, ThiefDeath;
    SoundAndHaptic GateBulletHit, GatePass, GatePassFail;
    SoundAndHaptic FeverGatePass, FeverRocketSent, FeverRocketExplosion;
    SoundAndHaptic GateBarrierBulletHit, GateBarrierDestroy;
    SoundAndHaptic TeseractBulletHit, TeseractFullorSent;
    SoundAndHaptic GameOverState, WinState;
    SoundAndHaptic Coin, Gem, MoneyTankHit, MoneyTankDestroy;
    SoundAndHaptic Fire, FireHit;
    SoundAndHaptic FinishLine;
    SoundAndHaptic CrystalMerge, CrystalOrTierOrHandPopUpState;
    SoundAndHaptic CrystalLift, CrystalPlace, CrystalSlot, CrystalReturn;
    SoundAndHaptic HandDissolve, TntExplosion;
    SoundAndHaptic MonsterRoar, PlayerHit, MonsterWrongHit, MonsterHit;
    SoundAndHaptic Rewarded, Divide;
    SoundAndHaptic HandShot, HandThrow;  ///< Cued by the hands' attack animations.

    /// What nearly every caller wants: an effect's vibration and its sound.
    static void Play(SoundAndHaptic SoundManager::*effect);
    /// With `autoScaleVolume` the second overlapping copy plays at a half, the third at a third, and so on. A copy that
    /// comes too soon after the last waits its turn.
    void PlaySound(SoundAndHaptic& effect, bool isSpecialSound = false, bool autoScaleVolume = true,
                   float maxVolumeScale = 1);
    /// `effect` must outlive the sequence, as this manager's own do.
    engine::Sequence CrPlaySound(SoundAndHaptic& effect, bool isSpecialSound, bool autoScaleVolume,
                                 float maxVolumeScale);
    void HapticPlay(const SoundAndHaptic& effect) const;

    void PlayMusic(const Sound& music, bool loop);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    PlayingState MusicState() const { return _musicState; }

    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetHapticsOn(bool on);
    void SetNotificationsOn(bool on);
    bool IsSoundOff() const;
    bool IsMusicOff() const;
    bool IsHapticsOff() const;
    bool IsNotificationsOff() const;

    void ToggleSound();
    void ToggleMusic();
    void ToggleHaptic();
    void ToggleNotifications();
    /// Makes the switches' images show the preferences.
    void CheckSounds();

private:
    void OnEnable() override;
    void LoadPreferences();

    PlayingState _musicState = PlayingState::Stopped;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::Sound;
using KorvelEngine::Scripts::Managers::SoundAndHaptic;
using KorvelEngine::Scripts::Managers::SoundManager;
