// One card of the character shop: the skin's picture, its advert progress while locked, the
// highlight of the chosen one, and the ways to choose or buy it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CharactersAsset.h"
#include "game/data/Purchase.h"
#include "game/data/eCharacterType.h"

namespace game {

// Scene wiring: the widgets below, each optional; spriteFor resolves `thumbnail` names (without
// it the picture stays as authored). Extra labels: nameLabel (the skin's name) and priceLabel
// (the coin price on the cash button).
class UICharacter : public engine::Component {
public:
    using SpriteLookup = std::function<std::optional<engine::Sprite>(const std::string&)>;
    using CharacterEvent = engine::SubscriberList<CharactersAsset::Entry>;

    CharactersAsset::Entry data;
    bool isBoy = true;
    engine::ObjectRef<engine::Image> thumb;
    engine::ObjectRef<engine::Text> textLocked;
    engine::ObjectRef<engine::Text> nameLabel;
    engine::ObjectRef<engine::Text> priceLabel;
    engine::ObjectRef<engine::GameObject> highLightSelector;
    engine::ObjectRef<engine::Button> selectedButton;
    engine::ObjectRef<engine::Button> selectButton;
    engine::ObjectRef<engine::Button> previewButton;
    engine::ObjectRef<engine::Button> buyAdButton;
    engine::ObjectRef<engine::Button> buyCashButton;
    SpriteLookup spriteFor;

    CharacterEvent OnSelected;
    CharacterEvent OnPreview;

    // Keeps `value` when given; "{0}/{1}" adverts watched / needed shows while locked, the
    // highlight when selected. isPreviewing shows nothing.
    void FillData(CharactersAsset::Entry value, bool isBoy, bool isPreviewing);
    void SelectClick();
    void PreviewClick();
    // One rewarded advert towards a locked Ads skin; a skin whose adverts are all watched, or
    // an owned one, is chosen at once.
    void BuyAdsClick();
    // A locked Cash skin for its price in coins, "Not enought cash!" without them; an owned
    // skin is chosen. A skin the player owns afterwards is told through OnSelected.
    void BuyCashClick();

    static std::string ProgressText(const CharacterData& character);

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    eCharacterType Type() const { return isBoy ? eCharacterType::boyfriend : eCharacterType::girlfriend; }
    void Settled(const Purchase<CharacterData>& purchase);
};

}  // namespace game
