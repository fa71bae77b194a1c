// A shop card's drawing and buttons.
#include "game/screens/shop/UICharacter.h"

#include "engine/core/CloneMap.h"
#include "game/ads/AdEvent.h"
#include "game/ads/AdsManager.h"
#include "game/data/CharacterUnlock.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Draws one skin's card and turns its buttons into choices and purchases. The shop hands an entry
// to FillData, which keeps it in data for the click handlers to act on later. Purchases go through
// CharacterUnlock and end in Settled, which reports an owned skin through OnSelected and redraws
// the card.
void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* alive = object.get()) alive->SetActive(shown);
}

template <class T>
void SetShown(const engine::ObjectRef<T>& widget, bool shown) {
    if (T* alive = widget.get()) alive->gameObject().SetActive(shown);
}

}  // namespace

void UICharacter::Awake() {
    if (selectButton) selectButton->onClick().AddListener(this, [this] { SelectClick(); });
    if (buyAdButton) buyAdButton->onClick().AddListener(this, [this] { BuyAdsClick(); });
    if (buyCashButton) buyCashButton->onClick().AddListener(this, [this] { BuyCashClick(); });
    if (previewButton) previewButton->onClick().AddListener(this, [this] { PreviewClick(); });
}

void UICharacter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(thumb);
    map.Remap(textLocked);
    map.Remap(nameLabel);
    map.Remap(priceLabel);
    map.Remap(highLightSelector);
    map.Remap(selectedButton);
    map.Remap(selectButton);
    map.Remap(previewButton);
    map.Remap(buyAdButton);
    map.Remap(buyCashButton);
}

std::string UICharacter::ProgressText(const CharacterData& character) {
    // What is paid so far over the price: 1 paid of 3 reads "1/3".
    return std::to_string(character.unlockPay) + "/" + std::to_string(character.unlockPrice);
}

void UICharacter::FillData(CharactersAsset::Entry value, bool boy, bool) {
    // A null entry keeps the one held, which is how Settled redraws the same skin. A card never
    // given an entry stops at the check below.
    if (value) data = std::move(value);
    isBoy = boy;
    if (!data) return;
    const CharacterData& character = *data;
    if (engine::Image* image = thumb.get(); image && spriteFor)
        if (auto sprite = spriteFor(character.thumbnail)) image->SetSprite(std::move(sprite));
    if (engine::Text* name = nameLabel.get()) name->SetText(character.name.value_or(""));
    const bool locked = !character.isUnlocked;
    const bool byAdverts = character.unlockType == UnlockType::Ads;
    if (engine::Text* progress = textLocked.get()) progress->SetText(ProgressText(character));
    // A skin has one unlock type, so a locked card shows the progress or the coin button but not
    // both, and an owned one shows neither.
    SetShown(textLocked, locked && byAdverts);
    SetShown(buyCashButton, locked && character.unlockType == UnlockType::Cash);
    if (engine::Text* price = priceLabel.get()) price->SetText(std::to_string(character.unlockPrice));
    SetShown(highLightSelector, character.isSelected);
    SetShown(selectedButton, character.isSelected);
}

// May pass an empty entry; the shop's OnClickItem returns on one.
void UICharacter::SelectClick() { OnSelected.Invoke(data); }

void UICharacter::PreviewClick() { OnPreview.Invoke(data); }

void UICharacter::BuyAdsClick() {
    if (!data || !data->id) return;
    const std::string id = *data->id;
    // With 2 of 3 paid an advert is shown. At 3 of 3, or once unlocked, the click goes on to
    // Choose.
    if (!data->isUnlocked && data->unlockPay < data->unlockPrice) {
        const engine::ObjectRef<UICharacter> self(this);
        MainScreenAdverts::showVideoReward(
            [self, id](AdEvent result, AdType) {
                if (result == AdEvent::ShowSuccess)
                    if (UICharacter* card = self.get()) card->Settled(CharacterUnlock::ByAdvert(card->Type(), id));
                AdsManager::ShowNotice(result);
            },
            gameObject().name(), id);
        // The advert answers later through the callback, so the click must end here and not run on
        // into Choose.
        return;
    }
    Settled(CharacterUnlock::Choose(Type(), id));
}

void UICharacter::BuyCashClick() {
    if (!data || !data->id) return;
    const Purchase<CharacterData> purchase = CharacterUnlock::WithCoins(Type(), *data->id);
    if (purchase.result == PurchaseResult::NotEnoughCoins) {
        UIToast::ShowError("Not enought cash!");
        return;
    }
    Settled(purchase);
}

// CharacterUnlock made an owned skin current and saved; the shop redraws on the news.
void UICharacter::Settled(const Purchase<CharacterData>& purchase) {
    // Told to the shop first: its handler wears the skin and refreshes isSelected, so the redraw
    // below shows the new marks.
    if (purchase.owned()) OnSelected.Invoke(data);
    // Runs for a skin not yet owned too, so that its progress text follows the payment.
    FillData(nullptr, isBoy, false);
}

}  // namespace game
