#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that makes no sound but keeps a record of every voice, for tests
// and for machines without a sound device. A voice counts as playing until
// it is stopped or, unless it loops, until its clip's length has passed in
// unscaled time (a clip of unknown length plays until stopped).
class SilentAudioBackend : public AudioBackend {
 public:
  struct Voice {
    int id = 0;
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    double startTime = 0;
    bool stopped = false;
  };

  std::string name() const override { return "silent"; }
  int Play(const ClipPtr& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // Every voice started so far, oldest first.
  const std::vector<Voice>& voices() const { return voices_; }
  const Voice* Find(int voice) const;
  int PlayingCount() const;

 private:
  std::vector<Voice> voices_;
};

}  // namespace engine
