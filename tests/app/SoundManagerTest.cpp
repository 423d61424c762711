/*
 * Drives the sound manager against a silent audio backend and reads back which voices it started.
 * Clips go into two banks, one for effects and one for music, and come from sound files or from
 * synthesized tones. Loading needs frames after Create, and where a DataSet exists it waits for
 * the tables and then raises the sound flag there. Volumes and mutes are kept in the preferences,
 * which the tests read directly to see what was stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/SoundManager.h"
#include "app/SoundNames.h"
#include "data/DataSet.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/Wav.h"
#include "engine/Preferences.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "support/Harness.h"

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound = SoundManager::Create();
    // Clips are loaded over frames, so nothing can be played before this. There is no DataSet in
    // this fixture and therefore nothing to wait for.
    world.Step(2);
    ASSERT_EQ(SoundManager::Instance(), sound);
  }
  engine::SilentAudioBackend& silent() { return *engine::Audio::silent(); }
  // Counts the voices started so far, including those that have stopped. PlayingCount() on the
  // backend gives the ones still sounding.
  int Voices() const { return static_cast<int>(engine::Audio::silent()->voices().size()); }

  test::Harness world;
  SoundManager* sound = nullptr;
};

TEST(SoundNamesTest, NamesAndMusicRange) {
  EXPECT_EQ(SoundNames::Name(E_Sound::Effect_Tap), "Effect_Tap");
  EXPECT_EQ(SoundNames::Name(E_Sound::BGM_Webtoon_1), "BGM_Webtoon_1");
  // A value without a name is written as its number, so a log line about it still says which one
  // it was.
  EXPECT_EQ(SoundNames::Name(static_cast<E_Sound>(11)), "11");
  EXPECT_TRUE(SoundNames::IsMusic(E_Sound::BGM_Main_1));
  EXPECT_FALSE(SoundNames::IsMusic(E_Sound::Skill_Damage_1));
}

TEST_F(SoundManagerTest, EveryValueHasAClipWithNothingStored) {
  for (E_Sound value : SoundNames::All()) {
    // A clip has to be in the bank that matches its kind, since effects and music are kept apart.
    auto& bank = SoundNames::IsMusic(value) ? sound->dicBgm : sound->dicSfx;
    EXPECT_TRUE(bank.count(SoundNames::Name(value))) << SoundNames::Name(value);
  }
  EXPECT_FLOAT_EQ(sound->sfxVolume(), 1);
  EXPECT_FLOAT_EQ(sound->bgmVolume(), 1);
  EXPECT_FALSE(sound->isSfxMuted);
  EXPECT_FALSE(sound->isBgmMuted);
}

TEST_F(SoundManagerTest, EffectsOverlapAsOneShots) {
  sound->PlaySfx(E_Sound::Effect_Tap);
  // Effects can be asked for by enum value, by number or by clip name, and each request gets a
  // voice of its own.
  sound->PlaySfx(15);
  sound->PlaySfx("Effect_Gacha");
  ASSERT_EQ(Voices(), 3);
  EXPECT_EQ(silent().voices()[2].clip->name, "Effect_Gacha");
  EXPECT_EQ(silent().PlayingCount(), 3);
}

TEST_F(SoundManagerTest, MissingClipsLogAndPlayNothing) {
  sound->PlaySfx("NoSuchClip");
  // NONE takes the same path as any name without a clip: it is looked up, logged and dropped.
  sound->PlaySfx(E_Sound::NONE);
  EXPECT_TRUE(world.LogContains("NoSuchClip -> 이 사운드파일 없음"));
  EXPECT_TRUE(world.LogContains("NONE -> 이 사운드파일 없음"));
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundManagerTest, MutedEffectsIgnoreRequestsSilently) {
  sound->SetSfxMuted(true);
  sound->PlaySfx("NoSuchClip");
  sound->PlaySfx(E_Sound::Effect_Tap);
  // The mute is tested before the clip is looked up, so even a wrong name leaves no trace in the
  // log.
  EXPECT_FALSE(world.LogContains("NoSuchClip"));
  EXPECT_EQ(Voices(), 0);
  EXPECT_EQ(engine::Preferences::GetInt("isSfxMuted"), 1);
}

TEST_F(SoundManagerTest, MusicKeepsPlayingAndRestartsOnlyAfterStop) {
  sound->PlayBgm(E_Sound::BGM_Main_1);
  sound->PlayBgm(E_Sound::BGM_Main_1);
  // Asking for the music that is already playing changes nothing. A restart would have shown up as
  // a second voice.
  EXPECT_EQ(Voices(), 1);
  EXPECT_TRUE(silent().voices()[0].loop);
  sound->StopBgm();
  EXPECT_FALSE(sound->isBgmPlaying());
  sound->PlayBgm(E_Sound::BGM_Main_1);
  // The stopped voice stays in the backend's list, so the restart brings the count to 2.
  EXPECT_EQ(Voices(), 2);
  EXPECT_TRUE(sound->isBgmPlaying());
}

TEST_F(SoundManagerTest, AnEffectValueIsNotMusic) {
  sound->PlayBgm(E_Sound::BGM_Boss_1);
  sound->PlayBgm(E_Sound::Effect_Tap);
  EXPECT_TRUE(world.LogContains("bgm아닌듯"));
  // The effect value is refused before the music source is touched, so the boss music keeps its
  // clip and goes on playing.
  EXPECT_EQ(sound->bgmClip()->name, "BGM_Boss_1");
  EXPECT_TRUE(sound->isBgmPlaying());
}

TEST_F(SoundManagerTest, MutedMusicLeavesTheSourceAlone) {
  sound->SetBgmMuted(true);
  sound->PlayBgm(E_Sound::BGM_Raid_1);
  // A request made while muted does not even set the clip, so the music has to be asked for again
  // after the mute is lifted.
  EXPECT_EQ(sound->bgmClip(), nullptr);
  sound->SetBgmMuted(false);
  sound->PlayBgm(E_Sound::BGM_Main_1);
  EXPECT_EQ(sound->bgmClip()->name, "BGM_Main_1");
}

TEST_F(SoundManagerTest, VolumesAreClampedStoredAndReadBack) {
  struct Case {
    float given;
    float kept;
  };
  // Values are held between 0 and 1: -1 is kept as 0 and 3 as 1, and the clamped value is the one
  // stored.
  for (Case c : {Case{0.4f, 0.4f}, Case{-1, 0}, Case{3, 1}}) {
    sound->SetSfxVolume(c.given);
    sound->SetBgmVolume(c.given);
    EXPECT_FLOAT_EQ(sound->sfxVolume(), c.kept);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("bgmVolume"), c.kept);
  }
  sound->SetSfxVolume(0.25f);
  // Every ordered comparison with NaN is false, so a plain clamp could let it through. It is
  // ignored here and the earlier 0.25 stays.
  sound->SetSfxVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(sound->sfxVolume(), 0.25f);
  engine::Preferences::Reload();  // what the file holds
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("sfxVolume"), 0.25f);
  engine::Preferences::SetInt("isBgmMuted", 1);
  // Refresh takes the mute from the preferences and applies it to the music source, sources[1], as
  // well as to the flag.
  sound->Refresh();
  EXPECT_FLOAT_EQ(sound->sfxVolume(), 0.25f);
  EXPECT_TRUE(sound->isBgmMuted);
  EXPECT_TRUE(sound->sources[1]->mute());
}

TEST(SoundManagerLoadTest, AShippedFileWinsOverTheToneAndTheBarrierHearsOfIt) {
  test::Harness world;
  DataSet* barrier = nullptr;
  world.BuildScene("Intro_v1", [&](engine::Scene&) {
    barrier = engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
  });
  // The tables count as loaded from the start, so that the sound loader does not wait for them in
  // this test.
  barrier->isInstanceLoaded[DataSet::kTables] = true;
  std::filesystem::path assets = world.dataDir() / "assets";
  std::filesystem::create_directories(assets / "sounds" / "sfx");
  engine::AudioClip tone = engine::AudioSynth::Effect("Effect_Tap");
  engine::Files::WriteTextAtomic(assets / "sounds" / "sfx" / "Effect_Tap.wav",
                                 engine::Wav::Encode(tone));
  // A second clip of the same name: the first to arrive (the WAV) is played.
  engine::Files::WriteTextAtomic(assets / "sounds" / "sfx" / "Effect_Tap.ogg", "OggS");
  // The folder has to be set before Create, because the manager looks for sound files there.
  engine::Files::SetResourcesPath(assets);
  SoundManager* sound = SoundManager::Create();
  // Create alone does not finish the loading; the flag rises only after frames have passed.
  EXPECT_FALSE(barrier->isInstanceLoaded[DataSet::kSounds]);
  world.Step(3);
  EXPECT_TRUE(barrier->isInstanceLoaded[DataSet::kSounds]);
  // Indexing a map with a missing key would add an empty entry and the next line would read
  // through it, so the test stops here if the clip is absent.
  ASSERT_TRUE(sound->dicSfx.count("Effect_Tap"));
  EXPECT_EQ(sound->dicSfx["Effect_Tap"]->file.extension(), ".wav");
  // No file was shipped for Effect_Gacha, so it falls back to a synthesized tone. One shipped file
  // does not switch the fallback off for the others.
  EXPECT_TRUE(sound->dicSfx["Effect_Gacha"]->synthesized());
}

TEST(SoundManagerLoadTest, ClipsWaitForTheTablesWhileTheyLoad) {
  test::Harness world;
  DataSet* barrier = nullptr;
  world.BuildScene("Intro_v1", [&](engine::Scene&) {
    barrier = engine::GameObject::Create("DataSet")->AddComponent<DataSet>();
  });
  SoundManager* sound = SoundManager::Create();
  world.Step(3);
  // A DataSet exists this time but its tables flag is down, so the clips wait however many frames
  // pass.
  EXPECT_FALSE(sound->isSfxLoaded);
  barrier->isInstanceLoaded[DataSet::kTables] = true;
  world.Step(2);
  EXPECT_TRUE(sound->isSfxLoaded && sound->isBgmLoaded);
  EXPECT_TRUE(barrier->isInstanceLoaded[DataSet::kSounds]);
}

}  // namespace
