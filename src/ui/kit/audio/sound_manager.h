#pragma once

#include <map>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "ui/kit/audio/audio_storage.h"

class AudioSource;

// Plays the game scene's effects and music while the sound option is on. The stage's music also waits until the
// GameManager allows it, unless it is `forced`.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    // Of the volume fades, which a stage switch lets finish.
    static constexpr std::string_view TWEEN_ID = "SoundManager";

    std::shared_ptr<AudioStorage> audioStorage;
    Ref<AudioSource> bgm, ambientBgm, secondBgm, fx;
    LINKS(audioStorage, bgm, ambientBgm, secondBgm, fx)
    // Heard whenever the player works a control. Optional.
    AudioClipPtr clickSound;

    // How many ambient areas the player is in.
    int ambientCount = 0;

    void Awake() override;

    // The everyday effect. A burst of one clip is heard once.
    void PlayFXOneShot(SoundId id, float pitch = 1) { PlayFXOneShot(audioStorage->Get(id), pitch); }
    void PlayFXOneShot(const AudioClipPtr& clip, float pitch = 1);
    void PlayFXWithTaptic(SoundId id, float pitch = 1);
    // Replaces the effect that was last started this way.
    void PlayFX(SoundId id, float pitch = 1) { PlayFX(audioStorage->Get(id), pitch); }
    void PlayFX(const AudioClipPtr& clip, float pitch = 1);
    void PlayFX(const Ref<AudioSource>& source, SoundId id);
    void StopFX(const AudioClipPtr& clip);
    void PlayFXLoop(SoundId id, float pitch = 1) { PlayFXLoop(audioStorage->Get(id), pitch); }
    void PlayFXLoop(const AudioClipPtr& clip, float pitch = 1);
    void StopFXLoop(SoundId id) { StopFXLoop(audioStorage->Get(id)); }
    void StopFXLoop(const AudioClipPtr& clip);

    // When the effect was last heard through PlayFXOneShot, in the game's time; negative if it never was.
    double LastPlayedAt(SoundId id) const;

    bool BGMIsPlaying() const;
    AudioClipPtr BGMClip() const;
    // Resumes the stage's music.
    void PlayBGM();
    // Starts from the beginning.
    void PlayBGM(const AudioClipPtr& clip, bool forced = false);
    void PlayBGM(MusicId auto id, bool forced = false) { PlayBGM(audioStorage->Get(id), forced); }
    // Fades out and into the clip.
    void BGMChange(const AudioClipPtr& clip, bool play = true, bool forced = false);
    void BGMChange(MusicId auto id, bool play = true, bool forced = false) {
        BGMChange(audioStorage->Get(id), play, forced);
    }
    // False when the stage has no Christmas music.
    bool PlayChristmasBGM(int stageID, bool isExpand = false);
    bool ChristmasBGMChange(int stageID, bool isExpand = false, bool play = true);
    void StopBGM();

    void PlayAmbientBGM(AmbientBGMId id = AmbientBGMId::Ambient) { PlayAmbientBGM(audioStorage->Get(id)); }
    void PlayAmbientBGM(const AudioClipPtr& clip);
    void StopAmbientBGM();

    // Takes the place of the stage's sound for a while, as on the world map.
    void PlaySecondBGM(BGMId id);
    void StopSecondBGM();

private:
    bool TryMarkFxClipPlayed(const AudioClipPtr& clip);
    Routine LoopFX(AudioClipPtr clip, float pitch);
    bool AdmitMusic(const AudioClipPtr& clip, bool forced);
    void DismissSecondBGM();

    std::map<AudioClipPtr, double> _fxLastPlayTimes;
    std::map<AudioClipPtr, RoutineHandle> _fxLoopList;
    // What PlayBGM() goes back to: music set aside for an event stage's, or asked for while the sound was off.
    AudioClipPtr _prevMainBGM;
};

// Throws outside the game scene.
inline SoundManager& Sounds() { return *Singletons::soundManager(); }
