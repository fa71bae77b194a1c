// The menu of the idle game: the song groups as tabs over a list of song cards, the new-song
// popup after a won song, the touch-free interstitial overlay and the quit question on Escape.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/DataManager.h"
#include "game/screens/main/UIPanelNewSong.h"
#include "game/screens/main/UISongItem.h"
#include "game/screens/main/UITabView.h"
#include "game/ui/UIAnimStatus.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim (found among the children when unset), headerScrollRect, _tabView,
// _songConTainer, cardTemplate (an inactive UISongItem), contentScrollRect, panelListViewRect,
// panelNewSong (optional), btnOverlayAds, quit (what YES of the quit question does; the scene
// builder gives the window's close).
class UIMainScreen : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr int kPooledCards = 15;
    static constexpr float kPanelSlideFrom = -200.0f;
    static constexpr float kPanelSlideSeconds = 0.3f;

    static inline UIMainScreen* Instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;
    std::vector<game::ScenesAsset::Entries> data;
    std::vector<engine::ObjectRef<UISongItem>> songItems;
    engine::ObjectRef<engine::ScrollRect> headerScrollRect;
    engine::ObjectRef<UITabView> _tabView;
    engine::ObjectRef<engine::Transform> _songConTainer;
    engine::ObjectRef<UISongItem> cardTemplate;
    engine::ObjectRef<engine::ScrollRect> contentScrollRect;
    engine::ObjectRef<engine::RectTransform> panelListViewRect;
    engine::ObjectRef<UIPanelNewSong> panelNewSong;
    engine::ObjectRef<engine::Button> btnOverlayAds;
    Callback quit;

    void Show(Callback onStart = nullptr, Callback onCompleted = nullptr);
    void Hide();
    void InitializeMenu();
    UIAnimStatus Status() const;
    void OnBundleSelect(std::int32_t index);
    void ResetButtonOverlayAds();
    // The back action: a question whose YES runs quit.
    void AskToQuit();
    bool OverlayTimerPending() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void LoadAllBundleAndSongData();
    void OfferNewSong();
    void CancelOverlayTimer();
    void OnOverlayTapped();

    std::optional<engine::Tween> overlayTimer_;
    // The tab of the player's own songs, or -1.
    std::int32_t ownTabIndex_ = -1;
};

}  // namespace game
