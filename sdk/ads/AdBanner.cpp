// Building the banner strip and keeping it to its edge and its share of the screen.
#include "sdk/ads/AdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdArt.h"

#include <algorithm>
#include <utility>

namespace sdk {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ad_art;

namespace {

constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kRight{1.0f, 0.5f};
// Room the title and subtitle leave for the badge and icon on the left, the button on the right.
constexpr float kTextLeft = 190.0f;
// These follow from the positions in Build: the icon, centred at 132 and 84 wide, ends at 174, and
// the button, centred 140 from the right edge and 230 wide, begins 255 from it.
constexpr float kTextRight = 270.0f;

// A line of text across the content's width between the icon and the button.
engine::Text& Line(GameObject& content, const std::string& name, float y, float height, int fontSize, const std::string& text,
                   Color color) {
    // The negative width is the content's width less both margins, and it makes sense only once
    // the anchors are spread below. The offset of -40 shares the margins out unevenly: in a
    // content 1000 wide the line is 540 wide and runs from 190 to 730.
    engine::Text& label = Label(content, name, {(kTextLeft - kTextRight) / 2.0f, y}, {-(kTextLeft + kTextRight), height},
                                fontSize, text, color, kLeft, engine::TextAnchor::MiddleLeft);
    auto& rect = engine::RectTransform::Of(label.gameObject());
    // Label put both anchors on the left edge. Spreading them to both edges makes the line grow
    // and shrink with the content, whose width Layout changes.
    rect.SetAnchorMin(kLeft);
    rect.SetAnchorMax(kRight);
    return label;
}

}  // namespace

AdBanner& AdBanner::Create(BannerEdge edge, std::string network, AdPromotion promotion, Share share) {
    GameObject& root = GameObject::Create(std::string(kObjectName));
    engine::Object::DontDestroyOnLoad(root);
    // Done before the component is added, so that no frame update reaches a banner whose strip_
    // and content_ are still unset.
    root.SetActive(false);
    auto& banner = root.AddComponent<AdBanner>();
    banner.edge_ = edge;
    banner.network_ = std::move(network);
    banner.promotion_ = std::move(promotion);
    banner.shareOf_ = std::move(share);
    // Build reads the edge and the promotion, so the fields are filled first. Layout comes after
    // it because it uses the rectangles that Build stores.
    banner.Build();
    banner.Layout();
    return banner;
}

void AdBanner::Build() {
    GameObject& root = gameObject();
    root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    const Color accent = promotion_.accent;

    GameObject& strip = GameObject::Create(std::string(kStripName), root.transform());
    auto& stripRect = engine::RectTransform::Of(strip);
    // With no size of its own the strip is exactly as large as the span of its anchors, which
    // Layout sets.
    stripRect.SetSizeDelta({});
    auto& background = Picture(strip,
                               engine::SpriteFactory::ToSprite(engine::SpriteFactory::Gradient(
                                   256, 4, kInk, Color::Lerp(kCardColor, accent, 0.35f), engine::GradientDirection::Horizontal)),
                               Color::white());
    // Picture lets presses through; the strip must take them for its button and to keep them from
    // the game below.
    background.SetRaycastTarget(true);
    auto& button = strip.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    button.onClick().AddListener(engine::UIEvent<>::Listener::Bind(this, &AdBanner::OnClicked));
    strip_.Reset(&stripRect);

    // A rim in the accent colour on the side that faces the game.
    const float rimAt = edge_ == BannerEdge::Bottom ? 1.0f : 0.0f;
    GameObject& rim = GameObject::Create("Rim", strip.transform());
    auto& rimRect = engine::RectTransform::Of(rim);
    rimRect.SetAnchorMin({0.0f, rimAt});
    rimRect.SetAnchorMax({1.0f, rimAt});
    // The pivot lies on the same edge as the anchors, so the 3 units of height go into the strip.
    // For a bottom banner the rim hangs down from the strip's top edge.
    rimRect.SetPivot({0.5f, rimAt});
    rimRect.SetSizeDelta({0.0f, 3.0f});
    Picture(rim, std::nullopt, accent);

    GameObject& content = GameObject::Create("Content", strip.transform());
    // Neither size nor scale is set here, as Layout works out both from the strip.
    content_.Reset(&engine::RectTransform::Of(content));

    GameObject& badge = Child(content, "AdBadge", kLeft, {46.0f, 0.0f}, {68.0f, 44.0f});
    Picture(badge, Rounded(68, 44, 10.0f), kBadge);
    Label(badge, "Text", {}, {68.0f, 44.0f}, 28, "AD", kInk);

    GameObject& icon = Child(content, "Icon", kLeft, {132.0f, 0.0f}, {84.0f, 84.0f});
    Picture(icon, engine::SpriteFactory::ToSprite(RoundedGradient(84, 84, 18.0f, accent, kInk)), Color::white());
    Picture(Child(icon, "Arrow", {0.5f, 0.5f}, {}, {56.0f, 56.0f}), LaneArrow(56, 2), Color::white());

    Line(content, "Title", 18.0f, 46.0f, 38, promotion_.title, Color::white());
    Line(content, "Subtitle", -24.0f, 34.0f, 26, promotion_.subtitle, kSoftText);

    GameObject& action = Child(content, "CallToAction", kRight, {-140.0f, 0.0f}, {230.0f, 68.0f});
    Picture(action, Rounded(230, 68, 34.0f), accent);
    Label(action, "Text", {}, {230.0f, 68.0f}, 30, promotion_.callToAction, Color::white());
}

void AdBanner::Layout() {
    // An empty function means the default share. The clamp keeps the strip within the screen
    // whatever the function returns.
    share_ = std::clamp(shareOf_ ? shareOf_() : kDefaultShare, 0.0f, 1.0f);
    if (edge_ == BannerEdge::Bottom) {
        strip_->SetAnchorMin({0.0f, 0.0f});
        strip_->SetAnchorMax({1.0f, share_});
    } else {
        // A share of 0.05 spans 0.95 to 1 of the screen's height.
        strip_->SetAnchorMin({0.0f, 1.0f - share_});
        strip_->SetAnchorMax({1.0f, 1.0f});
    }
    // The content keeps its proportions at any strip size: laid out at the design height
    // across the strip's width, then scaled to the strip, and no wider than it.
    const engine::Rect area = strip_->rect();
    // The anchors must be set by now, since the area comes from them. A strip of 1080 by 96 gives
    // the smaller of 0.96 and 1.08, so the content is 1125 by 100 and shows as 1080 by 96. A strip
    // of 800 by 96 gives 0.8: the content is 1000 by 100 and shows as 800 by 80, with 8 units free
    // above and below.
    const float scale = std::min(area.height / kDesignHeight, area.width / kMinDesignWidth);
    // A strip with no width or height gives a scale of 0, which must not be divided by.
    content_->SetSizeDelta({scale > 0.0f ? area.width / scale : 0.0f, kDesignHeight});
    content_->transform().SetLocalScale({scale, scale, 1.0f});
}

void AdBanner::OnClicked() { engine::Log::Info("[" + network_ + "] Banner clicked: " + promotion_.title); }

}  // namespace sdk
