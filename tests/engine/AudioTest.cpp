/*
 * Exercises sound from clip creation to playback. Clips are declared under a label, fetched from a
 * bank that prefers files to synthesis, then played through a source on whichever backend is
 * installed. Most checks read the silent backend's record of voices, which needs no sound card;
 * one test opens the real mixer on a dummy driver. The fixture points the engine's global
 * resources path at the harness's data folder and restores it afterwards, so files must be written
 * before the label that should find them is first loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/Wav.h"
#include "support/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioClips;
using engine::AudioSource;
using ClipPtr = std::shared_ptr<const AudioClip>;

// FNV-1a style hash that mixes in a whole 16-bit sample per round instead of a byte. The order of
// samples matters, and an empty list gives the starting value.
uint32_t Checksum(const std::vector<int16_t>& samples) {
  uint32_t hash = 2166136261u;
  for (int16_t s : samples) {
    // The cast to unsigned stops sign extension: -1 mixes in 0xFFFF, not 0xFFFFFFFF. Dropping it
    // would change the pinned checksums.
    hash ^= static_cast<uint16_t>(s);
    hash *= 16777619u;
  }
  return hash;
}

// Largest distance from zero, or 0 for a clip without samples. Widening to int first lets -32768
// give 32768, which an int16_t cannot hold.
int Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are flushed before a
  // test goes on to load the file. Binary mode keeps the WAV data unaltered.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  // Kept as a bare pointer, so the name must outlive this object; the tests pass string literals.
  const char* name_;
  std::string old_;
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedResources_ = engine::Files::ResourcesPath();
    // An empty resources folder: every clip is synthesized unless a test adds files.
    engine::Files::SetResourcesPath(harness.dataDir() / "assets");
  }
  void TearDown() override { engine::Files::SetResourcesPath(savedResources_); }

  // Dereferences the holder's pointer, so call it only while the silent backend is the one
  // installed.
  engine::SilentAudioBackend& silent() { return *engine::Audio::silent(); }

  test::Harness harness;
  std::filesystem::path savedResources_;
};

TEST_F(AudioTest, SynthesizedClipsAreAudibleAndTheSameEveryRun) {
  AudioClips::Declare("sfx", {"Effect_Tap", "Effect_Gacha"});
  AudioClips::Declare("bgm", {"BGM_Main_1"});
  ClipPtr tap = AudioClips::Get("sfx", "Effect_Tap");
  ClipPtr gacha = AudioClips::Get("sfx", "Effect_Gacha");
  ClipPtr music = AudioClips::Get("bgm", "BGM_Main_1");
  ASSERT_TRUE(tap && gacha && music);

  // Effects must last 0.1 to 0.3 s and be loud enough to hear; the peak is measured on the 16-bit
  // scale.
  for (const ClipPtr& effect : {tap, gacha}) {
    EXPECT_TRUE(effect->synthesized());
    EXPECT_GE(effect->length, 0.1f);
    EXPECT_LE(effect->length, 0.3f);
    EXPECT_GT(Peak(*effect), 5000) << effect->name;
    // Soft edges: no click at either end.
    EXPECT_LT(std::abs(effect->samples.front()), 200);
    EXPECT_LT(std::abs(effect->samples.back()), 200);
  }
  EXPECT_NE(tap->samples, gacha->samples);
  EXPECT_NEAR(music->length, 4.0f, 0.01f);
  EXPECT_GT(Peak(*music), 3000);
  // The loop joins without a jump.
  EXPECT_LT(std::abs(music->samples.back() - music->samples.front()), 200);

  // Another run: engine reset, a different random seed, the bank made again.
  std::vector<int16_t> tapBefore = tap->samples;
  // Copies of the samples are compared later, so the check does not depend on what the bank does
  // with its clips during the reset.
  std::vector<int16_t> musicBefore = music->samples;
  engine::Loop::Reset();
  engine::Random::Seed(999);
  EXPECT_EQ(AudioClips::Get("sfx", "Effect_Tap"), nullptr);  // the reset forgot the bank
  AudioClips::Declare("sfx", {"Effect_Tap"});
  AudioClips::Declare("bgm", {"BGM_Main_1"});
  EXPECT_EQ(AudioClips::Get("sfx", "Effect_Tap")->samples, tapBefore);
  EXPECT_EQ(AudioClips::Get("bgm", "BGM_Main_1")->samples, musicBefore);
  // Pinned, so a change to the synthesis is a deliberate one.
  EXPECT_EQ(engine::AudioSynth::StableHash("Effect_Tap"), 0x1733407eu);
  EXPECT_EQ(Checksum(tapBefore), 0xc0d31a65u);
  EXPECT_EQ(Checksum(musicBefore), 0x26cef943u);
}

TEST_F(AudioTest, LabelsGatherTheirFilesAndSynthesizeTheRest) {
  const auto sounds = harness.dataDir() / "assets" / "sounds";
  AudioClip half = engine::AudioSynth::Effect("x");
  // Effect("x") merely supplies a valid clip to modify; its samples are replaced by half a second
  // of a constant value, a length no synthesized effect here reaches.
  half.samples.assign(engine::AudioSynth::kFrequency / 2, 100);  // 0.5 s
  WriteFile(sounds / "sfx" / "Effect_Tap.wav", engine::Wav::Encode(half));
  WriteFile(sounds / "sfx" / "Effect_Tap.ogg", "not decoded here");
  WriteFile(sounds / "sfx" / "Effect_Extra.ogg", "not decoded here");
  WriteFile(sounds / "sfx" / "readme.txt", "ignored");
  WriteFile(sounds / "bgm" / "BGM_Boss_1.wav", engine::Wav::Encode(half));
  // Effect_Tap has files and Effect_BossClear has none, so one declaration covers both the found
  // and the synthesized case.
  AudioClips::Declare("sfx", {"Effect_BossClear", "Effect_Tap"});
  AudioClips::Declare("bgm", {"BGM_Main_1"});

  struct Expect {
    std::string name;
    bool synthesized;
    float length;
  };
  auto check = [](const std::vector<ClipPtr>& clips, const std::vector<Expect>& expected) {
    // A failed ASSERT returns from this lambda alone, which still keeps the loop from indexing
    // past the shorter list; the test itself goes on.
    ASSERT_EQ(clips.size(), expected.size());
    for (size_t i = 0; i < clips.size(); ++i) {
      EXPECT_EQ(clips[i]->name, expected[i].name) << i;
      EXPECT_EQ(clips[i]->synthesized(), expected[i].synthesized) << i;
      // A negative expected length means the length is not checked. The Ogg entries expect 0,
      // since their contents are not decoded at load.
      if (expected[i].length >= 0) {
        EXPECT_NEAR(clips[i]->length, expected[i].length, 1e-3) << i;
      }
    }
  };
  // Files first in name order (WAV before Ogg), then the declared names no file gave.
  check(AudioClips::Load("sfx"), {{"Effect_Extra", false, 0},
                                  {"Effect_Tap", false, 0.5f},
                                  {"Effect_Tap", false, 0},
                                  {"Effect_BossClear", true, -1}});
  // BGM_Boss_1 was not declared, yet its file is enough to put it under the label.
  check(AudioClips::Load("bgm"), {{"BGM_Boss_1", false, 0.5f}, {"BGM_Main_1", true, 4}});
  EXPECT_EQ(AudioClips::Get("sfx", "Effect_Tap")->file.extension(), ".wav");
  // Labels are separate: a name declared under bgm is not found under sfx.
  EXPECT_EQ(AudioClips::Get("sfx", "BGM_Main_1"), nullptr);
  EXPECT_TRUE(AudioClips::Load("voice").empty());
  // Compares pointers, not contents, so both calls must hand back the same clip object.
  EXPECT_EQ(AudioClips::Load("sfx")[0], AudioClips::Load("sfx")[0]);  // loaded once

  harness.ClearLog();
  // A label that climbs out of its folder gives an empty list and a log line instead of reading
  // files there.
  EXPECT_TRUE(AudioClips::Load("../sfx").empty());
  EXPECT_TRUE(harness.LogContains("refusing the sound label"));
}

TEST_F(AudioTest, EffectSourceOverlapsOneShotsAndKeepsItsClip) {
  AudioClips::Declare("sfx", {"Effect_Tap", "Effect_Gacha"});
  auto* source = engine::GameObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetVolume(0.5f);
  source->PlayOneShot(AudioClips::Get("sfx", "Effect_Tap"));
  source->PlayOneShot(AudioClips::Get("sfx", "Effect_Gacha"), 0.8f);
  // A null clip is ignored, so the voice count below stays at two.
  source->PlayOneShot(nullptr);

  ASSERT_EQ(silent().voices().size(), 2u);
  EXPECT_EQ(silent().PlayingCount(), 2);
  EXPECT_EQ(source->oneShotCount(), 2);
  EXPECT_EQ(silent().voices()[0].clip->name, "Effect_Tap");
  EXPECT_FLOAT_EQ(silent().voices()[0].volume, 0.5f);
  // The one-shot's own scale multiplies the source volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(silent().voices()[1].volume, 0.4f);
  EXPECT_FALSE(silent().voices()[1].loop);
  // One-shots leave the source's own clip and playing state untouched; they are counted apart.
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_FALSE(source->isPlaying());

  // Volume and mute reach the sounds already playing.
  source->SetMute(true);
  EXPECT_FLOAT_EQ(silent().voices()[0].volume, 0);
  // Muting sets the volume to zero but does not end the voices.
  EXPECT_EQ(silent().PlayingCount(), 2);
  source->SetMute(false);
  source->SetVolume(1);
  // The per-shot scale of 0.8 was remembered, so raising the source volume to 1 gives 0.8.
  EXPECT_FLOAT_EQ(silent().voices()[1].volume, 0.8f);

  // Effects are at most 0.3 s; real time passes even with the game paused.
  engine::Time::SetTimeScale(0);
  // Twenty frames at 60 per second are about 0.33 s, just past the longest effect.
  harness.Step(20);
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_EQ(silent().PlayingCount(), 0);
}

TEST_F(AudioTest, MusicSourcePlaysStopsAndLoops) {
  AudioClips::Declare("bgm", {"BGM_Main_1", "BGM_Boss_1"});
  auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
  EXPECT_FALSE(music->isPlaying());
  music->Play();  // no clip: nothing
  EXPECT_TRUE(silent().voices().empty());

  music->loop = true;
  music->SetClip(AudioClips::Get("bgm", "BGM_Main_1"));
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  harness.Step(600);  // 10 s, past the 4 s clip
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(silent().voices().back().loop);

  // Playing again restarts: the old voice ends, a new one begins.
  music->Play();
  // The silent backend keeps ended voices in its list, so a restart shows as a second entry. Voice
  // ids start at 1, which makes 1 the voice from the first Play.
  ASSERT_EQ(silent().voices().size(), 2u);
  EXPECT_FALSE(silent().IsPlaying(1));
  EXPECT_TRUE(music->isPlaying());

  music->SetMute(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(silent().voices().back().volume, 0);
  music->SetMute(false);
  music->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(silent().voices().back().volume, 0.25f);
  EXPECT_FLOAT_EQ(music->volume(), 0.25f);

  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(silent().PlayingCount(), 0);

  // A clip that does not loop ends by itself; changing the clip stops the old one.
  music->loop = false;
  music->Play();
  // 250 frames are about 4.17 s, just past the 4 s clip.
  harness.Step(250);
  EXPECT_FALSE(music->isPlaying());
  music->Play();
  music->SetClip(AudioClips::Get("bgm", "BGM_Boss_1"));
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(silent().PlayingCount(), 0);

  // Deactivating the object silences it; a disabled source refuses to play.
  music->Play();
  // The voice must end at once, with no frame stepped in between.
  music->gameObject()->SetActive(false);
  EXPECT_EQ(silent().PlayingCount(), 0);
  harness.ClearLog();
  music->Play();
  EXPECT_EQ(silent().PlayingCount(), 0);
  EXPECT_TRUE(harness.LogContains("disabled source"));
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToSilenceWithOneLine) {
  // Must be set before UseDevice tries to open a device. The scope puts the variable back when the
  // test ends.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  harness.ClearLog();
  EXPECT_FALSE(engine::Audio::UseDevice());
  EXPECT_EQ(harness.log().size(), 1u);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Info), 1);
  EXPECT_TRUE(harness.LogContains("no sound device"));
  // After the failed switch the silent backend is still in place, and sources go on working
  // against it.
  ASSERT_NE(engine::Audio::silent(), nullptr);

  AudioClips::Declare("sfx", {"Effect_Tap"});
  auto* source = engine::GameObject::Create("Sound")->AddComponent<AudioSource>();
  source->PlayOneShot(AudioClips::Get("sfx", "Effect_Tap"));
  EXPECT_EQ(silent().PlayingCount(), 1);
}

TEST_F(AudioTest, MixerPlaysSynthesizedAndFileClips) {
  // SDL's dummy driver stands in for a sound card.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  std::unique_ptr<engine::MixerAudioBackend> mixer = engine::MixerAudioBackend::Open(&error);
  // Skips instead of failing where SDL was built without the dummy driver or cannot open it.
  if (!mixer) GTEST_SKIP() << "no dummy audio driver: " << error;

  AudioClips::Declare("bgm", {"BGM_Main_1"});
  ClipPtr music = AudioClips::Get("bgm", "BGM_Main_1");
  int voice = mixer->Play(music, 0.5f, true);
  // Real voices have ids above 0; 0 is what Play returns when nothing was started.
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->SetVolume(voice, 0);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsPlaying(voice));

  const auto dir = harness.dataDir() / "assets" / "sounds" / "sfx";
  // Neither name is declared under sfx in this test; Get finds both through their files.
  WriteFile(dir / "Effect_Tap.wav", engine::Wav::Encode(engine::AudioSynth::Music("x")));
  WriteFile(dir / "Effect_Broken.wav", "RIFF and nothing else");
  ClipPtr file = AudioClips::Get("sfx", "Effect_Tap");
  ClipPtr broken = AudioClips::Get("sfx", "Effect_Broken");
  // The broken file still gives a clip object, because the mixer is what discovers that it cannot
  // be decoded.
  ASSERT_TRUE(file && broken);
  int fileVoice = mixer->Play(file, 1, false);
  EXPECT_TRUE(mixer->IsPlaying(fileVoice));

  // A clip that cannot be decoded plays nothing and is reported once.
  harness.ClearLog();
  EXPECT_EQ(mixer->Play(broken, 1, false), 0);
  // The second attempt also returns 0 but must not add a second warning.
  EXPECT_EQ(mixer->Play(broken, 1, false), 0);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 1);

  // Through the engine's backend holder, sources reach the device.
  engine::Audio::SetBackend(std::move(mixer));
  // The mixer has been moved into the holder, so from here on it is reached through the source and
  // not through the local pointer.
  auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(music);
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Done while the dummy driver variable is still set, since the ScopedEnv is destroyed after this
  // line.
  engine::Audio::SetBackend(nullptr);
}

}  // namespace
