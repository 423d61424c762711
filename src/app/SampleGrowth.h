#pragma once

class UserInfo;

// The growth part of the sample record: trained and grown stats at levels a
// player some hours in has (critical rate at its top, so the fatal rows
// show), spare stat points, and the stamp pages filled on the boxes the
// tier opens, some of them locked. The stamps are rolled from a seed of
// their own, so the same tables give the same record.
class SampleGrowth {
 public:
  static constexpr unsigned kStampSeed = 24;
  static void Grow(UserInfo& record);
};
