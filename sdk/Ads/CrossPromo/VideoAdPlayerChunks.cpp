#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"

#include <fstream>
#include <system_error>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/World.h"
#include "engine/Data/Prefs.h"
#include "engine/Media/VideoPlayer.h"
#include "sdk/Ads/CrossPromo/Base64.h"

namespace BrindleSDKSlim {

namespace {

bool WriteInPlace(const std::filesystem::path& i_File, const std::vector<std::uint8_t>& i_Bytes) {
  const std::filesystem::path temporary = i_File.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(i_Bytes.data()), static_cast<std::streamsize>(i_Bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, i_File, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

std::filesystem::path VideoAdPlayerChunks::Folder() const {
  if (!m_Folder.empty()) return m_Folder;
  const auto* prefs = Engine::World::Current().GetSystem<Engine::PrefsStore>();
  return prefs && !prefs->FilePath().empty() ? prefs->FilePath().parent_path() : std::filesystem::path{};
}

void VideoAdPlayerChunks::Start() {
  if (!VideoPlayer) VideoPlayer = GetGameObject().GetComponentInChildren<Engine::VideoPlayer>(true);
  const std::filesystem::path folder = Folder();
  if (!VideoPlayer || folder.empty()) return;
  const auto bytes = DecodeBase64(base64video);
  const std::filesystem::path file = folder / k_FileName;
  if (!bytes || bytes->empty() || !WriteInPlace(file, *bytes)) {
    Engine::Log::Warn("the embedded video ad is not valid Base64 or cannot be written; it is not played");
    return;
  }
  VideoPlayer->url = "file://" + file.string();
  VideoPlayer->Prepare();
}

void VideoAdPlayerChunks::Update() {
  if (VideoPlayer && VideoPlayer->IsPrepared() && !VideoPlayer->IsPlaying()) VideoPlayer->Play();
}

}  // namespace BrindleSDKSlim
