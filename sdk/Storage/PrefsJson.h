#pragma once

#include <string>

namespace Engine {
class PrefsStore;
}

namespace BrindleSDKSlim {

// The whole store as one compact JSON object, key to value: numbers for integers and floats,
// strings for texts.
std::string DumpPrefsJson(const Engine::PrefsStore& i_Store);

}  // namespace BrindleSDKSlim
