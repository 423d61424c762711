#include "frame/FrameSound.h"

#include "frame/MissingNeighbour.h"

void FrameSound::Tap() {
  MissingNeighbour::Report("SoundManager (Effect_Tap)");
}
