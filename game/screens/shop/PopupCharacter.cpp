// The shop's redraw, choices and unlocks.
#include "game/screens/shop/PopupCharacter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ObjectPool.h"
#include "game/data/CharacterUnlock.h"
#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/LocalizedManager.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/screens/result/PopupReward.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Runs the shop around two pieces of shared state, the tab in currIndex and the skin in
// previewCharacterDatum. Opening, changing tab, choosing and unlocking come back to FillData,
// which redraws the cards from the tab's catalogue, then the preview, the buttons and the scroll
// position. OnSelectedCharacter is the step that makes the preview the catalogue's current skin
// and saves. Adverts and popups answer later, so their callbacks hold an ObjectRef and look
// whether the shop is still there.
template <class T>
void SetShown(const engine::ObjectRef<T>& widget, bool shown) {
    if (T* alive = widget.get()) alive->gameObject().SetActive(shown);
}

void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* alive = label.get()) alive->SetText(text);
}

// The tabs' titles in the player's language, each under its English title in lower case.
std::vector<std::string> Translated(const std::vector<std::string>& titles) {
    std::vector<std::string> translated;
    for (const std::string& title : titles) translated.push_back(LocalizedManager::Text(engine::ToLowerAscii(title), title));
    return translated;
}

}  // namespace

void PopupCharacter::Awake() {
    instance = this;
    if (UICharacter* card = cardTemplate.get()) {
        // The template only serves as a pattern and must not show among the cards; CardAt switches
        // each copy on.
        card->gameObject().SetActive(false);
        ObjectPool::instance().CreatePool(&card->gameObject(), kPooledCards);
    }
    if (btnUnlockByAds) btnUnlockByAds->onClick().AddListener(this, [this] { OnUnlockByAds(); });
    if (btnSelectCurrentPreview) btnSelectCurrentPreview->onClick().AddListener(this, [this] { OnSelectedCharacter(); });
    if (btnUnlockByCash) btnUnlockByCash->onClick().AddListener(this, [this] { OnUnlockByCash(); });
    // The button is passed on as the place the coins come from, and is looked up at the click
    // because it may be gone by then.
    if (btnWatchAd)
        btnWatchAd->onClick().AddListener(this, [this] { WatchAd(btnWatchAd ? &btnWatchAd->transform() : nullptr); });
    if (closeButton) closeButton->onClick().AddListener(this, [this] { Hide(); });
}

void PopupCharacter::OnDestroy() {
    // Only the registered shop clears the pointer, so a late destroy of an older one does not
    // unregister its successor.
    if (instance == this) instance = nullptr;
}

void PopupCharacter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(cardTemplate);
    map.Remap(contentGrid);
    map.Remap(scrollRect);
    for (auto& card : list) map.Remap(card);
    map.Remap(_tabView);
    map.Remap(btnUnlockByAds);
    map.Remap(btnSelectCurrentPreview);
    map.Remap(textAdsUnlockPrice);
    map.Remap(previewImage);
    map.Remap(previewName);
    map.Remap(btnUnlockByCash);
    map.Remap(randomPriceLabel);
    map.Remap(btnWatchAd);
    map.Remap(cashByAdsLabel);
    map.Remap(closeButton);
}

game::CharactersAsset* PopupCharacter::GetDataAssetByIndex() const {
    // Tab 0 is the boyfriend's and any other index the girlfriend's. The pointer is borrowed from
    // DataManager and null when the catalogue is not there, so callers check it.
    return IsBoyTab() ? DataManager::CharactersAsset.get() : DataManager::Girl_CharactersAsset.get();
}

float PopupCharacter::GridScrollFor(std::int32_t previewIndex) {
    // The integer division gives the row, and each row moves the view down by half. Index 4 is in
    // row 1 and gives 0.5; index 10 is in row 3, where 1.5 is clamped to 1 and gives 0, the
    // bottom.
    return 1.0f - std::clamp(static_cast<float>(previewIndex / kColumns) * 0.5f, 0.0f, 1.0f);
}

