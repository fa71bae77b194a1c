// Puts the current skin of one character catalogue on a skeletal character, wherever it stands.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "game/data/CharactersAsset.h"
#include "game/data/eCharacterType.h"

namespace game {

// Scene wiring: character, skeletonAnimation (the object's own when unset). Applies the current
// skin when first started and follows the catalogue's changes while enabled.
class CharacterSkinChanger : public engine::Component {
public:
    eCharacterType character = eCharacterType::boyfriend;
    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;

    // The catalogue whose skins the singer of a model template wears: the boyfriend's and the
    // girlfriend's; none for the opponents.
    static std::optional<eCharacterType> WearerOf(std::string_view modelTemplate);

    // The skin named after the character, the skeleton rebuilt. A skin the art lacks (the
    // default look has no folder of its own) wears the default one.
    void Apply(const CharacterData& skin);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CharactersAsset* Catalogue() const;
    void OnChanged(CharactersAsset::Entry current, CharactersAsset::Entries unlocked);
    CharactersAsset::DataChangedDelegate Handler();

    // The catalogue subscribed to, so the same one is left.
    std::weak_ptr<CharactersAsset> subscribed_;
};

}  // namespace game
