// Skin changes on the singers.
#include "game/screens/shop/CharacterSkinChanger.h"

#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace game {

// Dresses one skeleton in the current skin of the boyfriend's or the girlfriend's catalogue. Start
// applies the current skin once, and later changes arrive through the catalogue's OnChanged, which
// OnEnable joins and OnDisable leaves. Both ways end in Apply, which picks the skin by name and
// rebuilds the skeleton.
std::optional<eCharacterType> CharacterSkinChanger::WearerOf(std::string_view modelTemplate) {
    if (modelTemplate == "characters/boyfriend") return eCharacterType::boyfriend;
    if (modelTemplate == "characters/girlfriend") return eCharacterType::girlfriend;
    return std::nullopt;
}

void CharacterSkinChanger::Start() {
    if (CharactersAsset* catalogue = Catalogue())
        if (const auto current = catalogue->Current()) Apply(*current);
}

void CharacterSkinChanger::OnEnable() {
    const auto& catalogue =
        character == eCharacterType::boyfriend ? DataManager::CharactersAsset : DataManager::Girl_CharactersAsset;
    if (!catalogue) return;
    catalogue->OnChanged.Add(Handler());
    // Remembered weakly, so OnDisable leaves the catalogue it joined even if DataManager holds
    // another by then, and nothing is kept alive for it.
    subscribed_ = catalogue;
}

void CharacterSkinChanger::OnDisable() {
    if (const auto catalogue = subscribed_.lock()) catalogue->OnChanged.Remove(Handler());
    subscribed_.reset();
}

void CharacterSkinChanger::RemapReferences(const engine::CloneMap& map) { map.Remap(skeletonAnimation); }

CharactersAsset* CharacterSkinChanger::Catalogue() const {
    return character == eCharacterType::boyfriend ? DataManager::CharactersAsset.get()
                                                  : DataManager::Girl_CharactersAsset.get();
}

CharactersAsset::DataChangedDelegate CharacterSkinChanger::Handler() {
    // Bound afresh on each call, so the Remove in OnDisable relies on two binds of the same object
    // and method being equal.
    return CharactersAsset::DataChangedDelegate::Bind(this, &CharacterSkinChanger::OnChanged);
}

void CharacterSkinChanger::OnChanged(CharactersAsset::Entry current, CharactersAsset::Entries) {
    if (current) Apply(*current);
}

void CharacterSkinChanger::Apply(const CharacterData& skin) {
    engine::SkeletonAnimation* skeleton =
        skeletonAnimation ? skeletonAnimation.get() : gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return;
    const std::string name = skin.name.value_or("");
    engine::Log::Info("OnCharacter skin change handler: " + name);
    const auto data = skeleton->skeletonData();
    // Set before Initialize, which rebuilds the skeleton from it. A name the skeleton data lacks
    // is swapped for an empty one.
    skeleton->SetInitialSkinName(data && data->HasSkin(name) ? name : std::string());
    try {
        // A rejected skin is logged and goes no further, so it cannot break off the catalogue's
        // announcement.
        skeleton->Initialize(true);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning(std::string("[CharacterSkinChanger] ") + error.what());
    }
}

}  // namespace game
