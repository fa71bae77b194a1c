// Shows the chosen boyfriend's model, made afresh when another character is chosen.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/data/CharactersAsset.h"

namespace game {

// Scene wiring: createModel, which makes a copy of a character's model template under the
// given parent (the scene knows how its templates are built); null when it cannot.
class PlayerPreview : public engine::Component {
public:
    using ModelFactory = std::function<engine::GameObject*(const CharacterData& character, engine::Transform& parent)>;

    ModelFactory createModel;
    engine::ObjectRef<engine::GameObject> characterGo;
    CharactersAsset::Entry characterData;

    // Nothing for none or for the character already shown; else the shown model is replaced.
    void ShowCharacter(const CharactersAsset::Entry& character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnChanged(CharactersAsset::Entry current, CharactersAsset::Entries unlocked);

    std::weak_ptr<CharactersAsset> subscribed_;
};

}  // namespace game
