#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend;

// The backend every audio source plays through. It is silent until the game
// asks for the sound device (headless runs and tests never do), and it goes
// back to a fresh silent one when the engine is reset.
class Audio {
 public:
  static AudioBackend& backend();
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Opens the sound device through SDL_mixer. When there is none, keeps the
  // silent backend and says so in one info line. True when sound is real.
  static bool UseDevice();
  // The current backend when it is the silent one, else null.
  static SilentAudioBackend* silent();
};

}  // namespace engine
