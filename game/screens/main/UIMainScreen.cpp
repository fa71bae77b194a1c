// Main screen: tabs and cards, the new-song offer, the overlay timer and the quit question.
#include "game/screens/main/UIMainScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UITween.h"
#include "game/core/ObjectPool.h"
#include "game/data/GameConfig.h"
#include "game/data/NewSongOffer.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/LocalizedManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/PopupMes.h"
#include "game/ui/Tweens.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kOverlayPlacement = "inter_anyscreen_touchfree";

}  // namespace

// Without a card template no pool is made, and OnBundleSelect then spawns nothing.
void UIMainScreen::Awake() {
    Instance = this;
    if (!anim) anim.Reset(GetComponentInChildren<UIAnimation>(true));
    if (UISongItem* card = cardTemplate.get()) ObjectPool::instance().CreatePool(&card->gameObject(), kPooledCards);
}

void UIMainScreen::Start() {
    if (UIAnimation* screen = anim.get()) UIManager::SetBackAction(*screen, [this] { AskToQuit(); });
    if (engine::Button* overlay = btnOverlayAds.get()) overlay->gameObject().SetActive(false);
}

// Instance is cleared only while it still points here, so a newer screen that has already taken it
// over is not lost.
void UIMainScreen::OnDestroy() {
    CancelOverlayTimer();
    if (Instance == this) Instance = nullptr;
}

// Loads the data first, so the cards are in place when the animation starts. The overlay timer
// starts only after the animation and the caller's onCompleted. That callback may destroy the
// screen, hence the ObjectRef that is checked after it. Without an animation neither callback runs
// and no timer starts.
void UIMainScreen::Show(Callback onStart, Callback onCompleted) {
    LoadAllBundleAndSongData();
    if (UIAnimation* screen = anim.get()) {
        screen->Show(std::move(onStart),
                     [self = engine::ObjectRef<UIMainScreen>(this), onCompleted = std::move(onCompleted)] {
                         if (onCompleted) onCompleted();
                         if (UIMainScreen* alive = self.get()) alive->ResetButtonOverlayAds();
                     },
                     true);
    }
    OfferNewSong();
}

// An offer is made only when the state before the menu was Complete; otherwise the popup is put
// away. Take is reached only once a popup is known to exist, so no offer is taken that could not
// be shown.
void UIMainScreen::OfferNewSong() {
    UIPanelNewSong* popup = panelNewSong.get();
    if (GameStateManager::LastState() != GameState::Complete) {
        if (popup) popup->OnHide();
        return;
    }
    if (!popup) return;
    if (DataManager::SceneEntry song = NewSongOffer::Take()) popup->OnShow(std::move(song));
}

void UIMainScreen::Hide() {
    CancelOverlayTimer();
    if (UIAnimation* screen = anim.get()) screen->Hide();
}

void UIMainScreen::InitializeMenu() { LoadAllBundleAndSongData(); }

UIAnimStatus UIMainScreen::Status() const {
    const UIAnimation* screen = anim.get();
    return screen ? screen->Status() : UIAnimStatus::IsHide;
}

