/*
 * Plays music and effects through one path: the public static calls reach the single manager,
 * Begin finds the clip and a source, starts it, and files a record under a key by which it can be
 * stopped later. Music has one source and so replaces itself, while effects take turns on a pool.
 * Clips given by path go through the cache, and those given directly bypass it. Play lists and the
 * listener's following run as routines, whose handles are kept so that a new one replaces the old.
 */
#include "ui/kit/audio/general/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "framework/log/debug_logger.h"

namespace {

// Music, and effects played without a caller's key, are recorded under this key, so stopping it
// stops them together.
constexpr char OWN_KEY[] = "AudioManager";
constexpr std::string_view MUTE_BGM_KEY = "IsMuteBGM";
constexpr std::string_view MUTE_SFX_KEY = "IsMuteSFX";
constexpr int BGM_PRIORITY = 200;

Ref<AudioManager>& Current() { return PerRun<Ref<AudioManager>>(); }

}  // namespace

AudioManager::AudioManager(int autoClearCondition, int autoClearTargetCount)
    : _cachedAudio(autoClearCondition, autoClearTargetCount) {}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    if (Current()) return;
    const Ref<GameObject> object = GameObject::Create("AudioManager");
    DontDestroyOnLoad(object);
    Current() = object->AddComponent<AudioManager>(autoClearCondition, autoClearTargetCount);
    Current()->CreateChildren(sfxPoolingCount);
    // The saved mutes are written onto the sources themselves, so the children must exist by now.
    Current()->SetMute(true, IsMuteBGM());
    Current()->SetMute(false, IsMuteSFX());
}

// Creates the manager with the default sizes if there is none. To have other sizes, call Init
// before anything that comes through here.
AudioManager& AudioManager::Instance() {
    Init();
    return *Current();
}

void AudioManager::CreateChildren(int sfxPoolingCount) {
    _listener = GameObject::Create("Listener", transform)->AddComponent<AudioListener>()->transform;
    _bgm = GameObject::Create("BGM", transform)->AddComponent<AudioSource>();
    _bgm->priority = BGM_PRIORITY;
    const Ref<Transform> pool = GameObject::Create("SFXPool", transform)->transform;
    for (int i = 0; i < sfxPoolingCount; ++i) {
        _sfxPool.push_back(GameObject::Create(Format("SFX_{0:00}", i), pool)->AddComponent<AudioSource>());
    }
}

bool AudioManager::IsMuteBGM() { return Preferences::GetBool(MUTE_BGM_KEY); }
bool AudioManager::IsMuteSFX() { return Preferences::GetBool(MUTE_SFX_KEY); }

// The preference is saved first: if Instance() has to create the manager, Init then already reads
// the new value.
void AudioManager::SetIsMuteBGM(bool mute) {
    Preferences::SetBool(MUTE_BGM_KEY, mute);
    Instance().SetMute(true, mute);
}

void AudioManager::SetIsMuteSFX(bool mute) {
    Preferences::SetBool(MUTE_SFX_KEY, mute);
    Instance().SetMute(false, mute);
}

