#pragma once

#include "ui/kit/audio/general/audio_play_info.h"
#include "ui/kit/audio/general/cache_audio.h"
#include "ui/kit/audio/general/play_option_3d.h"

// A clip, or the resource path of one.
struct ClipOrPath {
    ClipOrPath(AudioClipPtr given) : clip(std::move(given)) {}
    ClipOrPath(std::string resourcePath) : path(std::move(resourcePath)) {}
    ClipOrPath(const char* resourcePath) : path(resourcePath) {}

    AudioClipPtr clip;
    std::optional<std::string> path;
};

// A general player of clips by resource path, which outlives scenes: one music source, a pool of effect sources and a
// listener. The restaurant itself sounds through the SoundManager.
class AudioManager : public Component {
public:
    // Does nothing while a manager is alive.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
    static AudioManager& Instance();

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);
    static bool IsPlayingBGM() { return Instance()._bgm->IsPlaying(); }

    static bool CacheAudio(const std::string& resourcePath, bool preloadData = false);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // Always starts afresh, also the clip that is playing.
    static AudioPlayInfo PlayBGM(const ClipOrPath& music, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0);
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePaths, float volume = 1, float pitch = 1,
                                     bool loop = true);
    static void StopBGMList();
    static AudioPlayInfo PlaySFX(const ClipOrPath& effect, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const std::string& key, const ClipOrPath& effect, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = {});
    static void StopAudio_All() { Instance()._playList.StopAudio_All(); }
    static void StopAudio_TargetKey(const std::string& key) { Instance()._playList.StopAudio_TargetKey(key); }
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(const Vec3& worldPosition) { Instance()._listener->SetPosition(worldPosition); }
    static void SetListener_AutoPositioning(const Ref<Transform>& target);
    static void SetSfxMixer(const std::shared_ptr<AudioMixerGroup>& mixerGroup);
    // A desktop always mixes the sound of its programs, so this only logs.
    static void SetMixWithOthers(bool mixWithOthers);

    AudioManager(int autoClearCondition, int autoClearTargetCount);

private:
    struct Settings {
        float volume, pitch;
        bool loop;
        float delay;
    };

    void CreateChildren(int sfxPoolingCount);
    void SetMute(bool isBGM, bool mute);
    Ref<AudioSource> GetSource(bool isBGM);
    AudioPlayInfo Begin(const std::string& key, bool isBGM, const ClipOrPath& sound, const Settings& settings);
    Routine RunPlayList(std::vector<std::string> resourcePaths, Settings settings, bool loop);
    Routine Follow(Ref<Transform> target);

    Ref<Transform> _listener;
    Ref<AudioSource> _bgm;
    std::vector<Ref<AudioSource>> _sfxPool;
    ::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    RoutineHandle _playListRoutine, _followRoutine;
    int _lastPlayedIndex = -1;
};