// Rebuilds data and titles side by side: entry i of one belongs to entry i of the other, and the
// tab index is used for both. A group that is empty or starts with a null entry still gets a blank
// title, because skipping it would shift all later tabs.
void UIMainScreen::LoadAllBundleAndSongData() {
    data = DataManager::ScenesAsset ? DataManager::ScenesAsset->GetAllScenesInGroup()
                                    : std::vector<game::ScenesAsset::Entries>{};
    engine::Log::Info("Init head data count = " + std::to_string(data.size()));
    std::vector<std::string> titles;
    for (const auto& group : data) titles.push_back(group.empty() || !group.front() ? "" : group.front()->bundleName);
    // The player's own folders show even when none of them can be played.
    auto own = std::find(titles.begin(), titles.end(), OwnSongs::kBundleName);
    // The empty group keeps data as long as titles; OnBundleSelect adds the problem cards to it.
    // Growing titles can invalidate the iterator, so it is taken again from the end.
    if (own == titles.end() && !DataManager::OwnSongProblems.empty()) {
        data.emplace_back();
        titles.emplace_back(OwnSongs::kBundleName);
        own = std::prev(titles.end());
    }
    ownTabIndex_ = own == titles.end() ? -1 : static_cast<std::int32_t>(own - titles.begin());
    // A tab remembered from a catalogue with more groups falls back to the first.
    if (DataManager::selectedBundleIndex < 0 || static_cast<std::size_t>(DataManager::selectedBundleIndex) >= data.size())
        DataManager::selectedBundleIndex = 0;
    if (UITabView* tabs = _tabView.get()) {
        tabs->Init(titles, [this](std::int32_t index) { OnBundleSelect(index); }, DataManager::selectedBundleIndex);
        // The built-in bundles are named by their authors; the player's own one is ours to translate.
        const auto ownTab = static_cast<std::size_t>(ownTabIndex_);
        // An index of -1 turns into a huge number in ownTab, so the sign is tested as well as the
        // size.
        if (ownTabIndex_ >= 0 && ownTab < tabs->tabHeaders.size())
            if (UITabHeader* header = tabs->tabHeaders[ownTab].get(); header && header->_tabTitle)
                UILocalizedText::Show(*header->_tabTitle, OwnSongs::kTitleKey, OwnSongs::kTitle);
    } else if (!data.empty())
        OnBundleSelect(DataManager::selectedBundleIndex);
}

// Returns the old cards to the pool before anything else, so an index out of range leaves an empty
// list and the remembered selection unchanged.
void UIMainScreen::OnBundleSelect(std::int32_t index) {
    ObjectPool& pool = ObjectPool::instance();
    for (auto& item : songItems)
        if (UISongItem* card = item.get()) pool.Recycle(card->gameObject());
    songItems.clear();
    UISongItem* original = cardTemplate.get();
    if (index < 0 || static_cast<std::size_t>(index) >= data.size()) return;
    if (original) {
        std::int32_t position = 0;
        const auto spawn = [&]() -> UISongItem* {
            UISongItem* card = pool.Spawn(original->gameObject(), _songConTainer.get()).GetComponent<UISongItem>();
            if (card) songItems.emplace_back(card);
            return card;
        };
        // The position runs on from the songs to the problem cards: with two songs at 0 and 1, the
        // first problem gets 2. It moves only when a card was really spawned.
        for (const DataManager::SceneEntry& song : data[static_cast<std::size_t>(index)])
            if (UISongItem* card = spawn()) card->Init(song, position++, nullptr, false);
        if (index == ownTabIndex_)
            for (const OwnSongs::Problem& problem : DataManager::OwnSongProblems)
                if (UISongItem* card = spawn()) card->InitProblem(problem.folder, problem.reason, position++);
    }
    DataManager::selectedBundleIndex = index;
    if (engine::ScrollRect* header = headerScrollRect.get()) {
        const float groups = static_cast<float>(data.size());
        // Spreads the tabs evenly over 0 to 1: index 2 of 5 gives 2 / 4 = 0.5. A single group
        // would divide by zero, so it uses 0.
        header->SetHorizontalNormalizedPosition(
            groups > 1.0f ? std::clamp(static_cast<float>(index) / (groups - 1.0f), 0.0f, 1.0f) : 0.0f);
    }
    if (engine::ScrollRect* content = contentScrollRect.get()) content->SetVerticalNormalizedPosition(1.0f);
    if (engine::RectTransform* panel = panelListViewRect.get()) {
        // A slide still running from the last choice is stopped first, or two tweens would move
        // the same panel. Without a tween manager the panel goes straight to 0, as it would
        // otherwise stay at the slide's starting point.
        Tweens::Kill(panel);
        engine::Vector2 at = panel->anchoredPosition();
        panel->SetAnchoredPosition({at.x, kPanelSlideFrom});
        if (engine::TweenManager* tweens = engine::TweenManager::current())
            engine::UITween::DOAnchorPosY(*tweens, *panel, 0.0f, kPanelSlideSeconds);
        else
            panel->SetAnchoredPosition({at.x, 0.0f});
    }
}

