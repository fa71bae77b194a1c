// The main screen's objects and drawn art.
#include "game/screens/main/MainScreenBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/AdsBannerArea.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/MainScreenArt.h"
#include "game/screens/main/TabTemplateBuilder.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::SpriteFactory;
using namespace ui_kit;

constexpr float kCardWidth = 1000.0f;
constexpr float kCardHeight = 370.0f;
constexpr float kCardMargin = 30.0f;
constexpr float kAvatarSize = 300.0f;
constexpr float kTabWidth = 270.0f;
constexpr float kTabHeight = 100.0f;
// The tabs have a row of their own under the shop, daily and coin row, so a second bundle's tab
// is not hidden behind those buttons.
constexpr float kHeaderTop = 315.0f;
// The tab row starts at 315 and is 100 + 20 high, so it ends at 435 and the list begins 10 below
// it. Change the three together.
constexpr float kListTop = 445.0f;
constexpr float kListBottom = 200.0f;

// The menu's buttons have a thinner rim than the popups'.
const ui_kit::ButtonLook kButton{.rimWidth = 4.0f};

// Lays three square pips in a row around the centre. With pip 28 and gap 8 the bar is 3 * 28 + 2 *
// 8 = 100 wide and the pips sit at x -36, 0 and 36. They are stored from left to right, so an
// index in _stageImages is also a place in the row.
UIStageBarView& StageBar(GameObject& parent, const std::string& name, Vector2 centre, float pip, float gap,
                         engine::Sprite on, engine::Sprite off) {
    GameObject& object = Box(parent, name, centre, {3 * pip + 2 * gap, pip});
    auto& bar = object.AddComponent<UIStageBarView>();
    bar._stageActiveSprite = std::move(on);
    bar._stageDeactiveSprite = std::move(off);
    for (int i = 0; i < 3; ++i) {
        GameObject& stage = Box(object, "Stage" + std::to_string(i), {(i - 1) * (pip + gap), 0.0f}, {pip, pip});
        // Reads the sprite from the bar, because the parameter was moved into it above and must
        // not be used again.
        bar._stageImages.emplace_back(&Surface(stage, bar._stageDeactiveSprite));
    }
    return bar;
}

