#pragma once

#include "player/UserInfo.h"

namespace playertest {

// A fully grown record: every card owned and levelled with full stamps,
// all equipment, every stamp box filled, full stores and quest lists. Shared
// by the tests and the benchmark.
UserInfo GrownRecord();

}  // namespace playertest
