/*
 * Covers the game's sound manager, a seasonal decoration switch, and a static audio manager with
 * its clip cache. The fixtures build their clips and objects in code; a test then makes a request,
 * lets simulated time pass and inspects the audio sources or objects that result. Many checks fall
 * at a chosen moment of a fade or of a one-second clip, so a wait and the value expected after it
 * have to be changed together.
 */
#include "content/sound/sounds.h"
#include "engine/core/date_time.h"
#include "engine/io/preferences.h"
#include "statics/store/data_base.h"
#include "support/engine/engine_test.h"
#include "ui/kit/audio/general/audio_manager.h"
#include "ui/kit/audio/season_check.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/audio/user_options.h"

namespace {

class GameSound : public EngineTest {
protected:
    GameSound() {
        RegisterSounds();
        // The template must be registered before the next line looks it up by name.
        Resources::AddTemplate("Sound", [](Ref<Transform> parent) { return AddSoundManager(parent)->gameObject; });
        sound = Template("Sound").Instantiate<SoundManager>();
    }

    // The volume of the clip on the source, or -1 when it is not playing there.
    float Level(const Ref<AudioSource>& source, auto id) const {
        // The -1 tells a stopped source from one that plays at volume 0, a difference the
        // second-music test needs when the first track is silenced but kept running.
        return source->IsPlaying() && source->Clip() == sound->audioStorage->Get(id) ? source->volume : -1;
    }

