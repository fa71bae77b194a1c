// The result screen's steps: show, the two layouts, the claims, the next songs, back and restart.
#include "game/screens/result/UIGameOver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/data/EarnedCoins.h"
#include "game/data/GameStatisticsManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Runs the result screen from the end of a song until the player moves on. Show picks the won or
// lost layout; ShowResult fills the texts and chains the outer animation, the layout's animation
// and OnShowResult, which brings up the buttons. On a win the roulette keeps scaleAds current
// until a claim stops it, pays through EarnedCoins and, a second later, leads to NextClick. Status
// blocks a second opening, showCount_ rejects late advert answers, and routines_ holds the timed
// steps that Hide has to cancel. Scene references may be unset, so these helpers skip missing
// ones.
void SetShown(const engine::ObjectRef<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

bool IsShown(const engine::ObjectRef<engine::Button>& button) {
    return button && button->gameObject().activeSelf();
}

void SetText(const engine::ObjectRef<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const engine::ObjectRef<engine::Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

// Rounds to tenths of a percent before printing, because printf may resolve an exact tie
// downwards: 0.0625 becomes 62.5, rounds to 63 and prints "6.3%", where printing 6.25 directly can
// give 6.2.
std::string UIGameOver::AccuracyPercent(float correctRatio) {
    // Rounded half away from zero at one decimal, as a percentage format does.
    const double tenths = std::round(static_cast<double>(correctRatio) * 1000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
    return text;
}

void UIGameOver::Awake() {
    instance = this;
    // Falls back to an animation on this same object when none is wired. If there is none either,
    // ShowResult and Hide go on without the outer step.
    if (!anim) anim.Reset(GetComponent<UIAnimation>());
    // The layouts stay active from here on; their UIAnimation decides whether they are seen.
    for (const auto* layout : {&animWin, &animLose, &animContinue})
        if (*layout) (*layout)->gameObject().SetActive(true);
    if (anim) UIManager::SetBackAction(*anim, [this] { BackClick(); });
}

// Unwired buttons are skipped. The listener put on scaleRewadButton here is replaced at each
// roulette step, see ShowWinButtons.
void UIGameOver::Start() {
    const auto wire = [this](const engine::ObjectRef<engine::Button>& button, void (UIGameOver::*handler)()) {
        if (button) button->onClick().AddListener(engine::Delegate<void()>::Bind(this, handler));
    };
    wire(winbackButton, &UIGameOver::BackClick);
    wire(loseBackButton, &UIGameOver::BackClick);
    wire(scaleRewadButton, &UIGameOver::ScaleCashX5Click);
    wire(noScaleButton, &UIGameOver::NoScaleCashClick);
    wire(restartButton, &UIGameOver::RestartClick);
    wire(nextButton, &UIGameOver::NextClick);
    wire(nextButtonByAd, &UIGameOver::NextByAdClick);
    for (const auto& card : nextSongitems)
        if (card) card->onPlay = [this] { Hide(); };
    Status = UIAnimStatus::IsHide;
}

void UIGameOver::OnDestroy() {
    // A newer screen may have registered itself in its own Awake; its entry must survive the end
    // of this one.
    if (instance == this) instance = nullptr;
}

// Covers every ObjectRef of the class, the list of cards included. A reference field added to the
// header needs its line here too.
void UIGameOver::RemapReferences(const engine::CloneMap& map) {
    for (auto* ref : {&anim, &animWin, &animLose, &animContinue, &animRoulette, &animNextSongs}) map.Remap(*ref);
    map.Remap(rouletteController);
    for (auto& card : nextSongitems) map.Remap(card);
    map.Remap(starsRatingView);
    for (auto* ref : {&txt_Accurate, &txtLevel, &txtCoin, &txtScaleCoin, &txtNoScaleCoin, &txtScore, &txtSick, &txtGood,
                      &txtBad, &txtMiss, &txtCombo})
        map.Remap(*ref);
    map.Remap(newBestObject);
    map.Remap(hitErrorHistogram);
    for (auto* ref : {&scaleRewadButton, &noScaleButton, &winbackButton, &loseBackButton, &restartButton, &nextButton,
                      &nextButtonByAd})
        map.Remap(*ref);
}

// Cancels the delayed plain claim and the delayed NextClick, so neither fires on a screen that has
// been closed. Handles of routines that ended by themselves stay in the list until this call.
void UIGameOver::StopRoutines() {
    for (const engine::Coroutine& routine : routines_) StopCoroutine(routine);
    routines_.clear();
}

void UIGameOver::Show(GameState gameState, const std::any& data) {
    StopRoutines();
    ++DataManager::idleBGIndex;
    // Only a fully hidden screen opens. A call that comes while it is opening, open or closing
    // ends here.
    if (Status != UIAnimStatus::IsHide) return;
    Status = UIAnimStatus::IsAnimationShow;
    // Raised after the check above, so a dropped call does not invalidate the advert answer the
    // open screen is waiting for.
    ++showCount_;
    // Start without these buttons; OnShowResult brings back those of the layout in use once its
    // animation reports.
    for (const auto* button : {&loseBackButton, &restartButton, &nextButtonByAd, &noScaleButton, &winbackButton,
                               &nextButton})
        SetShown(*button, false);

    if (gameState == GameState::Complete) {
        // The pointer form of any_cast gives null for empty data or another type instead of
        // throwing. Stars and accuracy are then hidden, and the score falls back to the running
        // stats.
        const auto* result = std::any_cast<GameCompleteResultDatum>(&data);
        gameCompleteDatum = result ? std::optional(*result) : std::nullopt;
        if (starsRatingView) {
            starsRatingView->gameObject().SetActive(result != nullptr);
            // The view is given the rating less one: a rating of 3 is passed as 2.
            if (result) starsRatingView->FillStateView(result->starRating - 1);
        }
        SetShown(txt_Accurate, result != nullptr);
        if (result && txt_Accurate)
            UILocalizedText::Show(*txt_Accurate, "accuracy", "Accurate: {0}", {AccuracyPercent(result->correctRatio)});
        ShowResult(true);
    } else if (gameState == GameState::GameOver) {
        const auto* revive = std::any_cast<bool>(&data);
        if (revive) SoundManager::Play("sfx_type");
        // No revive panel is built: the conductor never asks for one.
        ShowResult(false);
    }
}

// Texts are filled before an animation starts, so the layout never appears with the previous
// song's numbers.
void UIGameOver::ShowResult(bool isWin) {
    const DataManager::SceneEntry scene = DataManager::CurrentScene();
    SetText(txtLevel, scene ? engine::ToUpperAscii(scene->songName) : std::string());
    SetText(txtCoin, "+" + std::to_string(GameStatisticsManager::cashEarn));
    FillRunStats(isWin);
    // Puts away the next-songs panel that an earlier result may have left open.
    if (animNextSongs) animNextSongs->Hide();

    UIAnimation* layout = (isWin ? animWin : animLose).get();
    const engine::ObjectRef<UIGameOver> self(this);
    // Each link passes straight on when its animation is missing, so the buttons still come. The
    // screen is held as an ObjectRef because the callbacks may run after it is gone.
    const auto showLayout = [self, layout, isWin] {
        if (!self) return;
        if (!layout) {
            self->OnShowResult(isWin);
            return;
        }
        layout->Show(nullptr, [self, isWin] {
            if (self) self->OnShowResult(isWin);
        }, false);
    };
    // An outer animation that is already shown is not asked again; the layout starts directly.
    if (anim && anim->Status() == UIAnimStatus::IsShow)
        showLayout();
    else if (anim)
        anim->Show(showLayout, nullptr, false);
    else
        showLayout();

    // Requested right after the animations are started, without waiting for OnShowResult.
    CheckToShowInterstitialAds("result");
}

void UIGameOver::FillRunStats(bool isWin) {
    const Song* song = Song::instance;
    const PlayerStat stats = song ? song->playerOneStats : PlayerStat{};
    // A win with result data shows the score from that data; a loss, or a win without data, shows
    // the player's current score. With no Song at all the counts come from a default PlayerStat
    // and the new-best mark stays off.
    const std::int32_t score = isWin && gameCompleteDatum ? gameCompleteDatum->score : stats.currentScore;
    SetText(txtScore, std::to_string(score));
    SetText(txtSick, std::to_string(stats.totalSicks));
    SetText(txtGood, std::to_string(stats.totalGoods));
    SetText(txtBad, std::to_string(stats.totalBads));
    SetText(txtMiss, std::to_string(stats.missedHits));
    SetText(txtCombo, std::to_string(stats.highestCombo));
    if (newBestObject) newBestObject->SetActive(song && song->isNewBestScore);
    if (hitErrorHistogram) hitErrorHistogram->Show(stats.hitErrors);
}

// The advert's outcome is not looked at: the toast is closed and onDone runs whether the advert
// was shown or refused.
void UIGameOver::CheckToShowInterstitialAds(const std::string& item, Callback onDone) {
    MainScreenAdverts::showInterstitial(
        [onDone = std::move(onDone)](AdEvent, AdType) {
            UIToast::Hide();
            if (onDone) onDone();
        },
        name(), item, false);
}

// Status becomes IsShow only here, at the end of the animation chain; until then the screen counts
// as still opening.
void UIGameOver::OnShowResult(bool isWin) {
    Status = UIAnimStatus::IsShow;
    if (isWin)
        ShowWinButtons();
    else
        ShowLoseButtons();
    DataManager::Save(false);
}

void UIGameOver::ShowWinButtons() {
    const std::int32_t earned = GameStatisticsManager::cashEarn;
    if (txtNoScaleCoin) UILocalizedText::Show(*txtNoScaleCoin, "claim_coins", "CLAIM +{0}", {std::to_string(earned)});
    SetShown(scaleRewadButton, true);
    if (scaleRewadButton) scaleRewadButton->SetInteractable(true);
    if (animRoulette) animRoulette->Show();
    if (rouletteController) {
        rouletteController->StopRoulette();
        // scaleAds follows the wheel, so a click takes the multiplier reported last. With the
        // default 0.2 s steps, a click 0.7 s into the run falls in the fourth step and takes 5.
        rouletteController->DoRouletteAnim([this](std::int32_t multiplier) {
            scaleAds = multiplier;
            SetText(txtScaleCoin, "+" + std::to_string(EarnedCoins::Scaled(multiplier)));
            if (scaleRewadButton) {
                // Clearing first leaves a single listener however many steps have passed; adding
                // alone would make one click claim several times.
                scaleRewadButton->onClick().RemoveAllListeners();
                scaleRewadButton->onClick().AddListener(engine::Delegate<void()>::Bind(this, &UIGameOver::ScaleCashX5Click));
                SetShown(scaleRewadButton, true);
            }
        });
    }
    routines_.push_back(StartCoroutine(DoOfferPlainClaim()));
}

// The plain claim is offered late, 3 s by default, and in real time, so a slowed game clock does
// not stretch the wait. If the multiplied claim was pressed meanwhile it is no longer
// interactable, and no second claim appears.
engine::Routine UIGameOver::DoOfferPlainClaim() {
    co_await engine::Wait::RealSeconds(timeDelayBtnBack);
    if (IsShown(scaleRewadButton) && scaleRewadButton->interactable()) {
        if (noScaleButton) noScaleButton->SetInteractable(true);
        SetShown(noScaleButton, true);
    }
}

void UIGameOver::ShowLoseButtons() {
    SetShown(restartButton, true);
    SetShown(loseBackButton, true);
}

void UIGameOver::SetClaimsInteractable(bool interactable) {
    if (scaleRewadButton) scaleRewadButton->SetInteractable(interactable);
    if (noScaleButton) noScaleButton->SetInteractable(interactable);
}

// Both claims are locked before anything else, so a second press cannot start another payment
// while the advert runs.
void UIGameOver::ScaleCashX5Click() {
    SetClaimsInteractable(false);
    if (rouletteController) rouletteController->StopRoulette();
    // Read after the wheel has stopped, so no further step can change it.
    const std::int32_t multiplier = scaleAds;
    const std::int32_t show = showCount_;
    const engine::ObjectRef<UIGameOver> self(this);
    const auto answered = [self, show](std::int32_t paid) {
        // If the click came in show 4 and the screen has since opened again as show 5, the numbers
        // differ and the answer is dropped.
        if (!self || self->showCount_ != show) return;
        self->TakeCoins(paid, self->scaleRewadButton.get());
    };
    // A refused advert is told to the player and still pays the plain amount: the coins were
    // earned by playing, the advert only multiplies them.
    MainScreenAdverts::Rewarded(std::string(kRewardPlacement), std::string(kRewardItem),
                                [answered, multiplier] { answered(multiplier); },
                                [answered](AdEvent) { answered(1); });
}

// The same path as the multiplied claim, without an advert: lock, stop the wheel, pay once.
void UIGameOver::NoScaleCashClick() {
    SetClaimsInteractable(false);
    if (rouletteController) rouletteController->StopRoulette();
    TakeCoins(1, noScaleButton.get());
}

void UIGameOver::TakeCoins(std::int32_t multiplier, const engine::Button* from) {
    EarnedCoins::Claim(multiplier, from ? &from->transform() : nullptr);
    // Kept in routines_, so leaving by another button within that second cancels the move to the
    // next songs.
    routines_.push_back(StartCoroutine(DoNextAfter(1.0f)));
}

engine::Routine UIGameOver::DoNextAfter(float seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    // Has to stay the last step: NextClick can reach Hide, which stops this very routine.
    NextClick();
}

// With songs still locked the screen stays open and offers them; with none, or without a scene
// list, it goes back to idle.
void UIGameOver::NextClick() {
    rebornCount = 0;
    std::vector<DataManager::SceneEntry> locked;
    if (DataManager::ScenesAsset) locked = DataManager::ScenesAsset->GetNotUnlockedList();
    if (!locked.empty()) {
        ShowPanelNextSong(locked);
        return;
    }
    GameStateManager::Idle();
    Hide();
}

void UIGameOver::ShowPanelNextSong(const std::vector<DataManager::SceneEntry>& avaiableSongs) {
    // Cards are switched off first, so with three cards and two songs the third stays hidden
    // instead of showing an old song. An unset card slot uses up its song; the songs do not move
    // along.
    for (const auto& card : nextSongitems)
        if (card) card->gameObject().SetActive(false);
    for (std::size_t i = 0; i < nextSongitems.size() && i < avaiableSongs.size(); ++i) {
        NextSongCard* card = nextSongitems[i].get();
        if (!card) continue;
        card->Init(avaiableSongs[i], static_cast<std::int32_t>(i));
        card->gameObject().SetActive(true);
    }
    if (animRoulette) animRoulette->Hide();
    // Neither claim may be pressed again from here; the way on is a song card or the home button.
    SetShown(scaleRewadButton, false);
    SetShown(noScaleButton, false);
    SetShown(winbackButton, true);
    if (animNextSongs) animNextSongs->Show();
}

void UIGameOver::NextByAdClick() {
    rebornCount = 0;
    // Paid before the advert is asked for, so the coins do not depend on its outcome.
    EarnedCoins::Claim(1);
    const DataManager::SceneEntry scene = DataManager::CurrentScene();
    const DataManager::SceneEntry next =
        scene && DataManager::ScenesAsset ? DataManager::ScenesAsset->GetNextIndex(scene->index) : nullptr;
    // Without a following song there is nothing to unlock, and the current one is restarted
    // without an advert.
    if (!next) {
        GameStateManager::Restart();
        Hide();
        return;
    }
    const engine::ObjectRef<UIGameOver> self(this);
    MainScreenAdverts::showVideoReward(
        [self, next](AdEvent result, AdType) {
            // Only a completed advert changes the song and closes the screen; after another result
            // the player stays here and gets the notice. The game is loaded even if this screen is
            // gone by then.
            if (result == AdEvent::ShowSuccess) {
                DataManager::set_CurrentScene(next);
                GameStateManager::LoadGame(next);
                if (self) self->Hide();
            }
            AdsManager::ShowNotice(result);
        },
        name(), scene->id.value_or(""));
}

// Does not hold up the caller: the answer is just logged, and leaving or restarting goes ahead at
// once.
void UIGameOver::RequestLoseInterstitial() {
    MainScreenAdverts::showInterstitial(
        [](AdEvent result, AdType) {
            engine::Log::Info(std::string(kLosePlacement) + ": " + std::string(ToString(result)));
        },
        std::string(kLosePlacement), "default", false);
}

// Serves the home buttons and the back action, so it decides by the game state; in states other
// than these two it leaves the screen alone.
void UIGameOver::BackClick() {
    rebornCount = 0;
    switch (GameStateManager::CurrentState()) {
    case GameState::Complete:
        // Leaving before a claim still pays what the song earned; after one it pays nothing.
        EarnedCoins::Claim(1);
        GameStateManager::Idle();
        Hide();
        break;
    case GameState::GameOver:
        RequestLoseInterstitial();
        GameStateManager::Idle();
        break;
    default:
        break;
    }
}

void UIGameOver::RestartClick() {
    rebornCount = 0;
    // Checked before Restart, while the state still tells that the song was lost.
    if (GameStateManager::CurrentState() == GameState::GameOver) RequestLoseInterstitial();
    GameStateManager::Restart();
    Hide();
}

void UIGameOver::Hide(Callback onHideDone) {
    StopRoutines();
    if (rouletteController) rouletteController->StopRoulette();
    // A screen that is already hidden keeps IsHide, so a repeated Hide does not mark it as
    // closing.
    if (Status != UIAnimStatus::IsHide) Status = UIAnimStatus::IsAnimationHide;
    for (const auto* layout : {&animLose, &animContinue, &animWin})
        if (*layout) (*layout)->Hide();
    const engine::ObjectRef<UIGameOver> self(this);
    const auto done = [self, onHideDone = std::move(onHideDone)] {
        // The callback runs before Status is set, so on a closing screen it still sees
        // IsAnimationHide and a Show made from inside it would be dropped.
        if (onHideDone) onHideDone();
        if (self) self->Status = UIAnimStatus::IsHide;
    };
    // A hide of a hidden animation never finishes, so it is not asked for.
    if (anim && anim->Status() != UIAnimStatus::IsHide)
        anim->Hide(done);
    else
        done();
}

}  // namespace game
