// Keys and focus of a battle played from the menu.
#include "game/scenes/BattleControls.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UIInGame.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/ui/PopupMes.h"
#include "game/ui/UIAnimStatus.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Space counts only in the IsShow status; in any other status of the panel, or without a screen,
// the key does nothing.
bool TapOffered() {
    const UI_Ingame* screen = UI_Ingame::instance;
    return screen && screen->uiAnimTapToPlay && screen->uiAnimTapToPlay->Status() == UIAnimStatus::IsShow;
}

// Any status but IsHide counts as open, so Escape does not reach the back button until the message
// popup is fully hidden.
bool PopupOpen() {
    return PopupMes::Status() != UIAnimStatus::IsHide ||
           UIManager::IsPopupShowing(UIAnimation::NavigationType::Popup);
}

}  // namespace

void BattleControls::Update() {
    Song* song = Song::instance;
    if (!song) return;
    // Read once for the whole frame: if the tap changes the state, the Return and Escape checks
    // below still judge by the old one.
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Init && TapOffered() && engine::Input::GetKeyDown("Space")) UI_Ingame::instance->OnTapToPlay();
    if (engine::Input::GetKeyDown("Return") && (state == GameState::Play || state == GameState::Pause))
        song->_isSongPause ? song->ContinueSong() : song->PauseSong();
    if (engine::Input::backKeyDown() && state == GameState::Play && !song->_isSongPause && !PopupOpen())
        if (UIInGame* back = engine::Object::FindObjectOfType<UIInGame>()) back->OnBackButtonClicked();
}

// Works in one direction only. Regaining focus does not resume the song; the player does that, for
// example with Return.
void BattleControls::OnApplicationFocus(bool focused) {
    Song* song = Song::instance;
    if (!focused && song && GameStateManager::CurrentState() == GameState::Play && !song->_isSongPause) song->PauseSong();
}

}  // namespace game
