// The answer to an advert request, and the subscribers told of every advert status.
#pragma once

#include "engine/core/Delegate.h"
#include "game/ads/AdEvent.h"
#include "game/ads/AdType.h"

#include <functional>
#include <string>

namespace game {

// Answered at most once per request; screens treat exactly ShowSuccess as the reward earned.
using AdsCallback = std::function<void(AdEvent result, AdType type)>;

// (currentType, currentEvent, currentPlacement, currentItem).
using AdsDelegate = engine::SubscriberList<AdType, AdEvent, std::string, std::string>;

}  // namespace game
