// The boyfriend's preview model.
#include "game/screens/shop/PlayerPreview.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "game/data/DataManager.h"

namespace game {

// Keeps one model on stage for the boyfriend catalogue's current character. Enabling shows the
// current entry and then subscribes, and each later change goes through ShowCharacter, which swaps
// the model. The weak reference lets OnDisable leave the same catalogue it joined.
void PlayerPreview::OnEnable() {
    const auto& catalogue = DataManager::CharactersAsset;
    if (!catalogue || !catalogue->Current()) return;
    ShowCharacter(catalogue->Current());
    catalogue->OnChanged.Add(CharactersAsset::DataChangedDelegate::Bind(this, &PlayerPreview::OnChanged));
    subscribed_ = catalogue;
}

void PlayerPreview::OnDisable() {
    if (const auto catalogue = subscribed_.lock())
        catalogue->OnChanged.Remove(CharactersAsset::DataChangedDelegate::Bind(this, &PlayerPreview::OnChanged));
    subscribed_.reset();
}

void PlayerPreview::RemapReferences(const engine::CloneMap& map) { map.Remap(characterGo); }

void PlayerPreview::OnChanged(CharactersAsset::Entry current, CharactersAsset::Entries) { ShowCharacter(current); }

void PlayerPreview::ShowCharacter(const CharactersAsset::Entry& character) {
    // Compared by id, so announcing the same character again does not rebuild its model.
    if (!character || (characterData && characterData->id == character->id)) return;
    if (engine::GameObject* shown = characterGo.get()) engine::Object::Destroy(*shown);
    // Cleared before the factory is asked, so without a factory no reference to the destroyed
    // model remains.
    characterGo.Reset();
    characterData = character;
    if (createModel) characterGo.Reset(createModel(*character, transform()));
}

}  // namespace game
