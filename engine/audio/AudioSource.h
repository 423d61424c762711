#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// A player of clips on a scene object. Its own clip plays with Play and Stop
// (music, optionally looping); PlayOneShot adds overlapping sounds without
// touching that clip (effects). Volume and mute apply to everything the
// source is playing; a muted source keeps playing at volume 0.
class AudioSource : public Cloneable<AudioSource> {
 public:
  using ClipPtr = std::shared_ptr<const AudioClip>;

  AudioSource() = default;
  // A copy has the settings and the clip, not the playing sounds.
  AudioSource(const AudioSource& other);

  bool loop = false;

  const ClipPtr& clip() const { return clip_; }
  // Changing the clip stops the one that was playing.
  void SetClip(ClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays the clip from its start (restarting it if it was playing).
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);
  // How many one-shots are still sounding.
  int oneShotCount() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    int voice = 0;
    float volumeScale = 1;
  };

  float Output(float scale) const;
  void ApplyVolume();
  void PruneOneShots();

  ClipPtr clip_;
  float volume_ = 1;
  bool mute_ = false;
  int voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
