/*
 * Looks up the coin-named elements, with no fallback names.
 */
#include "sdk/Collectables/CoinContainer.h"

namespace BrindleSDKSlim {

void CoinContainer::SetRefs() { FindElements(k_CoinNames, nullptr); }

}  // namespace BrindleSDKSlim
