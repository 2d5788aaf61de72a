#pragma once

#include <memory>
#include <vector>

#include "sdk/Ads/Mediation/IMediationClient.h"

namespace BrindleSDKSlim {

// The notification handlers one adapter part has on the client, removed together when the part
// goes away (or the client is replaced).
class ClientSubscriptions {
 public:
  ClientSubscriptions() = default;
  ClientSubscriptions(const ClientSubscriptions&) = delete;
  ClientSubscriptions& operator=(const ClientSubscriptions&) = delete;
  ~ClientSubscriptions() { Clear(); }

  void SetClient(std::shared_ptr<IMediationClient> i_Client) {
    Clear();
    m_Client = std::move(i_Client);
  }
  IMediationClient* Client() const { return m_Client.get(); }
  const std::shared_ptr<IMediationClient>& SharedClient() const { return m_Client; }

  void Add(MediationNotification::Kind i_Kind, IMediationClient::Handler i_Handler) {
    if (m_Client) m_Ids.push_back(m_Client->Subscribe(i_Kind, std::move(i_Handler)));
  }
  void Clear() {
    if (m_Client)
      for (IMediationClient::HandlerId id : m_Ids) m_Client->Unsubscribe(id);
    m_Ids.clear();
  }
  bool Empty() const { return m_Ids.empty(); }

 private:
  std::shared_ptr<IMediationClient> m_Client;
  std::vector<IMediationClient::HandlerId> m_Ids;
};

}  // namespace BrindleSDKSlim
