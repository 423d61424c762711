/*
 * Keeps silent voices as plain records in one growing list. Play appends a record and returns its
 * position plus one, which the other calls turn back into an index. Records are never erased, so a
 * number stays valid and 0 can mean that nothing was started.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

int SilentAudioBackend::Play(const ClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  Voice voice;
  voice.id = static_cast<int>(voices_.size()) + 1;
  voice.clip = clip;
  voice.volume = std::clamp(volume, 0.f, 1.f);
  voice.loop = loop;
  voice.startTime = Time::unscaledTimeAsDouble();
  voices_.push_back(voice);
  return voice.id;
}

void SilentAudioBackend::Stop(int voice) {
  if (voice >= 1 && voice <= static_cast<int>(voices_.size())) voices_[voice - 1].stopped = true;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
  if (voice >= 1 && voice <= static_cast<int>(voices_.size()))
    voices_[voice - 1].volume = std::clamp(volume, 0.f, 1.f);
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) const {
  if (voice < 1 || voice > static_cast<int>(voices_.size())) return nullptr;
  return &voices_[voice - 1];
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  if (!v || v->stopped) return false;
  if (v->loop || v->clip->length <= 0) return true;
  // Nothing marks a voice as finished; the clock is compared on demand. Started at 10 s, a 2 s
  // clip plays at 11.9 but not at 12.
  return Time::unscaledTimeAsDouble() - v->startTime < v->clip->length;
}

int SilentAudioBackend::PlayingCount() const {
  int n = 0;
  for (const Voice& v : voices_)
    if (IsPlaying(v.id)) ++n;
  return n;
}

}  // namespace engine
