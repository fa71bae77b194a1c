// The character shop: a tab per catalogue (boyfriend, girlfriend) over a grid of skin cards, the
// previewed skin with its advert progress, a random skin for coins and free coins for an advert.
// While it is open the game is InShop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/CharactersAsset.h"
#include "game/screens/main/UITabView.h"
#include "game/screens/shop/UICharacter.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim (a popup, on a child: this object stays active), cardTemplate (an inactive
// UICharacter), contentGrid (the cards' parent inside scrollRect), tabTitles, _tabView, the
// preview's buttons and label, and the extras of this layout: previewImage and previewName (the
// previewed skin), btnUnlockByCash with randomPriceLabel, btnWatchAd with cashByAdsLabel,
// closeButton, spriteFor (resolves `thumbnail` names). Escape closes it as its close button does.
class PopupCharacter : public engine::Component {
public:
    using SpriteLookup = std::function<std::optional<engine::Sprite>(const std::string&)>;
    static constexpr int kPooledCards = 8;
    static constexpr int kColumns = 3;

    static inline PopupCharacter* instance = nullptr;

    engine::ObjectRef<UIAnimation> anim;
    engine::ObjectRef<UICharacter> cardTemplate;
    engine::ObjectRef<engine::RectTransform> contentGrid;
    engine::ObjectRef<engine::ScrollRect> scrollRect;
    std::vector<engine::ObjectRef<UICharacter>> list;
    std::vector<std::string> tabTitles;
    engine::ObjectRef<UITabView> _tabView;
    std::int32_t currIndex = 0;
    game::CharactersAsset* selectedCharacterAsset = nullptr;
    CharactersAsset::Entry previewCharacterDatum;
    engine::ObjectRef<engine::Button> btnUnlockByAds;
    engine::ObjectRef<engine::Button> btnSelectCurrentPreview;
    engine::ObjectRef<engine::Text> textAdsUnlockPrice;

    engine::ObjectRef<engine::Image> previewImage;
    engine::ObjectRef<engine::Text> previewName;
    engine::ObjectRef<engine::Button> btnUnlockByCash;
    engine::ObjectRef<engine::Text> randomPriceLabel;
    engine::ObjectRef<engine::Button> btnWatchAd;
    engine::ObjectRef<engine::Text> cashByAdsLabel;
    engine::ObjectRef<engine::Button> closeButton;
    SpriteLookup spriteFor;
    // Card size and gaps of the grid, in canvas units.
    engine::Vector2 cardSize{300, 360};
    engine::Vector2 cardGap{30, 30};

    void OnShow();
    void Hide();
    // The tab strip's choice: the tab's current character becomes the preview.
    void FillData(std::int32_t characterIndex) { FillData(characterIndex, true); }
    void FillData(std::int32_t characterIndex, bool onShow);
    void OnSelectedCharacter();
    void OnClickItem(CharactersAsset::Entry character);
    void OnUnlockByAds();
    void OnUnlockByCash();
    void ShowNewSkinReward(const CharactersAsset::Entry& datum);
    void WatchAd(engine::Transform* origin);
    void ShowButtonsBase();
    void ResetCurrent();
    game::CharactersAsset* GetDataAssetByIndex() const;

    // Where the grid scrolls for a preview: the top for indexes 0-2, half-way for 3-5, the
    // bottom from 6 on.
    static float GridScrollFor(std::int32_t previewIndex);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool IsBoyTab() const { return currIndex == 0; }
    UICharacter* CardAt(std::size_t index);
    void LayoutGrid();
    void ScrollToPreview();
    void ShowPreview();
    UICharacter::CharacterEvent::Callback ClickHandler();
};

}  // namespace game