// Builds the one card that the screen's pool copies for each song. Positions are measured from the
// card's centre, so x runs from -500 to 500 and y from -185 to 185. Text and pictures that depend
// on the song start empty, and each control is stored in a field of UISongItem, which fills it in
// later.
UISongItem& Card(GameObject& parent, const MainScreenBuilder::SpriteLookup& sprites) {
    GameObject& object = GameObject::Create("SongCard", parent.transform());
    Place(object, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardWidth, kCardHeight});
    // The list's layout group and size fitter work from preferred sizes, so the card states its
    // size here as well as in its rect.
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(kCardWidth);
    element.SetPreferredHeight(kCardHeight);
    auto& card = object.AddComponent<UISongItem>();
    card.spriteFor = sprites;
    card.bgImage.Reset(&Surface(object, std::nullopt));
    const Vector2 cardSize{kCardWidth, kCardHeight};
    // Two looks of the card, purple first and blue second. avatarFrameSprites below holds its pair
    // in the same order, so one index gives a matching card and frame.
    card.frameSprites = {Rounded(cardSize, 44.0f, Color::FromBytes(52, 38, 96, 235), kRim),
                         Rounded(cardSize, 44.0f, Color::FromBytes(40, 46, 104, 235), Color::FromBytes(110, 150, 240))};

    // The opponent on the left, framed, with the preview toggle on its corner.
    const Vector2 avatarCentre{-kCardWidth / 2 + kCardMargin + kAvatarSize / 2, 0.0f};
    // The centre is at x -500 + 30 + 150 = -320, so the frame covers -470 to -170. Backdrop (276)
    // and avatar (260) are nested inside it, each smaller than the one before, which leaves the
    // frame's rim in view.
    GameObject& frame = Box(object, "AvatarFrame", avatarCentre, {kAvatarSize, kAvatarSize});
    card.avatarOutsideImage.Reset(&Surface(frame, std::nullopt));
    card.avatarFrameSprites = {
        Rounded({kAvatarSize, kAvatarSize}, 36.0f, Color::FromBytes(20, 14, 40), kRim, 8.0f),
        Rounded({kAvatarSize, kAvatarSize}, 36.0f, Color::FromBytes(16, 22, 44), Color::FromBytes(110, 150, 240), 8.0f)};
    GameObject& backdrop = Box(frame, "Backdrop", {}, {kAvatarSize - 24, kAvatarSize - 24});
    card._opponentBGImage.Reset(
        &Surface(backdrop, Rounded({kAvatarSize - 24, kAvatarSize - 24}, 28.0f, Color::FromBytes(70, 50, 130), Color::clear())));
    GameObject& avatar = Box(frame, "Avatar", {}, {kAvatarSize - 40, kAvatarSize - 40});
    // Unseen until the song's picture arrives.
    card._opponentAvatar.Reset(&Surface(avatar, std::nullopt, Color::clear()));
    card._opponentAvatar->SetPreserveAspect(true);

    // Centred at (-200, -120) and 84 wide, so it overlaps the frame's lower right corner but ends
    // at x -158, short of the controls that start at -140.
    GameObject& demo = Box(object, "PreviewSong", avatarCentre + Vector2{kAvatarSize / 2 - 30, -kAvatarSize / 2 + 30}, {84, 84});
    engine::Image& demoBack =
        Surface(demo, SpriteFactory::ToSprite(SpriteFactory::Circle(
                          84, {.fill = Color::FromBytes(255, 196, 60), .outline = kShade, .outlineWidth = 5.0f})));
    auto& toggle = demo.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&demoBack);
    GameObject& playIcon = Box(demo, "Play", {4, 0}, {40, 40});
    Picture(playIcon, SpriteFactory::ToSprite(SpriteFactory::Arrow(40, engine::ArrowDirection::Right, {.fill = kShade})));
    // The 96 ring is the toggle's own graphic, the mark of its on state, and stands 6 units
    // outside the 84 disc on each side. The disc is the target graphic instead.
    toggle.SetGraphic(&Surface(Box(demo, "On", {}, {96, 96}),
                               SpriteFactory::ToSprite(SpriteFactory::Ring(96, 8.0f, Color::FromBytes(255, 255, 255)))));
    card._demoSongToggle.Reset(&toggle);

    // Tag badge over the frame's top corner, clear of the name and the buttons.
    GameObject& tag = Box(object, "Tag", avatarCentre + Vector2{-kAvatarSize / 2 + 60, kAvatarSize / 2 - 10}, {140, 52});
    card.tagImage.Reset(&Surface(tag, std::nullopt));
    card.tagSprites = {{eSongTag::Hot, "tags/hot"}, {eSongTag::New, "tags/new"}, {eSongTag::Dark, "tags/dark"}};

    // The name across the top; under it difficulty and best stars, with play or unlock on the
    // right (only one of those shows at a time).
    const float left = avatarCentre.x + kAvatarSize / 2 + kCardMargin;
    // The column for text and controls runs from left = -320 + 150 + 30 = -140 to right = 500 - 30
    // = 470, which is 610 wide. Everything below is placed from these two edges, so a change to
    // the avatar's size or the margin moves it all.
    const float right = kCardWidth / 2 - kCardMargin;
    const float nameY = kCardHeight / 2 - kCardMargin - 32.0f;
    card._songName.Reset(&Label(object, "SongName", {(left + right) / 2, nameY}, {right - left, 64}, 48, "",
                                {.align = engine::TextAnchor::MiddleLeft}));

    const float rowY = 40.0f;
    const Vector2 actionSize{210, 110};
    const Vector2 actionCentre{right - actionSize.x / 2, rowY};
    // The play button sits inside this box at its centre, so hiding the box hides the button too.
    // The two unlock buttons are children of the card itself and use the same centre and size, x
    // 260 to 470, so they cover the same spot.
    GameObject& controls = Box(object, "PlayControls", actionCentre, actionSize);
    card.panel_ButtonPlay.Reset(&controls);
    card.buttonPlay.Reset(
        &ColourButton(controls, "PlayButton", {}, actionSize, Color::FromBytes(60, 190, 110), "PLAY", 44, kButton));
    UILocalizedText::AddToLabelOf(*card.buttonPlay, "play");
    card.buttonUnlockWithCoin.Reset(
        &ColourButton(object, "UnlockWithCoins", actionCentre, actionSize, Color::FromBytes(235, 170, 40), "", 32, kButton));
    // The button is made without a caption and the price gets a label of its own. It has no
    // localization key, unlike the captions of the play and advert buttons, since its text is set
    // from the song.
    card.songPrice.Reset(&Label(card.buttonUnlockWithCoin->gameObject(), "Text", {}, actionSize, 32, ""));
    card.buttonPlayWithAds.Reset(&ColourButton(object, "UnlockWithAdvert", actionCentre, actionSize,
                                               Color::FromBytes(200, 80, 160), "UNLOCK AD", 26, kButton));
    UILocalizedText::AddToLabelOf(*card.buttonPlayWithAds, "unlock_ad");

    const engine::Sprite pipOn = SpriteFactory::ToSprite(
        SpriteFactory::RoundedRect(28, 28, 8.0f, {.fill = Color::FromBytes(120, 230, 255), .outline = kShade, .outlineWidth = 3}));
    const engine::Sprite pipOff = SpriteFactory::ToSprite(
        SpriteFactory::RoundedRect(28, 28, 8.0f, {.fill = Color::FromBytes(70, 60, 110), .outline = kShade, .outlineWidth = 3}));
    // The row is packed by hand from the left edge: this label ends near x 4, the difficulty pips
    // cover 5 to 105 and the stars 123 to 247, which stays clear of the action buttons at 260.
    // Widening one item means shifting those after it.
    card._songDifficultyText.Reset(
        &Label(object, "Difficulty", {left + 72, rowY}, {145, 50}, 24, "", {.align = engine::TextAnchor::MiddleLeft}));
    card._difficultStagesView.Reset(&StageBar(object, "DifficultyStages", {left + 195, rowY}, 28, 8, pipOn, pipOff));

    const engine::Sprite starOn = SpriteFactory::ToSprite(
        SpriteFactory::Circle(36, {.fill = Color::FromBytes(255, 210, 60), .outline = kShade, .outlineWidth = 4}));
    const engine::Sprite starOff = SpriteFactory::ToSprite(
        SpriteFactory::Circle(36, {.fill = Color::FromBytes(80, 70, 120), .outline = kShade, .outlineWidth = 4}));
    card._bestRatingView.Reset(&StageBar(object, "BestStars", {left + 325, rowY}, 36, 8, starOn, starOff));
    // Takes the place of the best stars, at nearly the same centre, so the two are not meant to be
    // seen together.
    card._levelText.Reset(&Label(object, "LevelNeeded", {left + 328, rowY}, {146, 50}, 26, "",
                                 {.color = Color::FromBytes(255, 210, 60), .align = engine::TextAnchor::MiddleLeft}));

    // The difficulty selector along the bottom, the card's whole width right of the opponent.
    const Vector2 chipSize{150, 76};
    const Vector2 arrowSize{64, 76};
    // Two arrows and three chips leave four gaps: (610 - 128 - 450) / 4 = 8. Larger chips or
    // arrows can make this negative, and the buttons would then overlap.
    const float gap = (right - left - 2 * arrowSize.x - 3 * chipSize.x) / 4;
    const float selectorY = -kCardHeight / 2 + kCardMargin + chipSize.y / 2;
    const Color chipFill = Color::FromBytes(78, 62, 140);
    card.buttonPreviousDifficulty.Reset(
        &ColourButton(object, "PreviousDifficulty", {left + arrowSize.x / 2, selectorY}, arrowSize, chipFill, "<", 36, kButton));
    const char* titles[] = {"EASY", "NORMAL", "HARD"};
    const char* titleKeys[] = {"easy", "normal", "hard"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The chips' centres come out at x 7, 165 and 323. The last one ends at 398, and after a
        // gap of 8 the next arrow fills 406 to 470.
        const float x = left + arrowSize.x + gap + chipSize.x / 2 + static_cast<float>(i) * (chipSize.x + gap);
        // The index ties the button slot, the caption and the translation key together, so titles
        // and titleKeys must keep the same order. The English title also serves as the object's
        // name.
        card.difficultyButtons[i].Reset(
            &ColourButton(object, std::string(titles[i]), {x, selectorY}, chipSize, chipFill, titles[i], 24, kButton));
        UILocalizedText::AddToLabelOf(*card.difficultyButtons[i], titleKeys[i]);
    }
    card.buttonNextDifficulty.Reset(
        &ColourButton(object, "NextDifficulty", {right - arrowSize.x / 2, selectorY}, arrowSize, chipFill, ">", 36, kButton));

    // Over the controls it replaces, for a folder of the player's songs that cannot be played.
    const float problemTop = nameY - 50.0f;
    const float problemBottom = -kCardHeight / 2 + kCardMargin;
    // Covers y 73 down to -155, the area of the action row and the selector, while the song's name
    // above stays visible for the folder's name.
    card._problemText.Reset(&Label(object, "Problem", {(left + right) / 2, (problemTop + problemBottom) / 2},
                                   {right - left, problemTop - problemBottom}, 36, "",
                                   {.color = Color::FromBytes(255, 150, 130), .align = engine::TextAnchor::MiddleLeft}));
    card._problemText->gameObject().SetActive(false);
    return card;
}

