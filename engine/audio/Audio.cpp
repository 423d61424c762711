/*
 * Holds the one audio backend in a function-local static that starts out silent, and swaps it on
 * request. Access, replacement and device opening all go through that static, so a reference
 * obtained from backend() is valid only until the next SetBackend.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend = [] {
    Loop::AddResetHook([] { Audio::SetBackend(nullptr); });
    return std::make_unique<SilentAudioBackend>();
  }();
  return backend;
}

}  // namespace

AudioBackend& Audio::backend() {
  return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Close the old device before a new one opens.
  Current().reset();
  Current() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

bool Audio::UseDevice() {
  if (dynamic_cast<MixerAudioBackend*>(&backend())) return true;
  std::string error;
  // The mixer is opened before the swap, so a failure leaves the current backend untouched.
  std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(&error);
  if (!mixer) {
    Log::Info("Audio: no sound device (" + error + "), playing silently");
    return false;
  }
  SetBackend(std::move(mixer));
  return true;
}

SilentAudioBackend* Audio::silent() {
  return dynamic_cast<SilentAudioBackend*>(&backend());
}

}  // namespace engine
