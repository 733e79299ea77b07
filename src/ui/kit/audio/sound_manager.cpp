/*
 * Effects go out through the shared fx source, or one the caller hands in, while the stage's, the
 * ambient and the second music each have their own. Requests to play check the sound option first
 * or on the way; a stage clip held back by that option alone waits in _prevMainBGM for PlayBGM().
 * Music volumes move through Fade, which replaces the source's running tween, so the newest
 * request decides where a volume ends up.
 */
#include "ui/kit/audio/sound_manager.h"

#include "app/haptics/taptic.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "game/game_manager.h"
#include "ui/kit/audio/user_options.h"

namespace {

constexpr double FX_SAME_CLIP_INTERVAL = 0.02;
constexpr float BGM_VOLUME = 0.4f;
constexpr float AMBIENT_BGM_VOLUME = 0.2f;
constexpr float SECOND_BGM_VOLUME = 0.4f;
constexpr float QUICK_FADE = 0.5f;
constexpr float SLOW_FADE = 1;

bool IsMusicAllowed() { return !Singletons::gameManager() || Game().isEnablePlayBGM; }

Tween Fade(const Ref<AudioSource>& source, float volume, float seconds) {
    Tweens::Kill(source);
    return Tweens::To(source, PROPERTY<AudioSource, &AudioSource::volume>, volume, seconds).Id(SoundManager::TWEEN_ID);
}

void FadeAndStop(const Ref<AudioSource>& source, float seconds) {
    Fade(source, 0, seconds).OnComplete(source, [source] { source->Stop(); });
}

// A source that still plays, say halfway through a fade-out, is not started again; its volume just
// turns around from where it is.
void FadeIn(const Ref<AudioSource>& source, const AudioClipPtr& clip, float volume, float seconds) {
    source->SetClip(clip);
    if (!source->IsPlaying()) source->Play();
    Fade(source, volume, seconds);
}

}  // namespace

void SoundManager::Awake() {
    Singletons::soundManager() = this;
    for (const auto& [id, clip] : audioStorage->sounds) Audio::Preload(clip);
    // The click clip is read at each use of a control, and PlayFXOneShot ignores it while it is
    // null.
    EventSystem::ControlUsed().Add(this, [this] { PlayFXOneShot(clickSound); });
}

void SoundManager::PlayFXOneShot(const AudioClipPtr& clip, float pitch) {
    // Marking comes last, so that a play refused for the option or a null clip does not count as
    // heard.
    if (!UserOptions::EnableSound() || !clip || !TryMarkFxClipPlayed(clip)) return;
    fx->pitch = pitch;
    fx->PlayOneShot(clip);
}

double SoundManager::LastPlayedAt(SoundId id) const {
    const auto found = _fxLastPlayTimes.find(audioStorage->Get(id));
    return found == _fxLastPlayTimes.end() ? -1 : found->second;
}

bool SoundManager::TryMarkFxClipPlayed(const AudioClipPtr& clip) {
    const auto [entry, isFirst] = _fxLastPlayTimes.try_emplace(clip, Time::Now());
    // A first play has just stored the present time and would refuse itself without isFirst. A
    // refused play leaves the time alone: of requests at 0, 0.015 and 0.03 s, the first and the
    // third are heard.
    if (!isFirst && Time::Now() - entry->second <= FX_SAME_CLIP_INTERVAL) return false;
    entry->second = Time::Now();
    return true;
}

void SoundManager::PlayFXWithTaptic(SoundId id, float pitch) {
    PlayFXOneShot(id, pitch);
    Taptic::Light();
}

void SoundManager::PlayFX(const AudioClipPtr& clip, float pitch) {
    if (!UserOptions::EnableSound() || !clip) return;
    fx->pitch = pitch;
    fx->SetClip(clip);
    fx->Play();
}

void SoundManager::PlayFX(const Ref<AudioSource>& source, SoundId id) {
    if (!UserOptions::EnableSound() || !source) return;
    source->pitch = 1;
    source->PlayOneShot(audioStorage->Get(id));
}

void SoundManager::StopFX(const AudioClipPtr& clip) {
    if (UserOptions::EnableSound() && fx->IsPlaying() && fx->Clip() == clip) fx->Stop();
}

void SoundManager::PlayFXLoop(const AudioClipPtr& clip, float pitch) {
    if (!UserOptions::EnableSound() || !clip || _fxLoopList.contains(clip)) return;
    _fxLoopList[clip] = StartRoutine(LoopFX(clip, pitch));
}

Routine SoundManager::LoopFX(AudioClipPtr clip, float pitch) {
    while (true) {
        // Set again each round, because other effects change the pitch of the shared source in
        // between.
        fx->pitch = pitch;
        fx->PlayOneShot(clip);
        co_await WaitForSeconds(clip->length);
    }
}

void SoundManager::StopFXLoop(const AudioClipPtr& clip) {
    const auto loop = _fxLoopList.extract(clip);
    if (!loop) return;
    loop.mapped().Stop();
    fx->pitch = 1;
}