// The parent passed in is the canvas, not the screen's own root, so the popup is a sibling of the
// main screen and has its own animation. It is not hidden here; UIMainScreen::OfferNewSong shows
// or hides it.
UIPanelNewSong& NewSongPopup(GameObject& root, const MainScreenBuilder::SpriteLookup& sprites) {
    GameObject& object = Stretched(root, "UIPanelNewSong");
    auto& popup = object.AddComponent<UIPanelNewSong>();
    popup.spriteFor = sprites;
    auto& anim = object.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    popup.anim.Reset(&anim);
    // A dark, see-through surface over the whole canvas, which dims the menu behind the panel.
    Surface(object, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.7f));

    const Vector2 size{860, 980};
    GameObject& panel = Box(object, "Panel", {}, size);
    Surface(panel, Rounded(size, 50.0f, kPanel, kRim, 6.0f));
    UILocalizedText::AddTo(Label(panel, "Title", {0, 400}, {760, 80}, 56, "NEW SONG!"), "new_song");
    // Measured from the panel's centre, the cover spans y -140 to 320, the song's name -235 to
    // -165 and the play button -400 to -280, all within the panel's 490 either way.
    GameObject& cover = Box(panel, "Cover", {0, 90}, {520, 460});
    popup.imgCover.Reset(&Surface(cover, Rounded({520, 460}, 40.0f, Color::FromBytes(70, 50, 130), kRim)));
    GameObject& avatar = Box(cover, "Avatar", {}, {380, 380});
    popup.imgAvatar.Reset(&Surface(avatar, std::nullopt));
    popup.imgAvatar->SetPreserveAspect(true);
    popup.songName.Reset(&Label(panel, "SongName", {0, -200}, {760, 70}, 50, ""));
    popup.buttonPlayWithAds.Reset(&ColourButton(panel, "PlayWithAdvert", {0, -340}, {520, 120}, Color::FromBytes(200, 80, 160),
                                                "PLAY FREE (AD)", 40, kButton));
    UILocalizedText::AddToLabelOf(*popup.buttonPlayWithAds, "play_free_ad");
    popup.buttonClose.Reset(&ColourButton(panel, "Close", {size.x / 2 - 60, size.y / 2 - 60}, {84, 84},
                                          Color::FromBytes(90, 70, 150), "X", 40, kButton));
    return popup;
}

}  // namespace

