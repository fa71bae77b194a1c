// Building and running the advert card: a poster for one of our songs, the count-down, the close button.
#include "sdk/ads/AdCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdArt.h"

#include <cmath>
#include <utility>

namespace sdk {

using engine::Color;
using engine::GameObject;
using engine::SpriteFactory;
using engine::Vector2;
using namespace ad_art;

AdCard& AdCard::Open(Options options, std::function<void()> onWatched, std::function<void()> onClosed) {
    GameObject& root = GameObject::Create(std::string(kObjectName));
    engine::Object::DontDestroyOnLoad(root);
    auto& card = root.AddComponent<AdCard>();
    card.options_ = std::move(options);
    card.onWatched_ = std::move(onWatched);
    card.onClosed_ = std::move(onClosed);
    // Build reads the options, so they are stored first. Refresh then fills the texts Build leaves
    // empty and sets the close button's visibility, without waiting for the first Update.
    card.Build();
    card.Refresh();
    return card;
}

// The second way in matters when closableAfterSeconds is longer than the advert: once watched, the
// card can be closed anyway.
bool AdCard::closable() const { return watched_ || elapsed_ >= options_.closableAfterSeconds; }

double AdCard::remainingSeconds() const { return std::max(0.0, options_.advertSeconds - elapsed_); }

void AdCard::Close() {
    // The close button, the back key and the end of the advert all come through here. An early
    // request is ignored, and closed_ lets onClosed_ run at most once.
    if (closed_ || !closable()) return;
    closed_ = true;
    // Moved to a local before the card is destroyed, so the call at the end does not depend on the
    // card's members. Running it last also means the card is finished with when the callback acts.
    const std::function<void()> onClosed = std::move(onClosed_);
    Destroy(gameObject());
    if (onClosed) onClosed();
}

void AdCard::Update() {
    if (closed_) return;
    // Unscaled time keeps the advert running when the game's time is slowed or stopped.
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (!watched_ && elapsed_ >= options_.advertSeconds) {
        // Set before the callback, so that closable() already holds while it runs.
        watched_ = true;
        // The member is emptied before the call, so the callback cannot run twice.
        if (onWatched_) std::exchange(onWatched_, nullptr)();
        // watched_ is set by now, so Close goes through. Returning at once skips the refresh of a
        // card that is being destroyed.
        if (options_.closeWhenWatched) return Close();
    }
    Refresh();
    // Comes last so that nothing touches the card after Close. Until closable() holds, the key has
    // no effect here.
    if (engine::Input::backKeyDown()) Close();
}

void AdCard::Refresh() {
    const bool counting = remainingSeconds() > 0.0;
    if (countdown_) countdown_->SetActive(counting);
    // Rounded up, so 4.2 seconds left shows 5, and 0 is reached only when the counter is hidden.
    if (countdownText_) countdownText_->SetText(std::to_string(static_cast<int>(std::ceil(remainingSeconds()))));
    if (closeButton_) closeButton_->SetActive(closable());
    // An advert of no length shows a full bar instead of dividing by zero. Otherwise 7.5 seconds
    // of 30 fill a quarter, and the share stops at 1.
    if (progress_ && options_.advertSeconds > 0.0)
        progress_->SetFillAmount(static_cast<float>(std::min(1.0, elapsed_ / options_.advertSeconds)));
    else if (progress_)
        progress_->SetFillAmount(1.0f);
    if (hint_) hint_->SetText(HintText());
}

std::string AdCard::HintText() const {
    const int left = static_cast<int>(std::ceil(remainingSeconds()));
    // Tested first, so a rewarded card speaks of the reward even when it can already be closed
    // early or closes by itself.
    if (options_.kind == Kind::Rewarded)
        return watched_ ? "Reward earned! Close the advert to collect it"
                        : "Watch to the end to earn your reward (" + std::to_string(left) + " s)";
    if (options_.closeWhenWatched) return "The game goes on in " + std::to_string(left) + " s";
    if (closable()) return "Thanks for watching";
    // Reached only while the card cannot be closed, so the difference is above zero and the number
    // shown is at least 1.
    const int untilClose = static_cast<int>(std::ceil(options_.closableAfterSeconds - elapsed_));
    return "You can close the advert in " + std::to_string(untilClose) + " s";
}

void AdCard::Build() {
    GameObject& root = gameObject();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    root.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);

    // Covers the whole screen and takes every press, so nothing below is touched.
    GameObject& backdrop = GameObject::Create("Backdrop", root.transform());
    auto& backdropRect = engine::RectTransform::Of(backdrop);
    backdropRect.SetAnchorMin({0.0f, 0.0f});
    backdropRect.SetAnchorMax({1.0f, 1.0f});
    backdropRect.SetSizeDelta({0.0f, 0.0f});
    // With no sprite this is a plain colour, about 96% opaque. It is created before the other
    // pieces so that they lie over it and the close button still gets its presses.
    Picture(backdrop, std::nullopt, Color::FromBytes(10, 6, 22, 245)).SetRaycastTarget(true);

