#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer on the default device. Every voice is a mixer
// channel; a clip becomes a mixer chunk the first time it plays and is kept
// (with the clip) until the backend closes. Synthesized clips reach the
// mixer as WAV images built in memory, so it converts them to the device
// format itself.
class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the device; null, with the reason in *error, when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  std::string name() const override { return "mixer"; }
  int Play(const ClipPtr& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  struct Loaded {
    ClipPtr clip;  // keeps the key alive
    Mix_Chunk* chunk = nullptr;
  };

  MixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const ClipPtr& clip);
  // The mixer channel still playing this voice, or -1.
  int ChannelOf(int voice) const;

  std::map<const AudioClip*, Loaded> chunks_;
  std::vector<int> channelVoice_ = std::vector<int>(kChannels, 0);
  std::map<int, int> voiceChannel_;
  int nextVoice_ = 1;
};

}  // namespace engine
