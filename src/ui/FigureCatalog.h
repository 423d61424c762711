#pragma once

#include <string>

#include "ui/FigureLook.h"

// Finds the row a face name belongs to (a hero card, a leader, a stage enemy
// or boss, a raid boss, a tier-battle enemy; the small picture's "_s" name
// too) and gives that row's figure. A name no loaded row names gets a look
// from the name itself, so every portrait still differs; the player's default
// portrait is a commander.
class FigureCatalog {
 public:
  // The portrait a new player starts with (the record stores this name).
  static constexpr const char* kCommanderFace = "char_69_1_s";
  static FigureLook ForFace(const std::string& name);
};