    const Vector2 topLeft{0.0f, 1.0f};
    const Vector2 topRight{1.0f, 1.0f};
    GameObject& badge = Child(root, "AdBadge", topLeft, {110.0f, -100.0f}, {120.0f, 70.0f});
    Picture(badge, Rounded(120, 70, 16.0f), kBadge);
    Label(badge, "Text", {}, {120.0f, 70.0f}, 40, "AD", kInk);
    // The box is 460 wide and centred at 420, so the left-aligned text starts at 190, just past
    // the badge, which ends at 170.
    Label(root, "Sponsor", {420.0f, -100.0f}, {460.0f, 60.0f}, 32, "Sponsored by " + options_.network, kSoftText, topLeft,
          engine::TextAnchor::MiddleLeft);

    GameObject& countdown = Child(root, "Countdown", topRight, {-110.0f, -100.0f}, {124.0f, 124.0f});
    Picture(countdown, SpriteFactory::ToSprite(SpriteFactory::Circle(124, {.fill = kCardColor, .outline = options_.promotion.accent,
                                                                             .outlineWidth = 8.0f})),
            Color::white());
    // Left empty here; Refresh writes the number.
    countdownText_.Reset(&Label(countdown, "Seconds", {}, {124.0f, 124.0f}, 54, "", Color::white()));
    countdown_.Reset(&countdown);

    GameObject& close = Child(root, std::string(kCloseButtonName), topRight, {-300.0f, -100.0f}, {200.0f, 96.0f});
    auto& closeImage = Picture(close, Rounded(200, 96, 48.0f), Color::FromBytes(250, 246, 255));
    // Picture turns touches off, and the button needs them on its face.
    closeImage.SetRaycastTarget(true);
    auto& closeButton = close.AddComponent<engine::Button>();
    closeButton.SetTargetGraphic(&closeImage);
    closeButton.onClick().AddListener(engine::UIEvent<>::Listener::Bind(this, &AdCard::Close));
    Label(close, "Text", {}, {200.0f, 96.0f}, 38, "CLOSE", kInk);
    // Refresh switches this whole object, text included, so the button is hidden until closable()
    // holds.
    closeButton_.Reset(&close);

    const Color accent = options_.promotion.accent;
    GameObject& card = Child(root, "Card", {0.5f, 0.5f}, {0.0f, 20.0f}, {900.0f, 1240.0f});
    Picture(card, Rounded(900, 1240, 48.0f), kCardColor);
    // The card is 1240 high, so its top is at 620. The poster spans -20 to 600, which leaves a
    // margin of 20 above it and the lower half for the texts.
    GameObject& poster = Child(card, "Poster", {0.5f, 0.5f}, {0.0f, 290.0f}, {860.0f, 620.0f});
    Picture(poster, SpriteFactory::ToSprite(RoundedGradient(860, 620, 36.0f, accent, kInk)), Color::white());
    GameObject& tag = Child(poster, "NewSongTag", {0.0f, 1.0f}, {150.0f, -60.0f}, {220.0f, 64.0f});
    Picture(tag, Rounded(220, 64, 32.0f), Color::white());
    Label(tag, "Text", {}, {220.0f, 64.0f}, 30, "NEW SONG", accent);
    for (int lane = 0; lane < 4; ++lane) {
        // The centres are at -270, -90, 90 and 270, even about the middle, with 30 units between
        // arrows 150 wide.
        GameObject& arrow = Child(poster, "Arrow" + std::to_string(lane), {0.5f, 0.5f}, {-270.0f + 180.0f * lane, 30.0f},
                                  {150.0f, 150.0f});
        Picture(arrow, LaneArrow(150, lane), Color::white());
    }
    Label(poster, "Brand", {0.0f, -220.0f}, {800.0f, 70.0f}, 48, "RHYTHM DUEL", Color::white());

    Label(card, "Title", {0.0f, -110.0f}, {860.0f, 110.0f}, 76, options_.promotion.title, Color::white());
    Label(card, "Subtitle", {0.0f, -200.0f}, {860.0f, 60.0f}, 38, options_.promotion.subtitle, kSoftText);
    GameObject& action = Child(card, "CallToAction", {0.5f, 0.5f}, {0.0f, -330.0f}, {460.0f, 116.0f});
    Picture(action, Rounded(460, 116, 58.0f), accent);
    Label(action, "Text", {}, {460.0f, 116.0f}, 50, options_.promotion.callToAction, Color::white());

    GameObject& track = Child(card, "Progress", {0.5f, 0.5f}, {0.0f, -480.0f}, {780.0f, 24.0f});
    Picture(track, Rounded(780, 24, 12.0f), kInk);
    GameObject& fill = Child(track, "Fill", {0.5f, 0.5f}, {}, {780.0f, 24.0f});
    auto& fillImage = Picture(fill, Rounded(780, 24, 12.0f), accent);
    // A filled image is revealed from the left by its fill amount and keeps its size, so the
    // rounded ends are not squeezed as the bar grows.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage.SetFillOrigin(engine::Image::OriginHorizontal::Left);
    // Refresh drives the fill alone; the track behind it stays whole to show the full length.
    progress_.Reset(&fillImage);
    hint_.Reset(&Label(card, "Hint", {0.0f, -540.0f}, {860.0f, 56.0f}, 30, "", kSoftText));
}

}  // namespace sdk
