/*
 * Keeps one shared list of drawn texts, which grows only while recording is on and is emptied at
 * each recorded frame's start.
 */
#include "engine/ui/DrawnTexts.h"

namespace engine {
namespace {

bool on = false;
std::vector<DrawnTexts::Entry> drawn;

}  // namespace

void DrawnTexts::SetRecording(bool recording) {
  on = recording;
  // Cleared when switching either way, so entries from an earlier recording do not linger after it
  // is turned off.
  drawn.clear();
}

bool DrawnTexts::recording() {
  return on;
}

void DrawnTexts::BeginFrame() {
  if (on) drawn.clear();
}

void DrawnTexts::Add(Entry entry) {
  if (on) drawn.push_back(std::move(entry));
}

const std::vector<DrawnTexts::Entry>& DrawnTexts::entries() {
  return drawn;
}

const char* DrawnTexts::FitName(Fit fit) {
  switch (fit) {
    case Fit::whole: return "whole";
    case Fit::shrunk: return "shrunk";
    case Fit::ellipsised: return "ellipsised";
    case Fit::cut: return "cut";
  }
  return "whole";
}

}  // namespace engine
