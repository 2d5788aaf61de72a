/*
 * Creates, shows, hides and destroys the MAX banner through the mediation client and reports to
 * the last banner record. Initialize subscribes to load failures; ShowBanner creates the banner on
 * the first request only, tracked by m_IsBannerRequested.
 */
#include "sdk/Ads/MAX/MAXBanner.h"

#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/Mediation/EnsureRecord.h"
#include "sdk/Ads/Mediation/PostToMainThread.h"

namespace BrindleSDKSlim {

namespace {

const std::string& Unit() { return AdsMediationEditor::Instance().BannerUnit(); }

}  // namespace

void MAXBanner::Initialize() {
  if (!m_Client.Empty()) return;
  const Engine::Ref<MAXBanner> self(this);
  m_Client.Add(MediationNotification::Kind::BannerLoadFailed, [self](const MediationNotification& i_Note) {
    // Only the code is copied into the posted work, so the notification need not outlive this
    // call.
    PostToMainThread(self, [code = i_Note.errorCode](MAXBanner& i_Unit) { i_Unit.OnBannerLoadFailed(code); });
  });
}

void MAXBanner::ShowBanner(std::shared_ptr<BannerEvents> i_Events) {
  // Stored before the client check, so later events go to this record even if nothing can be shown
  // now.
  m_BannerEventsDummy = std::move(i_Events);
  IMediationClient* client = m_Client.Client();
  if (!client) return;
  // The first show sets the banner up; later shows skip to ShowBanner until DestroyBanner clears
  // the flag.
  if (!m_IsBannerRequested) {
    m_IsBannerRequested = true;
    client->DestroyBanner(Unit());
    client->CreateBanner(Unit());
    client->SetBannerBackgroundColor(Unit(), "#FFFFFF");
    client->SetBannerPlacement(Unit(), Record().PlacementId);
  }
  client->ShowBanner(Unit());
  Record().OnShown();
}

void MAXBanner::HideBanner() {
  if (IMediationClient* client = m_Client.Client()) client->HideBanner(Unit());
  // Uses the pointer rather than Record(), so hiding before any show reports nothing.
  if (m_BannerEventsDummy) m_BannerEventsDummy->OnHidden();
}

void MAXBanner::DestroyBanner() {
  if (IMediationClient* client = m_Client.Client()) client->DestroyBanner(Unit());
  m_IsBannerRequested = false;
  if (!m_BannerEventsDummy) return;
  m_BannerEventsDummy->OnDestroyed();
  m_BannerEventsDummy->OnHidden();
}

void MAXBanner::SimulateFailedBannerLoad() { OnBannerLoadFailed(100); }

void MAXBanner::OnBannerLoadFailed(int i_Code) { Record().OnFailed(IAdNetworkError(i_Code, Unit())); }

BannerEvents& MAXBanner::Record() { return EnsureRecord(m_BannerEventsDummy, AdsManagerBase::BannerEventsGlobal); }

}  // namespace BrindleSDKSlim
