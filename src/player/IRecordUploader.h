#pragma once

#include <functional>
#include <string>

// Uploads the record's JSON text as the cloud copy of its slot (the back-end
// client implements it). Either callback may be empty.
class IRecordUploader {
 public:
  virtual ~IRecordUploader() = default;
  virtual void SaveUserData(const std::string& json, std::function<void()> onSuccess,
                            std::function<void()> onFailure) = 0;
};
