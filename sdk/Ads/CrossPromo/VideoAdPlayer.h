#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Net/HttpsClient.h"
#include "engine/Net/HttpsDownload.h"

namespace Engine {
class VideoPlayer;
}

namespace BrindleSDKSlim {

// Plays a video ad fetched as Base64 text. At start it downloads VideoAdUrlBase64 on a worker
// thread (https only, at most 8 MB), decodes it strictly and writes "VideoAd.mp4" in the data
// directory through a temporary file; the main thread then prepares the player. Any failure
// (offline, refused address, error status, bad text) leaves the earlier file and no video, with
// one log line. Once prepared, its first child shows and the video plays.
class VideoAdPlayer : public Engine::Component {
 public:
  static constexpr const char* k_AdName = "VideoAd.mp4";

  Engine::Ref<Engine::VideoPlayer> VideoPlayer;  // found among the children when unset
  bool PlayWhenReady = true;
  std::string VideoAdUrlBase64;
  std::string VideoAdUrlMP4;  // not read
  // The data directory the video goes to; the preferences store's folder unless set.
  std::filesystem::path m_Folder;
  Engine::HttpsClient::Settings m_Http;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Download(const std::filesystem::path& i_File);
  void OnDownloaded(bool i_Ok, const std::string& i_Reason, const std::filesystem::path& i_File);

  Engine::HttpsDownload m_Download;
  // What the worker's posted completion checks, on the main thread, before it touches us.
  std::shared_ptr<VideoAdPlayer*> m_Alive = std::make_shared<VideoAdPlayer*>(this);
};

}  // namespace BrindleSDKSlim