void PopupCharacter::OnShow() {
    UIAnimation* popup = anim.get();
    if (!popup) return;
    GameStateManager::GotoShop();
    // The callbacks below can outlive this component, so they hold a reference they can test
    // instead of a bare this.
    const engine::ObjectRef<PopupCharacter> self(this);
    UIManager::SetBackAction(*popup, [self] {
        if (self) self->Hide();
    });
    // With a tab strip the filling is left to its callback, starting from tab 0; without one the
    // boyfriend's grid is filled directly.
    if (UITabView* tabs = _tabView.get())
        tabs->Init(Translated(tabTitles), [self](std::int32_t index) {
            if (self) self->FillData(index, true);
        }, 0);
    else
        FillData(0, true);
    SetText(randomPriceLabel, std::to_string(CharacterUnlock::RandomSkinPrice()));
    SetText(cashByAdsLabel, "+" + std::to_string(CoinManager::CashByAds()));
    popup->Show(nullptr, [self] {
        if (self) self->ScrollToPreview();
    }, false);
}

void PopupCharacter::Hide() {
    ResetCurrent();
    if (UIAnimation* popup = anim.get()) popup->Hide();
    GameStateManager::Idle();
}

void PopupCharacter::ResetCurrent() {
    // Each catalogue announces its own current skin again, so the listeners end on the skin really
    // chosen and not on one merely previewed.
    for (game::CharactersAsset* catalogue : {DataManager::CharactersAsset.get(), DataManager::Girl_CharactersAsset.get()})
        if (catalogue) catalogue->SetChanged(catalogue->Current());
}

UICharacter::CharacterEvent::Callback PopupCharacter::ClickHandler() {
    return UICharacter::CharacterEvent::Callback::Bind(this, &PopupCharacter::OnClickItem);
}

UICharacter* PopupCharacter::CardAt(std::size_t index) {
    // Cards already made are reused. A new one is appended, and lands on this index because
    // FillData asks for 0, 1, 2 and so on in order.
    if (index < list.size()) return list[index].get();
    UICharacter* original = cardTemplate.get();
    engine::Transform* grid = contentGrid ? &contentGrid->transform() : nullptr;
    if (!original || !grid) return nullptr;
    engine::GameObject& copy = ObjectPool::instance().Spawn(original->gameObject(), grid);
    auto* card = copy.GetComponent<UICharacter>();
    if (!card) return nullptr;
    // A pooled copy may already carry the handler. Removing it first leaves a single subscription,
    // so one click is not handled twice.
    card->OnSelected.Remove(ClickHandler());
    card->OnSelected.Add(ClickHandler());
    copy.SetActive(true);
    list.emplace_back(card);
    return card;
}

void PopupCharacter::FillData(std::int32_t characterIndex, bool onShow) {
    // Stored first, because GetDataAssetByIndex and IsBoyTab below read it.
    currIndex = characterIndex;
    // The payload must stay a 32-bit integer, the exact type InshopCharacterSwitcher casts it to.
    PostEvent(*this, EventID::OnSwitchCharacterInShop, std::any(characterIndex));
    selectedCharacterAsset = GetDataAssetByIndex();
    if (game::CharactersAsset* catalogue = selectedCharacterAsset) {
        if (UICharacter* original = cardTemplate.get()) original->gameObject().SetActive(false);
        const CharactersAsset::Entry current = catalogue->Current();
        // Opening a tab puts the preview back on its current skin. A redraw after a choice or an
        // unlock passes false and keeps the preview, unless there is none.
        if (onShow || !previewCharacterDatum) previewCharacterDatum = current;
        // Worked out again before the cards are drawn, since they read isSelected for their marks.
        // With no current skin every flag is cleared.
        for (const auto& character : catalogue->list) character->isSelected = current && character->id == current->id;
        for (std::size_t i = 0; i < catalogue->list.size(); ++i) {
            UICharacter* card = CardAt(i);
            if (!card) continue;
            const CharactersAsset::Entry& character = catalogue->list[i];
            // Named after its skin, so that a step or a placement names the card.
            card->gameObject().SetName(character->name.value_or(character->id.value_or("")));
            card->FillData(character, IsBoyTab(), character == previewCharacterDatum);
        }
        // Cards left over from a longer catalogue go from the back: after 9 cards, a tab of 7
        // skins drops two. The entry is popped even when its card is already gone, so the loop
        // ends.
        while (list.size() > catalogue->list.size()) {
            // Out of the layout at once; the object itself goes at the end of the frame.
            if (UICharacter* extra = list.back().get()) {
                extra->gameObject().SetActive(false);
                engine::Object::Destroy(extra->gameObject());
            }
            list.pop_back();
        }
    }
    ShowPreview();
    ShowButtonsBase();
    ScrollToPreview();
}