void AudioManager::SetMute(bool isBGM, bool mute) {
    for (const Ref<AudioSource>& source : isBGM ? std::vector{_bgm} : _sfxPool) {
        if (source) source->mute = mute;
    }
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

// The recorded sounds are stopped first because the cache unloads its clips without asking whether
// they play.
void AudioManager::ClearAudio_All() {
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(const ClipOrPath& music, float volume, float pitch, bool loop, float delay) {
    // A list left running would wait for this music to end and then begin its next clip on the
    // same source.
    StopBGMList();
    return Instance().Begin(OWN_KEY, true, music, {volume, pitch, loop, delay});
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    AudioManager& self = Instance();
    self._playListRoutine.Stop();
    // Each clip gets loop = false, since one that loops would never end and let the list advance;
    // `loop` repeats the list as a whole.
    self._playListRoutine =
        self.StartRoutine(self.RunPlayList(std::move(resourcePaths), {volume, pitch, false, 0}, loop));
    // The record holds the clip that the source has now, so it stops counting as playing when the
    // list moves to a different one.
    return self._playListRoutine ? AudioPlayInfo(self._bgm, 0) : AudioPlayInfo();
}

// The paths are taken by value because the routine outlives the call that started it.
Routine AudioManager::RunPlayList(std::vector<std::string> resourcePaths, Settings settings, bool loop) {
    // This loads each clip once up front, so that paths without a clip drop out before the playing
    // starts.
    std::erase_if(resourcePaths,
                  [&](const std::string& path) { return path.empty() || !_cachedAudio.GetClipInfo(path); });
    // With nothing left, a looping list would spin in the do loop without ever reaching a
    // co_await.
    if (resourcePaths.empty()) co_return;
    do {
        for (const std::string& path : resourcePaths) {
            Begin(OWN_KEY, true, path, settings);
            co_await WaitWhile([this] { return _bgm->IsPlaying(); });
        }
    } while (loop);
}

// Stops single music as well as a list. Stopping the source alone would not do: the routine would
// take the silence for the end of a clip and begin the next.
void AudioManager::StopBGMList() {
    Instance()._playListRoutine.Stop();
    Instance()._bgm->Stop();
}

AudioPlayInfo AudioManager::PlaySFX(const ClipOrPath& effect, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(OWN_KEY, effect, volume, pitch, loop, delay, option3D);
}

// Sources in the pool keep the settings of their last effect, so an option is applied every time,
// the default one in place of an empty one. When nothing could be played, the source is null and
// ApplyOption does nothing.
AudioPlayInfo AudioManager::PlaySFX(const std::string& key, const ClipOrPath& effect, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
    const AudioPlayInfo info = Instance().Begin(key, false, effect, {volume, pitch, loop, delay});
    (option3D == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(info.Source());
    return info;
}

// A path wins over a clip. The clip is found before the source, so that a missing one takes no
// turn in the pool. An empty record comes back when either is lacking.
AudioPlayInfo AudioManager::Begin(const std::string& key, bool isBGM, const ClipOrPath& sound,
                                  const Settings& settings) {
    const std::shared_ptr<ClipInfo> cached = sound.path ? _cachedAudio.GetClipInfo(*sound.path) : nullptr;
    const AudioClipPtr clip = cached ? cached->Clip() : sound.clip;
    const Ref<AudioSource> source = clip ? GetSource(isBGM) : nullptr;
    if (!source) return {};

    source->SetClip(clip);
    source->volume = settings.volume;
    source->pitch = settings.pitch;
    source->loop = settings.loop;
    source->Play(settings.delay);
    // Counts the use and ties the source to the cached clip, which keeps the clip from being
    // dropped by priority while it plays.
    if (cached) cached->Chain(source);
    // The record reads the clip and the loop flag from the source, so it is made after both are
    // set. A negative delay counts as none.
    const AudioPlayInfo info(source, std::max(settings.delay, 0.f));
    _playList.Add(key, info);
    return info;
}

// Searches the pool in a ring from the source after the last one used. With 64 sources and the
// last at 62, it tries 63, then 0, 1 and so on, ending with 62 itself. If all are busy, the new
// effect is dropped and those playing go on.
Ref<AudioSource> AudioManager::GetSource(bool isBGM) {
    if (isBGM) return _bgm;
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (!_sfxPool[index] || _sfxPool[index]->IsPlaying()) continue;
        _lastPlayedIndex = index;
        return _sfxPool[index];
    }
    DebugLogger::LogWarning("[AudioManager - GetSource] Need more SFX's Source !");
    return {};
}

// While this follows a target, a place given by SetListener_Position lasts only until the
// routine's next step.
void AudioManager::SetListener_AutoPositioning(const Ref<Transform>& target) {
    AudioManager& self = Instance();
    self._followRoutine.Stop();
    self._followRoutine = self.StartRoutine(self.Follow(target));
}

Routine AudioManager::Follow(Ref<Transform> target) {
    if (!_listener) {
        DebugLogger::LogWarning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    } else if (!target) {
        DebugLogger::LogWarning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    }
    // Ends by itself once either reference is null; another call is then needed to follow again.
    while (_listener && target) {
        _listener->SetPosition(target->Position());
        co_await NextFrame();
    }
}

// Does not create the manager, so it has an effect only after Init. The music source is left as it
// is.
void AudioManager::SetSfxMixer(const std::shared_ptr<AudioMixerGroup>& mixerGroup) {
    if (!Current()) return DebugLogger::LogWarning("[AudioManager - SetSfxMixer] _instance is null !");
    for (const Ref<AudioSource>& source : Current()->_sfxPool) {
        if (source) source->mixerGroup = mixerGroup;
    }
}

void AudioManager::SetMixWithOthers(bool mixWithOthers) {
    DebugLogger::Log(Format("[AudioManager] SetMixWithOthers: {0}", mixWithOthers));
}
