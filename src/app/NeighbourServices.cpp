/*
 * Holds one set of five service pointers behind static accessors. Each getter looks its pointer up
 * on every call and falls back to the shared RecordedCalls, so a reference kept by a caller does
 * not follow a later Set call. An installed service must outlive its use here or be taken out with
 * null.
 */
#include "app/NeighbourServices.h"

#include "app/RecordedCalls.h"
#include "engine/Loop.h"

namespace {

struct Installed {
  IRecordUploader* uploader = nullptr;
  IEconomyLog* economyLog = nullptr;
  IQuestReporter* quests = nullptr;
  IPlayerScreens* screens = nullptr;
  IFrameScreens* frame = nullptr;
};

Installed& State() {
  static Installed state;
  // The static initialiser registers the hook just once, on first use of State. At engine reset it
  // sets all five pointers back to null.
  static const bool hooked = (engine::Loop::AddResetHook([] { state = Installed(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

IRecordUploader& NeighbourServices::uploader() {
  return State().uploader ? *State().uploader : RecordedCalls::Instance();
}
IEconomyLog& NeighbourServices::economyLog() {
  return State().economyLog ? *State().economyLog : RecordedCalls::Instance();
}
IQuestReporter& NeighbourServices::quests() {
  return State().quests ? *State().quests : RecordedCalls::Instance();
}
IPlayerScreens& NeighbourServices::screens() {
  return State().screens ? *State().screens : RecordedCalls::Instance();
}
IFrameScreens& NeighbourServices::frame() {
  return State().frame ? *State().frame : RecordedCalls::Instance();
}

void NeighbourServices::SetUploader(IRecordUploader* service) {
  State().uploader = service;
}
void NeighbourServices::SetEconomyLog(IEconomyLog* service) {
  State().economyLog = service;
}
void NeighbourServices::SetQuests(IQuestReporter* service) {
  State().quests = service;
}
void NeighbourServices::SetScreens(IPlayerScreens* service) {
  State().screens = service;
}
void NeighbourServices::SetFrame(IFrameScreens* service) {
  State().frame = service;
}
