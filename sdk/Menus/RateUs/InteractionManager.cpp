/*
 * Forwards to the popup's ShowRateUs, which leaves its stored marks and show reason untouched.
 */
#include "sdk/Menus/RateUs/InteractionManager.h"

#include "sdk/Menus/RateUs/RateUsPopUp.h"

namespace BrindleSDKSlim {

void InteractionManager::ShowRateUsPopup() {
  if (RateUsPopup) RateUsPopup->ShowRateUs();
}

}  // namespace BrindleSDKSlim
