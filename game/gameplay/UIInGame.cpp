// Quit question of the in-game back button.
#include "game/gameplay/UIInGame.h"

#include "engine/core/CloneMap.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/LocalizedManager.h"
#include "game/ui/PopupMes.h"

namespace game {

namespace {

// Start and OnDestroy each build this listener anew, so removal relies on two binds of the same
// owner and method comparing equal.
engine::UIEvent<>::Listener Clicked(UIInGame* owner) {
    return engine::UIEvent<>::Listener::Bind(owner, &UIInGame::OnBackButtonClicked);
}

}  // namespace

void UIInGame::Start() {
    if (backButton) backButton->onClick().AddListener(Clicked(this));
}

void UIInGame::OnDestroy() {
    if (backButton) backButton->onClick().RemoveListener(Clicked(this));
}

void UIInGame::RemapReferences(const engine::CloneMap& map) { map.Remap(backButton); }

void UIInGame::OnBackButtonClicked() {
    if (GameStateManager::CurrentState() != GameState::Play) return;
    // "NO" passes nullptr as its callback; only "YES" calls LoadGame. That lambda captures
    // nothing, so it needs no live UIInGame if the component is destroyed while the popup is still
    // open.
    PopupMes::Show(LocalizedManager::Text("quit", "QUIT"),
                   LocalizedManager::Text("quit_song_question", "Do you really want to quit?"),
                   LocalizedManager::Text("no", "NO"), nullptr, LocalizedManager::Text("yes", "YES"),
                   [] { GameStateManager::LoadGame({}); }, std::nullopt, true);
}

}  // namespace game
