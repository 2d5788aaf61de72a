/*
 * Fetches a Base64 video, stores it and plays it. Start checks the preconditions and hands over to
 * Download, whose callback decodes and writes on the worker. The result is then queued to the main
 * thread, where OnDownloaded gives the player its address and asks it to prepare. Update polls
 * until the player is prepared and starts it.
 */
#include "sdk/Ads/CrossPromo/VideoAdPlayer.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Platform/PlatformServices.h"
#include "sdk/Ads/CrossPromo/Base64.h"
#include "sdk/Ads/CrossPromo/VideoAdFile.h"
#include "sdk/Foundation/MainThreadDispatcher.h"

namespace BrindleSDKSlim {

void VideoAdPlayer::Start() {
  if (!VideoPlayer) VideoPlayer = GetGameObject().GetComponentInChildren<Engine::VideoPlayer>(true);
  const std::filesystem::path folder = m_Folder.empty() ? VideoAdFolder() : m_Folder;
  if (!VideoPlayer || folder.empty() || VideoAdUrlBase64.empty()) return;
  const Engine::PlatformServices* platform = Engine::PlatformServices::Current();
  // With no platform service the connection counts as reachable and the download is tried.
  if (platform && !platform->IsInternetReachable()) {
    Engine::Log::Info("the video ad is not downloaded: offline");
    return;
  }
  Download(folder / k_AdName);
}

// The worker decodes and writes the file too: megabytes of text stay off the frame.
void VideoAdPlayer::Download(const std::filesystem::path& i_File) {
  // The worker's callback holds this weak token instead of the component, which may be destroyed
  // while the download runs.
  std::weak_ptr<VideoAdPlayer*> alive = m_Alive;
  m_Download.Start(Engine::HttpsClient(m_Http), VideoAdUrlBase64, [alive, i_File](Engine::HttpsResponse& i_Response) {
    std::string reason = i_Response.error;
    bool ok = i_Response.ok;
    if (ok) {
      const auto bytes = DecodeBase64(i_Response.body);
      ok = bytes && !bytes->empty() && WriteVideoAdFile(i_File, *bytes);
      if (!ok) reason = bytes && !bytes->empty() ? "the file cannot be written" : "the body is not valid Base64";
    }
    // The token is locked inside the queued call, on the thread that also destroys the component,
    // so it cannot vanish between the check and the call.
    MainThreadDispatcher::Enqueue([alive, ok, reason = std::move(reason), i_File] {
      if (const auto self = alive.lock()) (*self)->OnDownloaded(ok, reason, i_File);
    });
  });
}

void VideoAdPlayer::OnDownloaded(bool i_Ok, const std::string& i_Reason, const std::filesystem::path& i_File) {
  if (!i_Ok) {
    Engine::Log::Info("the video ad was not downloaded: {}", i_Reason);
    return;
  }
  // The player may have been destroyed while the download ran.
  if (!VideoPlayer) return;
  VideoPlayer->url = "file://" + i_File.string();
  VideoPlayer->Prepare();
}

void VideoAdPlayer::Update() {
  // Checked every frame, so a prepared player that stops is started again while PlayWhenReady
  // holds.
  if (!PlayWhenReady || !VideoPlayer || !VideoPlayer->IsPrepared() || VideoPlayer->IsPlaying()) return;
  if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->GetGameObject().SetActive(true);
  VideoPlayer->Play();
}

void VideoAdPlayer::OnDestroy() {
  m_Download.Cancel();
  // A completion already queued now finds an expired token and does nothing.
  m_Alive.reset();
}

}  // namespace BrindleSDKSlim