bool SoundManager::BGMIsPlaying() const { return bgm->IsPlaying(); }
AudioClipPtr SoundManager::BGMClip() const { return bgm->Clip(); }

void SoundManager::PlayBGM() {
    if (!IsMusicAllowed() || !UserOptions::EnableSound()) return;
    if (Singletons::gameManager() && Game().IsEventStage()) {
        const AudioClipPtr setAside = bgm->Clip();
        PlayBGM(EventBGMId::Hawaii);
        // Stored only now, because the call above passes through AdmitMusic, which overwrites
        // _prevMainBGM.
        _prevMainBGM = setAside;
        return;
    }
    // A kept clip is handed over once; without one, the source goes on with the clip it has.
    FadeIn(bgm, _prevMainBGM ? std::exchange(_prevMainBGM, nullptr) : bgm->Clip(), BGM_VOLUME, QUICK_FADE);
    DismissSecondBGM();
}

// Whether the clip may sound now. One that only the sound option holds back is kept for when that is switched on.
bool SoundManager::AdmitMusic(const AudioClipPtr& clip, bool forced) {
    if (!forced && !IsMusicAllowed()) return false;
    // With the sound on, a new clip outdates the kept one; with it off, the latest request wins.
    // Music that is not allowed returns earlier and leaves the kept clip as it was.
    _prevMainBGM = UserOptions::EnableSound() ? nullptr : clip;
    return UserOptions::EnableSound();
}

void SoundManager::PlayBGM(const AudioClipPtr& clip, bool forced) {
    if (!AdmitMusic(clip, forced)) return;
    // Without this, FadeIn would find the source playing and not call Play.
    bgm->Stop();
    FadeIn(bgm, clip, BGM_VOLUME, QUICK_FADE);
    DismissSecondBGM();
}

void SoundManager::BGMChange(const AudioClipPtr& clip, bool play, bool forced) {
    if (!AdmitMusic(clip, forced)) return;
    // The clip is swapped only when the fade-out ends, so Clip() names the old one until then.
    // Going from A to B and back to A within that half second finds A still set, and only the
    // running tween shows that a change is under way.
    if (bgm->Clip() != clip || Tweens::IsTweening(bgm)) {
        Audio::Preload(clip);
        Fade(bgm, 0, QUICK_FADE).OnComplete(this, [this, clip, play] {
            bgm->Stop();
            bgm->SetClip(clip);
            // Without play, the clip is left ready on a stopped source, where a later PlayBGM()
            // can start it.
            if (play) bgm->Play();
            Fade(bgm, BGM_VOLUME, QUICK_FADE);
        });
    }
    DismissSecondBGM();
}

// The result tells whether a clip exists, not whether it sounds, so that a caller does not fall
// back to ordinary music when the option held this one back.
bool SoundManager::PlayChristmasBGM(int stageID, bool isExpand) {
    const AudioClipPtr clip = audioStorage->GetChristmasBGM(stageID, isExpand);
    if (clip) PlayBGM(clip);
    return clip != nullptr;
}

bool SoundManager::ChristmasBGMChange(int stageID, bool isExpand, bool play) {
    const AudioClipPtr clip = audioStorage->GetChristmasBGM(stageID, isExpand);
    if (clip) BGMChange(clip, play);
    return clip != nullptr;
}

void SoundManager::StopBGM() { FadeAndStop(bgm, QUICK_FADE); }

void SoundManager::PlayAmbientBGM(const AudioClipPtr& clip) {
    if (clip && IsMusicAllowed() && UserOptions::EnableSound()) FadeIn(ambientBgm, clip, AMBIENT_BGM_VOLUME, SLOW_FADE);
}

void SoundManager::StopAmbientBGM() { FadeAndStop(ambientBgm, SLOW_FADE); }

void SoundManager::PlaySecondBGM(BGMId id) {
    if (!UserOptions::EnableSound()) return;
    // Both are faded to silence but not stopped, as StopSecondBGM brings back only sources that
    // still play.
    Fade(bgm, 0, SLOW_FADE);
    Fade(ambientBgm, 0, SLOW_FADE);
    FadeIn(secondBgm, audioStorage->Get(id), SECOND_BGM_VOLUME, SLOW_FADE);
}

void SoundManager::StopSecondBGM() {
    FadeAndStop(secondBgm, SLOW_FADE);
    // What is still playing with the sound off is on its way out, and must not be called back.
    if (!UserOptions::EnableSound()) return;
    if (bgm->IsPlaying()) Fade(bgm, BGM_VOLUME, SLOW_FADE);
    if (ambientBgm->IsPlaying()) Fade(ambientBgm, AMBIENT_BGM_VOLUME, SLOW_FADE);
}

// Leaves the volume of bgm alone, unlike StopSecondBGM: the callers may have just begun a fade on
// it, and a new one would replace it along with BGMChange's swap of the clip.
void SoundManager::DismissSecondBGM() {
    if (secondBgm->IsPlaying()) FadeAndStop(secondBgm, QUICK_FADE);
}