// Builds the screen from the outside in: canvas, root with background and title, tab strip, list,
// card template, overlay and popup. The UIMainScreen component comes last, when everything it
// refers to exists, and is wired by hand. The caller gets a reference to it; the objects belong to
// the tree under the parent.
UIMainScreen& MainScreenBuilder::Build(engine::Transform& parent, SpriteLookup sprites, std::function<void()> quit) {
    // The art is held by a shared pointer inside the function, so the copies given to the card and
    // the popup use one texture cache, which lives as long as any copy does.
    if (!sprites) sprites = [art = std::make_shared<MainScreenArt>()](const std::string& name) { return art->Sprite(name); };
    GameObject& canvas = CanvasRoot(parent, "MainScreenCanvas", kSortingOrder);

    GameObject& root = Stretched(canvas, "UIMainScreen");
    // Everything on the screen moves clear of the banner.
    root.AddComponent<AdsBannerArea>();
    auto& anim = root.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Screen;
    Surface(root,
            SpriteFactory::ToSprite(SpriteFactory::Gradient(64, 256, Color::FromBytes(34, 20, 66), Color::FromBytes(12, 8, 26))));
    GameObject& title = GameObject::Create("Title", root.transform());
    Place(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, -100}, {1000, 110});
    Label(title, "Text", {}, {1000, 110}, 76, "RHYTHM DUEL");

    // The tab strip.
    GameObject& header = GameObject::Create("Tabs", root.transform());
    // Stretched across the screen's width less 40, so 1040 on a 1080 canvas. The extra 20 in
    // height is taken up by the strip's padding of 10 above and below the tabs.
    Place(header, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, -kHeaderTop}, {-40, kTabHeight + 20});
    auto& headerScroll = header.AddComponent<engine::ScrollRect>();
    headerScroll.SetVertical(false);
    header.AddComponent<engine::RectMask2D>();
    GameObject& strip = GameObject::Create("Strip", header.transform());
    // Fixed to the left edge with no width of its own; the size fitter below sets it from the
    // tabs. Three tabs need 3 * 270 + 2 * 16 + 20 = 862 and fit into 1040, while four need 1148
    // and have to scroll.
    auto& stripRect = Place(strip, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {});
    auto& stripRow = strip.AddComponent<engine::HorizontalLayoutGroup>();
    stripRow.SetSpacing(16);
    stripRow.SetPadding({.left = 10, .right = 10, .top = 10, .bottom = 10});
    stripRow.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    stripRow.SetChildForceExpandWidth(false);
    stripRow.SetChildForceExpandHeight(false);
    strip.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    headerScroll.SetContent(&stripRect);
    // The header is both the viewport and the object with the mask, so tabs scrolled past its edge
    // are cut off there.
    headerScroll.SetViewport(&engine::RectTransform::Of(header));

    auto& tabs = header.AddComponent<UITabView>();
    tabs._headerContainer.Reset(&strip.transform());
    tabs._scroll.Reset(&headerScroll);
    // The template hangs under the header, not in the strip, so the layout group does not count it
    // as a tab.
    UITabHeader& tab = BuildTabTemplate(tabs, header, {kTabWidth, kTabHeight});
    // Centred at (119, 34) from the tab's centre, so the dot stays just inside the tab's upper
    // right corner. It is added to the template so that the tabs copied from it have one too.
    GameObject& notice = Box(tab.gameObject(), "Notice", {kTabWidth / 2 - 16, kTabHeight / 2 - 16}, {30, 30});
    tab._noticeImage.Reset(
        &Surface(notice, SpriteFactory::ToSprite(SpriteFactory::Circle(30, {.fill = Color::FromBytes(235, 70, 90)}))));

    // The card list, sliding in when a group is chosen. The slide ends at anchored y 0, so the
    // list's place under the tabs belongs to a holder and the panel fills it.
    GameObject& holder = Stretched(root, "ListArea");
    auto& holderRect = engine::RectTransform::Of(holder);
    // On a 1920 high canvas this leaves 1920 - 445 - 200 = 1275 for the list before a banner takes
    // its share.
    holderRect.SetOffsetMin({0, kListBottom});
    holderRect.SetOffsetMax({0, -kListTop});
    GameObject& panel = Stretched(holder, "PanelListView");
    GameObject& list = Stretched(panel, "SongList");
    auto& listScroll = list.AddComponent<engine::ScrollRect>();
    listScroll.SetHorizontal(false);
    list.AddComponent<engine::RectMask2D>();
    GameObject& content = GameObject::Create("Content", list.transform());
    // Anchored and pivoted at the top, so the content grows downwards as the fitter adds height.
    // Three cards need 3 * 370 + 2 * 36 + 20 = 1202 and fit into 1275; a fourth makes the list
    // scroll.
    auto& contentRect = Place(content, {0, 1}, {1, 1}, {0.5f, 1.0f}, {}, {});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(36);
    column.SetPadding({.left = 0, .right = 0, .top = 10, .bottom = 10});
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    listScroll.SetContent(&contentRect);
    listScroll.SetViewport(&engine::RectTransform::Of(list));

    // Kept under the root, outside the list's content, and switched off: it is only the pattern
    // for the pooled cards and must not take a place in the list.
    UISongItem& card = Card(root, sprites);
    card.gameObject().SetActive(false);

    // Any touch on the menu once the overlay is revealed.
    GameObject& overlay = Stretched(root, "OverlayAds");
    auto& overlayButton = overlay.AddComponent<engine::Button>();
    // The surface is fully transparent, so the menu shows through while the button still has a
    // graphic that spans the screen. UIMainScreen::Start switches the object off until its timer
    // reveals it.
    overlayButton.SetTargetGraphic(&Surface(overlay, std::nullopt, Color(0, 0, 0, 0)));

    UIPanelNewSong& popup = NewSongPopup(canvas, sprites);

    auto& screen = root.AddComponent<UIMainScreen>();
    screen.anim.Reset(&anim);
    screen.headerScrollRect.Reset(&headerScroll);
    screen._tabView.Reset(&tabs);
    screen._songConTainer.Reset(&content.transform());
    screen.cardTemplate.Reset(&card);
    screen.contentScrollRect.Reset(&listScroll);
    screen.panelListViewRect.Reset(&engine::RectTransform::Of(panel));
    screen.panelNewSong.Reset(&popup);
    screen.btnOverlayAds.Reset(&overlayButton);
    screen.quit = std::move(quit);
    return screen;
}

}  // namespace game
