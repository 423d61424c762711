/*
 * Plays the tap effect through the sound manager, or reports the manager as missing when there is
 * none.
 */
#include "frame/FrameSound.h"

#include "app/E_Sound.h"
#include "app/SoundManager.h"
#include "frame/MissingNeighbour.h"

void FrameSound::Tap() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySfx(E_Sound::Effect_Tap);
  else
    MissingNeighbour::Report("SoundManager (Effect_Tap)");
}
