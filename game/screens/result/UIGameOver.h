// The result screen after every song: won layout with stars, accuracy, coins and the multiplier roulette, lost layout, next songs.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/flow/GameState.h"
#include "game/gameplay/GameCompleteResultDatum.h"
#include "game/screens/main/UIStageBarView.h"
#include "game/screens/result/HitErrorHistogram.h"
#include "game/screens/result/NextSongCard.h"
#include "game/screens/result/RouletteController.h"
#include "game/ui/UIAnimStatus.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: every ObjectRef below (see ResultScreenBuilder). Put the component on an object
// that stays active: the screen's own animation is `anim`, on a child. The run's counts, best
// combo and new-best flag come from Song::instance when there is one. Escape is the home button.
class UIGameOver : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view kRewardPlacement = "ads_X5_coin_by_ads";
    static constexpr std::string_view kRewardItem = "cash";
    static constexpr std::string_view kLosePlacement = "inter_youlose_screen";

    static inline UIGameOver* instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;
    engine::ObjectRef<UIAnimation> animWin;
    engine::ObjectRef<UIAnimation> animLose;
    engine::ObjectRef<UIAnimation> animContinue;
    engine::ObjectRef<UIAnimation> animRoulette;
    engine::ObjectRef<RouletteController> rouletteController;
    engine::ObjectRef<UIAnimation> animNextSongs;
    std::vector<engine::ObjectRef<NextSongCard>> nextSongitems;
    engine::ObjectRef<UIStageBarView> starsRatingView;
    engine::ObjectRef<engine::Text> txt_Accurate;
    engine::ObjectRef<engine::Text> txtLevel;
    engine::ObjectRef<engine::Text> txtCoin;
    engine::ObjectRef<engine::Text> txtScaleCoin;
    engine::ObjectRef<engine::Text> txtNoScaleCoin;
    // The run's statistics, on both layouts.
    engine::ObjectRef<engine::Text> txtScore;
    engine::ObjectRef<engine::Text> txtSick;
    engine::ObjectRef<engine::Text> txtGood;
    engine::ObjectRef<engine::Text> txtBad;
    engine::ObjectRef<engine::Text> txtMiss;
    engine::ObjectRef<engine::Text> txtCombo;
    engine::ObjectRef<engine::GameObject> newBestObject;
    // Where the run's hits fell, on both layouts.
    engine::ObjectRef<HitErrorHistogram> hitErrorHistogram;
    engine::ObjectRef<engine::Button> scaleRewadButton;
    engine::ObjectRef<engine::Button> noScaleButton;
    engine::ObjectRef<engine::Button> winbackButton;
    engine::ObjectRef<engine::Button> loseBackButton;
    engine::ObjectRef<engine::Button> restartButton;
    engine::ObjectRef<engine::Button> nextButton;
    engine::ObjectRef<engine::Button> nextButtonByAd;

    std::optional<GameCompleteResultDatum> gameCompleteDatum;
    std::int32_t scaleAds = 1;
    float timeDelayBtnBack = 3.0f;
    std::int32_t rebornCount = 0;
    std::int32_t rebornCountMax = 1;
    UIAnimStatus Status = UIAnimStatus::IsHide;

    // Complete: data a GameCompleteResultDatum or none; GameOver: a bool or none.
    void Show(GameState gameState, const std::any& data);
    void Hide(Callback onHideDone = nullptr);
    void ShowResult(bool isWin);
    void ShowPanelNextSong(const std::vector<DataManager::SceneEntry>& avaiableSongs);
    bool IsShowContinue() const { return rebornCount < rebornCountMax; }

    void BackClick();
    void RestartClick();
    void NextClick();
    void ScaleCashX5Click();
    void NoScaleCashClick();
    void NextByAdClick();

    // "87.5%": the ratio as a percentage with one decimal, as the accuracy label shows it.
    static std::string AccuracyPercent(float correctRatio);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnShowResult(bool isWin);
    void ShowWinButtons();
    void ShowLoseButtons();
    void FillRunStats(bool isWin);
    void CheckToShowInterstitialAds(const std::string& item, Callback onDone = nullptr);
    void RequestLoseInterstitial();
    // Pays the song's coins with `multiplier` (once), then goes on to the next songs 1 s later.
    void TakeCoins(std::int32_t multiplier, const engine::Button* from);
    void SetClaimsInteractable(bool interactable);
    engine::Routine DoOfferPlainClaim();
    engine::Routine DoNextAfter(float seconds);
    void StopRoutines();

    std::vector<engine::Coroutine> routines_;
    // Counts the shows, so a late advert answer of an earlier result changes nothing.
    std::int32_t showCount_ = 0;
};

}  // namespace game
