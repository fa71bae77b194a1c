// The daily-login popup: a calendar of reward days, one claim a day from 07:00 after the last,
// plain or doubled by a rewarded advert (VIP players need none). Its state lives in the
// preference store.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/RewardData.h"
#include "game/screens/daily/DailyLoginUI.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UITimeCountDown.h"

namespace game {

// Scene wiring: anim (a popup, on a child: this object stays active so that the notices follow
// the clock while the popup is hidden), list, status, notices, the claim buttons and texts,
// closeButton, and the optional next-claim count-down (nextClaim holds it and its caption).
// Escape closes it as its close button does.
class PopupDailyLogin : public engine::Component {
public:
    static constexpr std::string_view kLastClaimTimeKey = "lastClaimTime";
    static constexpr std::string_view kLastClaimIndexKey = "lastClaimIndex";
    static constexpr double kClaimButtonDelaySeconds = 1.5;
    static constexpr int kClaimHour = 7;

    // The last one created.
    static inline PopupDailyLogin* instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;
    std::vector<engine::ObjectRef<DailyLoginUI>> list;
    engine::ObjectRef<DailyLoginUI> current;
    RewardData data;
    std::int32_t claimScale = 2;
    engine::ObjectRef<engine::Text> status;
    std::vector<engine::ObjectRef<engine::GameObject>> notices;
    engine::ObjectRef<engine::Button> claimButton;
    engine::ObjectRef<engine::Button> claimX2Button;
    engine::ObjectRef<engine::Text> claimX2ButtonTitle;
    engine::ObjectRef<engine::Text> claimX2ButtonSub;
    engine::ObjectRef<engine::GameObject> claimX2ButtonIcon;
    engine::ObjectRef<engine::Button> closeButton;
    engine::ObjectRef<engine::GameObject> nextClaim;
    engine::ObjectRef<UITimeCountDown> nextClaimCountDown;
    // The wall clock; the count-down reads the same one.
    std::function<engine::DateTime()> now = [] { return engine::DateTime::Now(); };

    // 1999-01-01 00:00, so that a first run can claim at once.
    static engine::DateTime DefaultClaimTime() { return engine::DateTime(1999, 1, 1); }
    // An unreadable stored text reads as the default.
    engine::DateTime lastClaimTime() const;
    // Stored and flushed only when the value changes.
    void set_lastClaimTime(engine::DateTime value);
    std::int32_t lastClaimIndex() const;
    void set_lastClaimIndex(std::int32_t value);
    // When the next day becomes claimable: one day after the last claim time.
    engine::DateTime NextClaimTime() const;
    // lastClaimTime + 1 day < now: a clock set back never opens a second claim.
    bool IsCanClaim() const;
    bool isVIP() const;

    void Show();
    // Hidden, the menu is back in Idle.
    void Hide();
    void FillData();
    void UIOnSelected(DailyLoginUI* day, bool claim);
    void Claim();
    void ClaimXValue(std::int32_t scaleValue);
    void ResetData();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Marks the day claimed from 07:00 today, pays its coins times `scale` and saves.
    void Complete(DailyLoginUI& day, std::int32_t scale);
    void SetClaimX2Texts();
    // The line under the title, in the player's language.
    void SetStatus(const char* key, const char* english);
    void SetShown(engine::Button* button, bool shown);
    void ShowNotices(bool shown);
    void ShowNextClaim(bool shown);
    void OnCoinChanged(int change, int total);
    void OnDaySelected(DailyLoginUI& day);
    engine::Routine ShowClaimButtonLater();
    // Redraws when the claim opens or closes: the day turns while the game runs, or the
    // clock is set.
    engine::Routine WatchClaimTime();

    engine::Coroutine claimButtonTimer_;
    engine::Coroutine watch_;
    bool drawnCanClaim_ = false;
};

}  // namespace game
