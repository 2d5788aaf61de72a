/*
 * Guards the one-time wake and start of a service module before its own hooks run, and holds the
 * tests its subclasses can use before sending.
 */
#include "sdk/Analytics/Module.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "sdk/Analytics/EventNameObjectPair.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

namespace {
void LogTwice() {
  Engine::Log::Error("{} Data is already initialized. Can't do it twice.",
                     ModuleUtils::m_DebugAnalyticsTitle);
}
}  // namespace

void Module::OnServiceAwake(const InitializationDataBase& i_InitializationData) {
  if (m_IsInitCalled) {
    LogTwice();
    return;
  }
  // A module that is disabled here stays unmarked and can still be woken later. The mark is set
  // before the hook, so a hook that reports ready at once already finds m_IsWorking true.
  if (!m_IsModuleEnabled || m_IsModuleInit) return;
  m_IsInitCalled = true;
  _ModuleConfig.EventsConsts = i_InitializationData.i_Events;
  onServiceAwakeImpl(i_InitializationData);
}

void Module::OnServiceStart() {
  if (m_IsAppLaunchCalled) {
    LogTwice();
    return;
  }
  if (!m_IsModuleEnabled) return;
  m_IsAppLaunchCalled = true;
  onServiceStartImpl();
}

bool Module::canSendEvent(std::string_view i_EventName) const {
  return m_IsWorking() && !_ModuleConfig.m_DisabledEvents.Contains(i_EventName);
}

bool Module::findDetailValue(std::string_view i_Value, const DetailsList* i_List) {
  // A missing list and null pairs count as no match.
  if (!i_List) return false;
  return std::any_of(i_List->begin(), i_List->end(), [&](const EventNameObjectPair* i_Pair) {
    return i_Pair && i_Pair->OriginalName == i_Value;
  });
}

}  // namespace BrindleSDKSlim
