/*
 * Fills a tween's timing, ease and loop count from the config reader, key by key.
 */
#include "sdk/Config/TweenData.h"

namespace BrindleSDKSlim {

void TweenData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("Delay", Delay);
  i_Reader.Read("Duration", Duration);
  i_Reader.Read("Ease", Ease);
  i_Reader.Read("LoopCount", LoopCount);
}

}  // namespace BrindleSDKSlim
