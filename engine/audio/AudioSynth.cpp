#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

double MidiToHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

int16_t ToPcm(double value) {
  return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

// Adds one enveloped note to the buffer; the envelope reaches zero at both
// ends so notes can be laid side by side and the buffer looped.
void AddNote(std::vector<double>& mix, size_t start, size_t count, double hz, double amplitude,
             double attackSeconds) {
  const double attack = std::max(1.0, attackSeconds * AudioSynth::kFrequency);
  for (size_t i = 0; i < count && start + i < mix.size(); ++i) {
    double t = static_cast<double>(i) / AudioSynth::kFrequency;
    double rise = std::min(1.0, i / attack);
    double fall = 1.0 - static_cast<double>(i) / count;
    double envelope = rise * fall * fall;
    double wave = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(4 * kPi * hz * t);
    mix[start + i] += amplitude * envelope * wave;
  }
}

AudioClip FromMix(const std::string& name, const std::vector<double>& mix) {
  AudioClip clip;
  clip.name = name;
  clip.frequency = AudioSynth::kFrequency;
  clip.channels = 1;
  clip.samples.reserve(mix.size());
  for (double v : mix) clip.samples.push_back(ToPcm(v));
  clip.length = static_cast<float>(mix.size()) / AudioSynth::kFrequency;
  return clip;
}

}  // namespace

uint32_t AudioSynth::StableHash(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

AudioClip AudioSynth::Effect(const std::string& name) {
  // Notes of a major pentatonic scale over two octaves keep every blip in tune
  // with the others.
  static constexpr int kScale[] = {0, 2, 4, 7, 9};
  uint32_t hash = StableHash(name);
  double seconds = 0.1 + (hash % 201) / 1000.0;
  int step = static_cast<int>((hash >> 8) % 10);
  int note = 72 + 12 * (step / 5) + kScale[step % 5];
  std::vector<double> mix(static_cast<size_t>(seconds * kFrequency), 0.0);
  AddNote(mix, 0, mix.size(), MidiToHz(note), 0.35, 0.005);
  return FromMix(name, mix);
}

AudioClip AudioSynth::Music(const std::string& name) {
  // I - vi - IV - V, one chord a second, each broken into four quarter-second
  // notes: root, third, fifth, third.
  static constexpr int kChordRoots[] = {0, 9, 5, 7};
  static constexpr bool kChordMinor[] = {false, true, false, false};
  uint32_t hash = StableHash(name);
  int key = 48 + static_cast<int>(hash % 12);
  const size_t noteSamples = kFrequency / 4;
  std::vector<double> mix(noteSamples * 16, 0.0);
  for (int chord = 0; chord < 4; ++chord) {
    int root = key + kChordRoots[chord];
    int third = root + (kChordMinor[chord] ? 3 : 4);
    int pattern[] = {root, third, root + 7, third};
    for (int n = 0; n < 4; ++n) {
      size_t start = (chord * 4 + n) * noteSamples;
      AddNote(mix, start, noteSamples, MidiToHz(pattern[n] + 12), 0.18, 0.02);
      // A low root under each chord, held for the whole second.
      if (n == 0) AddNote(mix, start, noteSamples * 4, MidiToHz(root - 12), 0.12, 0.05);
    }
  }
  return FromMix(name, mix);
}

}  // namespace engine
