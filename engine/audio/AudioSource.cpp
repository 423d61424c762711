/*
 * Tracks the voices that one source has started on the shared audio backend: a single main voice,
 * where 0 means none, and a list of one-shots. Volume and mute changes are pushed to those voices
 * by id, and disabling or destroying the source stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace engine {

// The voice ids are left out, so the copy cannot stop or steer the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      loop(other.loop),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_) {}

void AudioSource::SetClip(ClipPtr clip) {
  if (clip == clip_) return;
  if (voice_) Audio::backend().Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

// Clamps after multiplying: at volume 0.5 a scale of 1.5 gives 0.75, and a scale of 3 gives 1.
float AudioSource::Output(float scale) const {
  return mute_ ? 0.f : std::clamp(volume_ * scale, 0.f, 1.f);
}

void AudioSource::ApplyVolume() {
  AudioBackend& backend = Audio::backend();
  if (voice_) backend.SetVolume(voice_, Output(1));
  PruneOneShots();
  // The stored scale is applied again, so a one-shot started at 0.5 stays at half the source's
  // volume.
  for (const OneShot& shot : oneShots_) backend.SetVolume(shot.voice, Output(shot.volumeScale));
}

void AudioSource::PruneOneShots() {
  AudioBackend& backend = Audio::backend();
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio: cannot play on a disabled source of " + gameObject()->name());
    return;
  }
  AudioBackend& backend = Audio::backend();
  if (voice_) backend.Stop(voice_);
  // The loop flag is read only here, so changing it during playback takes effect at the next Play.
  voice_ = clip_ ? backend.Play(clip_, Output(1), loop) : 0;
}

void AudioSource::Stop() {
  AudioBackend& backend = Audio::backend();
  if (voice_) backend.Stop(voice_);
  voice_ = 0;
  for (const OneShot& shot : oneShots_) backend.Stop(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return voice_ && Audio::backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio: cannot play on a disabled source of " + gameObject()->name());
    return;
  }
  PruneOneShots();
  int voice = Audio::backend().Play(clip, Output(volumeScale), false);
  // Voice 0 means that nothing was played, so there is nothing to track.
  if (voice) oneShots_.push_back({voice, volumeScale});
}

int AudioSource::oneShotCount() const {
  AudioBackend& backend = Audio::backend();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) {
    return backend.IsPlaying(s.voice);
  }));
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