    Ref<SoundManager> sound;
};

TEST_F(GameSound, ABurstOfOneEffectIsHeardOnceAndNoneWithTheSoundOff) {
    // Six requests over three frames are expected to leave 2 one-shots, so the limit is neither
    // one per call nor one per frame.
    for (int frame = 0; frame < 3; ++frame, Step()) {
        sound->PlayFXOneShot(SoundId::Upgrade);
        sound->PlayFXOneShot(SoundId::Upgrade);
    }
    EXPECT_EQ(sound->fx->OneShotCount(), 2);

    UserOptions::SetEnableSound(false);
    sound->PlayFXOneShot(SoundId::Trash);
    EXPECT_EQ(sound->fx->OneShotCount(), 2);
}

TEST_F(GameSound, AnEffectLoopsOnceUntilItIsStopped) {
    sound->PlayFXLoop(SoundId::Upgrade);
    // Asking again for a loop that is already running must not add a second voice: the count is
    // still 1 after 2.5 seconds.
    sound->PlayFXLoop(SoundId::Upgrade);
    RunFor(2.5f);
    EXPECT_EQ(sound->fx->OneShotCount(), 1);

    sound->StopFXLoop(SoundId::Upgrade);
    RunFor(2);
    EXPECT_EQ(sound->fx->OneShotCount(), 0);
}

TEST_F(GameSound, MusicFadesOverAndMakesWayForTheSecondMusic) {
    sound->PlayBGM(MainBGMId::France);
    sound->PlayAmbientBGM();
    RunFor(1.1f);
    sound->BGMChange(ExpandBGMId::France_Expand);
    // A quarter second into the change the old clip is still on the source, on its way down to
    // silence. The new one takes over the same source afterwards and settles at 0.4.
    RunFor(0.25f);
    EXPECT_NEAR(Level(sound->bgm, BGMId::France), 0.1f, 0.02f);
    RunFor(1);
    EXPECT_EQ(Level(sound->bgm, BGMId::France_Expand), 0.4f);

    sound->PlaySecondBGM(BGMId::WorldMap);
    RunFor(1.1f);
    // Zero and not -1: the first music goes on playing unheard, which lets StopSecondBGM bring it
    // back without a new PlayBGM.
    EXPECT_EQ(Level(sound->bgm, BGMId::France_Expand), 0);
    EXPECT_EQ(Level(sound->secondBgm, BGMId::WorldMap), 0.4f);

    sound->StopSecondBGM();
    RunFor(1.1f);
    EXPECT_EQ(Level(sound->bgm, BGMId::France_Expand), 0.4f);
    EXPECT_EQ(Level(sound->ambientBgm, AmbientBGMId::Ambient), 0.2f);
    EXPECT_FALSE(sound->secondBgm->IsPlaying());

    // With false as the second argument the call ends the music, although it names a track.
    sound->BGMChange(MainBGMId::France, false);
    RunFor(1.1f);
    EXPECT_FALSE(sound->BGMIsPlaying());
}

TEST_F(GameSound, SwitchingTheSoundOnPlaysWhatWasAskedForWhileItWasOff) {
    UserOptions::SetEnableSound(false);
    sound->PlayBGM(MainBGMId::UK);
    RunFor(1);
    EXPECT_FALSE(sound->BGMIsPlaying());

    // The count is set directly, without PlayAmbientBGM, so the ambient track can start only from
    // what the manager finds when the sound is switched on.
    sound->ambientCount = 1;
    UserOptions::SetEnableSound(true);
    RunFor(1.1f);
    EXPECT_EQ(Level(sound->bgm, BGMId::UK), 0.4f);
    EXPECT_TRUE(sound->ambientBgm->IsPlaying());

    UserOptions::SetEnableSound(false);
    // Stopping the second music normally restores the first and the ambient track; with the sound
    // off it must leave both silent.
    sound->StopSecondBGM();
    RunFor(1.1f);
    EXPECT_FALSE(sound->BGMIsPlaying());
    EXPECT_FALSE(sound->ambientBgm->IsPlaying());
}

TEST_F(EngineTest, DecorationsShowOnlyWithinTheirSeason) {
    // The cases fit a window around 25 December: 25 - 7 = 18 and 25 + 3 = 28, with midnight at
    // either end outside it. One minute past midnight on the 18th is already inside.
    Statics::DataBase::AddRemoteConfig("AB_SEASON", "1");
    Statics::DataBase::AddRemoteConfig("AB_SE_S_D", "7");
    Statics::DataBase::AddRemoteConfig("AB_SE_E_D", "3");
    const auto check = Spawn<SeasonCheck>();
    const auto fir = GameObject::Create("Fir"), palm = GameObject::Create("Palm"),
               pumpkin = GameObject::Create("Pumpkin");
    // The null entry checks that an empty slot in the list is passed over.
    check->christmasEnableObj = {fir, nullptr};
    check->christmasDisableObj = {palm};
    check->halloweenEnableObj = {pumpkin};
    const std::tuple<DateTime, bool, bool> cases[] = {
        {{2026, 10, 30}, false, true},     {{2026, 12, 18}, false, false}, {{2026, 12, 18, 0, 1}, true, false},
        {{2026, 12, 27, 23}, true, false}, {{2026, 12, 28}, false, false},
    };
    for (const auto& [date, christmas, halloween] : cases) {
        // The shift is measured from the current simulated time, so each case lands on its own
        // date whatever the earlier cases added.
        clock->ShiftCalendar((date - DateTime::UtcNow()).TotalSeconds());
        // Enabling is what makes the check look at the date again, so it is switched off and on
        // for each case.
        check->SetEnabled(false);
        check->SetEnabled(true);
        EXPECT_EQ(std::tuple(fir->ActiveSelf(), palm->ActiveSelf(), pumpkin->ActiveSelf()),
                  std::tuple(christmas, !christmas, halloween))
            << date.Month() << "/" << date.Day();
    }
}

class GeneralAudio : public EngineTest {
protected:
    GeneralAudio() {
        for (int i = 0; i < 20; ++i) {
            Resources::Add<AudioClip>(std::to_string(i), [] { return std::make_shared<AudioClip>(1, 8000); });
        }
    }
};

// With a pool of two, the third effect gets no source. Stopping "door" frees one, and the last
// request receives that very source. The missing path is tried while a source is free, so its
// refusal is due to the path and must not use the source up.
TEST_F(GeneralAudio, EffectsShareAPoolAndStopByKey) {
    Preferences::SetBool("IsMuteSFX", true);
    const AudioClipPtr clip = std::make_shared<AudioClip>(1, 8000);
    AudioManager::Init(2);
    const AudioPlayInfo door = AudioManager::PlaySFX("door", clip, 1, 1, true);
    const AudioPlayInfo step = AudioManager::PlaySFX(clip, 0.5f);

    EXPECT_FALSE(AudioManager::PlaySFX(clip).Source());
    EXPECT_TRUE(step.Source()->mute);
    EXPECT_EQ(step.Source()->maxDistance, 500);
    AudioManager::StopAudio_TargetKey("door");
    EXPECT_FALSE(door.IsPlaying());
    EXPECT_EQ(step.Volume(), 0.5f);
    EXPECT_FALSE(AudioManager::PlaySFX("missing").Source());
    EXPECT_EQ(AudioManager::PlaySFX(clip).Source(), door.Source());
}

TEST_F(GeneralAudio, APlaylistSkipsBadPathsAndComesRound) {
    EXPECT_FALSE(AudioManager::PlayBGMList({"missing"}).IsPlaying());

    const Ref<AudioSource> music = AudioManager::PlayBGMList({"0", "", "missing", "1"}).Source();
    // Half a second in, each look falls in the middle of a one-second clip: 0 at 0.5, 1 at 1.5 and
    // 0 again at 2.5 seconds.
    RunFor(0.5f);
    for (const char* path : {"0", "1", "0"}) {
        EXPECT_EQ(music->Clip(), Resources::Load<AudioClip>(path));
        RunFor(1);
    }
    AudioManager::PlayBGM("5", 1, 1, false);
    RunFor(1.5f);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(GeneralAudio, AFullCacheKeepsWhatPlaysAndWhatIsUsedMost) {
    CacheAudio cache(16, 8);
    for (int i = 0; i < 15; ++i) cache.Cache(std::to_string(i), false);
    const auto source = Spawn<AudioSource>();
    // Clip i is chained i times, so its number is also its use count; clips 0 and 1 have none so
    // far.
    for (int i = 2; i < 15; ++i) {
        for (int use = 0; use < i; ++use) cache.GetClipInfo(std::to_string(i))->Chain(source);
    }
    source->SetClip(cache.GetClipInfo("0")->Clip());
    source->Play();
    cache.GetClipInfo("0")->Chain(source);

    // The sixteenth clip fills the cache and cuts it to 8: the playing "0", the new "15" and the
    // six most used, "9" to "14". By its single use "0" would have gone; "8" is the first to miss
    // out.
    cache.Cache("15", false);

    EXPECT_EQ(cache.Count(), 8);
    for (const char* path : {"0", "9", "15"}) EXPECT_TRUE(cache.Holds(path)) << path;
    EXPECT_FALSE(cache.Holds("8"));
}

}  // namespace
