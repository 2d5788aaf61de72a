/*
 * Plays a video whose Base64 text is held in the component itself. Start decodes the whole text,
 * writes the video and prepares the player, all within one call on the calling thread; Update then
 * starts playback once the player is prepared. SplitIntoParts and OpenPartsFolder are separate
 * tools that the playback path does not use, though they share its folder choice.
 */
#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Platform/PlatformServices.h"
#include "sdk/Ads/CrossPromo/Base64.h"
#include "sdk/Ads/CrossPromo/VideoAdFile.h"

namespace BrindleSDKSlim {

std::filesystem::path VideoAdPlayerChunks::Folder() const {
  return m_Folder.empty() ? VideoAdFolder() : m_Folder;
}

namespace {

// Decides what a split may delete, so it accepts nothing but digits between prefix and suffix:
// "part_12.txt" passes, "part_a.txt" does not.
bool IsVideoAdPartName(const std::string& i_Name) {
  constexpr std::string_view k_Prefix = "part_", k_Suffix = ".txt";
  // The strict length test demands at least one digit, so "part_.txt" fails, and it keeps the
  // subtraction below from wrapping.
  if (i_Name.size() <= k_Prefix.size() + k_Suffix.size() || !i_Name.starts_with(k_Prefix) || !i_Name.ends_with(k_Suffix))
    return false;
  const std::string_view number(i_Name.data() + k_Prefix.size(), i_Name.size() - k_Prefix.size() - k_Suffix.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int VideoAdPlayerChunks::SplitIntoParts() const {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return 0;
  std::error_code error;
  // Old parts go first, or a shorter text would leave stale ones: after five parts, a split into
  // three would keep part_3 and part_4.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (IsVideoAdPartName(entry.path().filename().string())) std::filesystem::remove(entry.path(), error);
  int parts = 0;
  // 20000 characters give parts of 8192, 8192 and 3616, as substr stops at the end of the text. An
  // empty text writes nothing and returns 0.
  for (std::size_t at = 0; at < base64video.size(); at += k_PartLength, ++parts) {
    std::ofstream out(folder / ("part_" + std::to_string(parts) + ".txt"), std::ios::binary | std::ios::trunc);
    out << std::string_view(base64video).substr(at, k_PartLength);
    if (!out) {
      Engine::Log::Warn("the video ad's part {} cannot be written", parts);
      return parts;
    }
  }
  return parts;
}

void VideoAdPlayerChunks::OpenPartsFolder() const {
  Engine::PlatformServices* platform = Engine::PlatformServices::Current();
  const std::filesystem::path folder = Folder();
  if (platform && !folder.empty()) platform->OpenFolder(folder);
}

void VideoAdPlayerChunks::Start() {
  if (!VideoPlayer) VideoPlayer = GetGameObject().GetComponentInChildren<Engine::VideoPlayer>(true);
  const std::filesystem::path folder = Folder();
  if (!VideoPlayer || folder.empty()) return;
  const auto bytes = DecodeBase64(base64video);
  const std::filesystem::path file = folder / k_FileName;
  // An empty text decodes successfully to no bytes, hence the separate test for empty before
  // writing.
  if (!bytes || bytes->empty() || !WriteVideoAdFile(file, *bytes)) {
    Engine::Log::Warn("the embedded video ad is not valid Base64 or cannot be written; it is not played");
    return;
  }
  VideoPlayer->url = "file://" + file.string();
  VideoPlayer->Prepare();
}

void VideoAdPlayerChunks::Update() {
  // There is no switch to hold playback back; a prepared player that stops is started again on the
  // next frame.
  if (VideoPlayer && VideoPlayer->IsPrepared() && !VideoPlayer->IsPlaying()) VideoPlayer->Play();
}

}  // namespace BrindleSDKSlim
