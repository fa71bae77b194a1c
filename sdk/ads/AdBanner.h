// The stand-in network's banner: a strip along one edge of the screen promoting one of our songs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "sdk/ads/AdCard.h"
#include "sdk/ads/AdPromotion.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class RectTransform;
}

namespace sdk {

enum class BannerEdge { Top, Bottom };

// Lives on a root canvas of its own, over every screen and under the full-screen advert card.
// Its height is a share of the screen's height, asked every frame, so that it keeps to the
// strip the game has cleared for it when the window changes size. A press on it is taken (the
// game below never sees it) and only logged.
class AdBanner : public engine::Component {
public:
    using Share = std::function<float()>;

    static constexpr int kSortingOrder = AdCard::kSortingOrder - 1;
    static constexpr std::string_view kObjectName = "AdvertBanner";
    static constexpr std::string_view kStripName = "Strip";
    // The height the strip's content is laid out for; it is scaled to the strip's real height.
    static constexpr float kDesignHeight = 100.0f;
    // The narrowest the content is laid out for; a strip taller than that allows leaves a margin.
    static constexpr float kMinDesignWidth = 1000.0f;
    // A phone's standard banner, for a network that is given no share.
    static constexpr float kDefaultShare = 0.05f;

    // Made inactive: the network shows it when the game asks it to display the banner.
    static AdBanner& Create(BannerEdge edge, std::string network, AdPromotion promotion, Share share);

    BannerEdge edge() const { return edge_; }
    const AdPromotion& promotion() const { return promotion_; }
    // The share the strip was last laid out with, from 0 to 1.
    float share() const { return share_; }
    const engine::RectTransform& strip() const { return *strip_; }

protected:
    void LateUpdate() override { Layout(); }

private:
    void Build();
    void Layout();
    void OnClicked();

    BannerEdge edge_ = BannerEdge::Bottom;
    std::string network_;
    AdPromotion promotion_;
    Share shareOf_;
    float share_ = 0.0f;
    engine::ObjectRef<engine::RectTransform> strip_;
    engine::ObjectRef<engine::RectTransform> content_;
};

}  // namespace sdk
