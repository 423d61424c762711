/*
 * Maps the device's system language to a code, keeping no copy between calls.
 */
#include "core/LanguageCode.h"

#include "engine/Device.h"

std::string LanguageCode::OfDevice() {
  engine::SystemLanguage language = engine::Device::systemLanguage();
  if (language == engine::SystemLanguage::Korean) return "ko";
  if (language == engine::SystemLanguage::Japanese) return "ja";
  return "en";
}
