/*
 * Forwards preference calls from game code to the PrefsStore of the current world. The store is
 * looked up afresh on every call and no pointer is kept, so a change of world takes effect at the
 * next call.
 */
#include "engine/Data/Prefs.h"

namespace Engine {

PrefsStore* Prefs::Store() {
  World* world = World::CurrentOrNull();
  // Either the world or its store can be absent; both cases give null, so a caller tests the
  // result before using it.
  return world != nullptr ? world->GetSystem<PrefsStore>() : nullptr;
}

long long Prefs::GetInt(std::string_view i_Key, long long i_Default) {
  const PrefsStore* store = Store();
  return store != nullptr ? store->GetInt(i_Key, i_Default) : i_Default;
}

double Prefs::GetFloat(std::string_view i_Key, double i_Default) {
  const PrefsStore* store = Store();
  return store != nullptr ? store->GetFloat(i_Key, i_Default) : i_Default;
}

std::string Prefs::GetString(std::string_view i_Key, std::string_view i_Default) {
  const PrefsStore* store = Store();
  return store != nullptr ? store->GetString(i_Key, i_Default) : std::string(i_Default);
}

bool Prefs::HasKey(std::string_view i_Key) {
  const PrefsStore* store = Store();
  return store != nullptr && store->HasKey(i_Key);
}

void Prefs::SetInt(std::string_view i_Key, long long i_Value) {
  if (PrefsStore* store = Store()) store->SetInt(i_Key, i_Value);
}

void Prefs::SetFloat(std::string_view i_Key, double i_Value) {
  if (PrefsStore* store = Store()) store->SetFloat(i_Key, i_Value);
}

void Prefs::SetString(std::string_view i_Key, std::string_view i_Value) {
  if (PrefsStore* store = Store()) store->SetString(i_Key, i_Value);
}

void Prefs::DeleteKey(std::string_view i_Key) {
  if (PrefsStore* store = Store()) store->DeleteKey(i_Key);
}

void Prefs::DeleteAll() {
  if (PrefsStore* store = Store()) store->DeleteAll();
}

void Prefs::Save() {
  // The result of Commit is dropped; code that must know whether the write succeeded calls Commit
  // on Store() itself.
  if (PrefsStore* store = Store()) store->Commit();
}

}  // namespace Engine
