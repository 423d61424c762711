#pragma once

#include "engine/Component.h"

// The stage scene's field while the battle is not there: it stands where the
// stage battle sets itself up, and does what the battle's start does for the
// frame (the navigation frame laid out for the stage, the covers and the
// comic taken away, the back key and the menus opened).
class StageField : public engine::Component {
 protected:
  void Start() override;
};
