#pragma once

#include <string>

namespace BrindleSDKSlim {

// An ad network's error: its code and a description (the MAX adapter puts the ad unit there).
class IAdNetworkError {
 public:
  IAdNetworkError(int i_Code, std::string i_Description);
  // A code text that is not a decimal integer gives code 0.
  IAdNetworkError(const std::string& i_Code, std::string i_Description);

  int getErrorCode() const { return code; }
  int getCode() const { return code; }
  const std::string& getDescription() const { return description; }
  // "<code> : <description>"
  std::string ToString() const;

  std::string description;
  int code = 0;
};

}  // namespace BrindleSDKSlim
