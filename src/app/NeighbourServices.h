#pragma once

#include "app/IFrameScreens.h"
#include "player/IEconomyLog.h"
#include "player/IPlayerScreens.h"
#include "player/IQuestReporter.h"
#include "player/IRecordUploader.h"

// Where the player record and the system manager reach the subsystems built
// on top of them (back-end client, quest manager, screens, stage battle).
// Each neighbour installs itself when it exists; until then the calls go to
// RecordedCalls. Installed pointers are not owned and are cleared at engine
// reset.
class NeighbourServices {
 public:
  static IRecordUploader& uploader();
  static IEconomyLog& economyLog();
  static IQuestReporter& quests();
  static IPlayerScreens& screens();
  static IFrameScreens& frame();

  // Null puts the stand-in back.
  static void SetUploader(IRecordUploader* service);
  static void SetEconomyLog(IEconomyLog* service);
  static void SetQuests(IQuestReporter* service);
  static void SetScreens(IPlayerScreens* service);
  static void SetFrame(IFrameScreens* service);
};