void UIMainScreen::CancelOverlayTimer() {
    if (overlayTimer_) overlayTimer_->Kill();
    overlayTimer_.reset();
}

bool UIMainScreen::OverlayTimerPending() const { return overlayTimer_ && overlayTimer_->IsActive(); }

// Puts the overlay back to hidden with no listener and starts the wait afresh. It runs after the
// screen is shown and again after each overlay advert, so the cycle repeats until Hide or
// OnDestroy cancels the timer. The timer needs the button, the config with its switch on, and a
// tween manager.
void UIMainScreen::ResetButtonOverlayAds() {
    engine::Button* overlay = btnOverlayAds.get();
    if (overlay) {
        overlay->gameObject().SetActive(false);
        overlay->onClick().RemoveAllListeners();
    }
    CancelOverlayTimer();
    game::GameConfig* config = DataManager::GameConfig();
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!overlay || !config || !config->inter_anyscreen_touchfree_on() || !tweens) return;
    const float seconds = static_cast<float>(config->timeForFreeTouchAtHome());
    overlayTimer_ = tweens->DelayedCall(seconds, [self = engine::ObjectRef<UIMainScreen>(this)] {
        UIMainScreen* screen = self.get();
        engine::Button* button = screen ? screen->btnOverlayAds.get() : nullptr;
        if (!button) return;
        // The timer has fired, so its handle is dropped and OverlayTimerPending reports false
        // while the overlay waits for a touch.
        screen->overlayTimer_.reset();
        button->gameObject().SetActive(true);
        button->onClick().AddListener(screen, [screen] { screen->OnOverlayTapped(); });
    });
}

void UIMainScreen::OnOverlayTapped() {
    engine::Log::Info(kOverlayPlacement);
    // With the listener gone, further taps cannot ask for a second advert while this one is
    // pending. The callback ignores the result, so a failed advert restarts the wait just as a
    // shown one does.
    if (engine::Button* overlay = btnOverlayAds.get()) overlay->onClick().RemoveAllListeners();
    MainScreenAdverts::showInterstitial(
        [self = engine::ObjectRef<UIMainScreen>(this)](AdEvent, AdType) {
            if (UIMainScreen* screen = self.get()) screen->ResetButtonOverlayAds();
        },
        kOverlayPlacement, "default", false);
}

// The popup can outlive the screen, so YES checks that the screen still exists and that quit is
// set; if not, it does nothing. NO has no handler.
void UIMainScreen::AskToQuit() {
    PopupMes::Show(LocalizedManager::Text("quit", "QUIT"), LocalizedManager::Text("quit_game_question", "Quit the game?"),
                   LocalizedManager::Text("yes", "YES"),
                   [self = engine::ObjectRef<UIMainScreen>(this)] {
                       if (UIMainScreen* screen = self.get(); screen && screen->quit) screen->quit();
                   },
                   LocalizedManager::Text("no", "NO"), nullptr, std::nullopt, true);
}

// The cards already spawned are remapped along with the wired fields. A new reference field in
// this class needs a line here too.
void UIMainScreen::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    for (auto& item : songItems) map.Remap(item);
    map.Remap(headerScrollRect);
    map.Remap(_tabView);
    map.Remap(_songConTainer);
    map.Remap(cardTemplate);
    map.Remap(contentScrollRect);
    map.Remap(panelListViewRect);
    map.Remap(panelNewSong);
    map.Remap(btnOverlayAds);
}

}  // namespace game
