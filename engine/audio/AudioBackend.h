#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes. A backend plays clips as voices: each Play starts a new
// voice that mixes with the others and is steered by its id until it ends.
class AudioBackend {
 public:
  using ClipPtr = std::shared_ptr<const AudioClip>;

  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;
  // Starts the clip at volume 0..1; returns the voice id, or 0 when nothing
  // could be played.
  virtual int Play(const ClipPtr& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
