// The full-screen advert of the stand-in network: a promotion card with a count-down and a close button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "sdk/ads/AdPromotion.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace sdk {

// Lives on a root canvas of its own, above every screen, and keeps the pointer from the game
// below. Its clock is real time, so it counts down while the game's time scale is 0. The
// close button (and Escape, the desktop's back) works once the card may be closed.
class AdCard : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    struct Options {
        Kind kind = Kind::Interstitial;
        std::string network;
        AdPromotion promotion;
        double advertSeconds = 5.0;
        double closableAfterSeconds = 2.0;
        // Closes itself when the count-down ends, as an app-open advert hands back to the game.
        bool closeWhenWatched = false;
    };

    static constexpr int kSortingOrder = 32000;
    static constexpr std::string_view kObjectName = "AdvertCard";
    static constexpr std::string_view kCloseButtonName = "CloseButton";

    // onWatched: the count-down reached its end; onClosed: the player closed the card, which
    // is then gone. Either may be empty.
    static AdCard& Open(Options options, std::function<void()> onWatched, std::function<void()> onClosed);

    const Options& options() const { return options_; }
    bool closable() const;
    bool watched() const { return watched_; }
    double remainingSeconds() const;
    // Closes the card when it may be closed; otherwise does nothing.
    void Close();

protected:
    void Update() override;

private:
    void Build();
    void Refresh();
    std::string HintText() const;

    Options options_;
    std::function<void()> onWatched_;
    std::function<void()> onClosed_;
    double elapsed_ = 0.0;
    bool watched_ = false;
    bool closed_ = false;
    engine::ObjectRef<engine::GameObject> countdown_;
    engine::ObjectRef<engine::Text> countdownText_;
    engine::ObjectRef<engine::GameObject> closeButton_;
    engine::ObjectRef<engine::Image> progress_;
    engine::ObjectRef<engine::Text> hint_;
};

}  // namespace sdk
