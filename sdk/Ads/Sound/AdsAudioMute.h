#pragma once

namespace BrindleSDKSlim {

// The game's sounds while a full-screen ad is on screen: muting takes every source that is
// playing and not muted, remembers that set and mutes it; unmuting unmutes the remembered
// sources that still exist. Sources started meanwhile, and sources muted before, are left alone.
class AdsAudioMute {
 public:
  static void MuteAllAudioSources();
  static void UnMuteAllAudioSources();
};

}  // namespace BrindleSDKSlim
