// Reads the total on enable, since coins earned while the menu was away raised no event here.
#include "game/screens/main/UICoinCounter.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "game/data/CoinManager.h"
#include "game/data/UserData.h"

namespace game {

void UICoinCounter::Refresh() {
    if (txtCoin) txtCoin->SetText(std::to_string(CoinManager::totalCoin()));
}

void UICoinCounter::OnEnable() {
    Refresh();
    UserData::OnCoinChanged.Add(engine::SubscriberList<int, int>::Callback::Bind(this, &UICoinCounter::OnCoinChanged));
}

void UICoinCounter::OnDisable() {
    UserData::OnCoinChanged.Remove(engine::SubscriberList<int, int>::Callback::Bind(this, &UICoinCounter::OnCoinChanged));
}

void UICoinCounter::OnCoinChanged(int, int total) {
    if (txtCoin) txtCoin->SetText(std::to_string(total));
}

void UICoinCounter::RemapReferences(const engine::CloneMap& map) { map.Remap(txtCoin); }

}  // namespace game