void PopupCharacter::LayoutGrid() {
    engine::RectTransform* grid = contentGrid.get();
    if (!grid) return;
    // Rounded up, so a part-filled row counts: 7 cards give (7 + 2) / 3 = 3 rows. With the default
    // sizes the height is 3 * 390 + 30 = 1200.
    const std::size_t rows = (list.size() + kColumns - 1) / kColumns;
    grid->SetSizeDelta({grid->sizeDelta().x, static_cast<float>(rows) * (cardSize.y + cardGap.y) + cardGap.y});
    for (std::size_t i = 0; i < list.size(); ++i) {
        UICharacter* card = list[i].get();
        if (!card) continue;
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        auto& rect = engine::RectTransform::Of(card->gameObject());
        // Anchors and pivot sit at the top centre, since the position below is measured from
        // there.
        rect.SetAnchorMin({0.5f, 1.0f});
        rect.SetAnchorMax({0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        // Columns spread around the centre and rows go down from the top gap. With the default
        // sizes the columns stand at x = -330, 0 and 330, and row 1 at y = -30 - 390 = -420.
        rect.SetAnchoredPosition({(column - (kColumns - 1) / 2.0f) * (cardSize.x + cardGap.x), -cardGap.y - row * (cardSize.y + cardGap.y)});
    }
}

void PopupCharacter::ScrollToPreview() {
    // The skin's own index is taken as its place in the grid, so it has to match the catalogue's
    // order. No preview means the top.
    const std::int32_t index = previewCharacterDatum ? previewCharacterDatum->index : 0;
    engine::Log::Info("Current Selected Skin index = " + std::to_string(index));
    // The order matters: the scroll position is a fraction of the content's height, so the grid is
    // sized and the layout brought up to date before it is set.
    LayoutGrid();
    if (engine::RectTransform* grid = contentGrid.get())
        if (engine::Canvas* canvas = grid->rootCanvas()) canvas->ForceUpdateLayout();
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(GridScrollFor(index));
}

void PopupCharacter::ShowPreview() {
    const CharacterData* preview = previewCharacterDatum.get();
    SetText(previewName, preview ? preview->name.value_or("") : "");
    // A thumbnail that resolves to nothing leaves the picture as it was.
    if (engine::Image* image = previewImage.get(); image && preview && spriteFor)
        if (auto sprite = spriteFor(preview->thumbnail)) image->SetSprite(std::move(sprite));
}

void PopupCharacter::OnClickItem(CharactersAsset::Entry character) {
    if (!character) return;
    engine::Log::Info("On UiCharacter Clicked " + character->id.value_or(""));
    // Set before branching, because both handlers below work on the preview and not on an
    // argument.
    previewCharacterDatum = std::move(character);
    // An owned skin is worn at once and a locked one starts its advert. OnUnlockByAds returns
    // straight away for a skin of another unlock type, so that click only previews it.
    if (previewCharacterDatum->isUnlocked)
        OnSelectedCharacter();
    else
        OnUnlockByAds();
    // Needed for a locked skin, whose advert answers later or never; an owned one was already
    // redrawn through FillData.
    ShowPreview();
    ShowButtonsBase();
}

void PopupCharacter::OnSelectedCharacter() {
    if (!previewCharacterDatum) return;
    engine::Log::Info("On UiCharacter Selected " + previewCharacterDatum->id.value_or(""));
    if (game::CharactersAsset* catalogue = GetDataAssetByIndex()) {
        // Made current before the save, so that the save includes it, and before FillData, which
        // takes the selected marks from the catalogue's current skin.
        catalogue->set_Current(previewCharacterDatum);
        DataManager::Save(false);
    }
    FillData(currIndex, false);
}

void PopupCharacter::OnUnlockByAds() {
    if (!previewCharacterDatum || previewCharacterDatum->unlockType != UnlockType::Ads || !previewCharacterDatum->id) return;
    // The id and the type are fixed before the advert starts, so it counts for the skin it was
    // asked for even if the tab or the preview changes meanwhile.
    const std::string id = *previewCharacterDatum->id;
    const eCharacterType type = IsBoyTab() ? eCharacterType::boyfriend : eCharacterType::girlfriend;
    const engine::ObjectRef<PopupCharacter> self(this);
    MainScreenAdverts::Rewarded(gameObject().name(),
                                IsBoyTab() ? "rv_shop_boyfriend_3timesunlock" : "rv_shop_girlfriend_3timesunlock",
                                [self, type, id] {
                                    PopupCharacter* shop = self.get();
                                    // Credited before the shop is checked, so a watched advert
                                    // counts even when the shop is gone.
                                    const Purchase<CharacterData> purchase = CharacterUnlock::ByAdvert(type, id);
                                    if (!shop) return;
                                    shop->FillData(shop->currIndex, false);
                                    // Any other result gets the redraw alone, without the reward
                                    // popup.
                                    if (purchase.result == PurchaseResult::Unlocked) shop->ShowNewSkinReward(purchase.item);
                                });
}

void PopupCharacter::OnUnlockByCash() {
    const eCharacterType type = IsBoyTab() ? eCharacterType::boyfriend : eCharacterType::girlfriend;
    const Purchase<CharacterData> purchase = CharacterUnlock::RandomWithCoins(type);
    if (purchase.result == PurchaseResult::NotEnoughCoins) {
        UIToast::ShowNotice("Not enought coin!");
        return;
    }
    // Only a lack of coins is told to the player; other results without a new skin end here
    // quietly.
    if (purchase.result != PurchaseResult::Unlocked || !purchase.item) return;
    // The claim chooses the preview: the granted skin is worn, as after an advert unlock.
    previewCharacterDatum = purchase.item;
    FillData(currIndex, false);
    ShowNewSkinReward(purchase.item);
}

void PopupCharacter::ShowNewSkinReward(const CharactersAsset::Entry& datum) {
    if (!datum) return;
    const engine::ObjectRef<PopupCharacter> self(this);
    std::optional<engine::Sprite> picture = spriteFor ? spriteFor(datum->thumbnail) : std::nullopt;
    PopupReward::Show(
        [self] {
            PopupCharacter* shop = self.get();
            if (!shop) return;
            // The skin is put on when the reward is claimed, and the unlock event that sets off
            // the stage's burst comes after it.
            shop->OnSelectedCharacter();
            PostEvent(*shop, EventID::OnNewCharacterUnlocked);
        },
        nullptr, nullptr, LocalizedManager::Text("skin_unlocked", "SKIN UNLOCKED"), "", std::nullopt, std::move(picture), true);
}

void PopupCharacter::WatchAd(engine::Transform* origin) {
    // Read once, so the advert's placement name and the coins paid agree.
    const std::int32_t amount = CoinManager::CashByAds();
    const engine::ObjectRef<engine::Transform> from(origin);
    MainScreenAdverts::Rewarded(gameObject().name(), "cash_" + std::to_string(amount),
                                [amount, from] { CoinManager::Add(amount, from.get()); });
}

void PopupCharacter::ShowButtonsBase() {
    const CharacterData* preview = previewCharacterDatum.get();
    // No preview counts as not locked, which also guards the read of unlockType below.
    const bool locked = preview && !preview->isUnlocked;
    // A skin sold for coins is bought on its card; adverts would pay nothing towards it.
    SetShown(btnUnlockByAds, locked && preview->unlockType == UnlockType::Ads);
    // Offered only for an owned skin not yet worn. It reads isSelected, so FillData must have
    // refreshed the flags first.
    SetShown(btnSelectCurrentPreview, preview && preview->isUnlocked && !preview->isSelected);
    if (preview) SetText(textAdsUnlockPrice, UICharacter::ProgressText(*preview));
}

}  // namespace game
