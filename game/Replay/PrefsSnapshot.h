#pragma once

#include <string>
#include <string_view>

namespace Engine {
class PrefsStore;
}

namespace Popfall {

// The preferences store as a recording carries it: one compact JSON object, key to value.
std::string SnapshotPrefs(const Engine::PrefsStore& i_Store);
// Empties i_Store and fills it from a snapshot: integral numbers as integers, other numbers as
// floats, strings as texts. False with o_Error when the snapshot is not such an object.
bool RestorePrefs(Engine::PrefsStore& i_Store, std::string_view i_Snapshot, std::string& o_Error);

}  // namespace Popfall
