// Bar fills, icon travel, score and the mm:ss of the music left.
#include "game/scenes/BattleHud.h"

#include <algorithm>
#include <cstdio>

#include "game/gameplay/Song.h"

namespace game {

// With a bar of 600, a fill of 0.75 puts the icons at 600 * (0.5 - 0.75) = -150. A full bar would
// give -300 but is held at -275, 25 units short of the end. The bar must be at least 50 wide, or
// the clamp's limits cross.
void BattleHud::UpDateStats(float healthFill, std::int32_t newScore) {
    const float fill = std::clamp(healthFill, 0.0f, 1.0f);
    if (playerFill) playerFill->SetFillAmount(fill);
    if (opponentFill) opponentFill->SetFillAmount(1.0f - fill);
    if (icons) icons->SetAnchoredPosition({std::clamp(barWidth * (0.5f - fill), 25.0f - barWidth * 0.5f, barWidth * 0.5f - 25.0f), icons->anchoredPosition().y});
    if (score) score->SetText("SCORE " + std::to_string(newScore));
}

void BattleHud::Show() {
    if (pausePanel) pausePanel->SetActive(true);
}

void BattleHud::LateUpdate() {
    const Song* song = Song::instance;
    if (!song) return;
    if (tapToPlay && song->songStarted) tapToPlay->SetActive(false);
    // Show only opens the panel; this closes it. The song must therefore already be marked paused
    // when Show is called, or the panel goes away in the same or next frame.
    if (pausePanel && !song->_isSongPause && pausePanel->activeSelf()) pausePanel->SetActive(false);
    if (!timeLeft || !song->musicClip) return;
    const auto length = static_cast<std::int64_t>(song->musicClip->length());
    std::int64_t left = length;
    // Whole seconds are subtracted: 5900 ms into a clip of 125 seconds leaves 125 - 5 = 120, shown
    // as 02:00.
    if (song->songStarted) left = std::max<std::int64_t>(length - song->SongClockMs() / 1000, 0);
    else if (!song->songSetupDone) return;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
    timeLeft->SetText(text);
}

}  // namespace game
