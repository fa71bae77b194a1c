// The daily popup's objects: a dimmed backdrop, the panel, seven day cards, the count-down and the claims.
#include "game/screens/daily/DailyLoginBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/daily/DailyCalendar.h"
#include "game/screens/daily/DailyLoginArt.h"
#include "game/screens/main/TopRowButton.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using namespace ui_kit;

// Assembles the popup's object tree and hands its parts to the components that drive them. Build
// makes the canvas, a root that carries PopupDailyLogin and a child that the animation shows and
// hides, then Calendar, NextClaim and ClaimButtons fill the panel. Texts and pictures that depend
// on a day's status are first set here and later rewritten by the popup and its cards. BuildButton
// needs the popup that Build returns, so it comes second.
const Color kNotice = Color::FromBytes(235, 70, 90);

// Four cards and three gaps make 4 * 210 + 3 * 20 = 900, which fits the panel's width of 980; a
// wider card or gap has to keep within that.
constexpr Vector2 kCard{210, 280};
constexpr float kCardGap = 20;

GameObject& NoticeDot(GameObject& parent, Vector2 centre) {
    GameObject& dot = Box(parent, "Notice", centre, {36, 36});
    Picture(dot, engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                     36, {.fill = kNotice, .outline = kInk, .outlineWidth = 4.0f})));
    return dot;
}

// A day: title, a plate with its coins (three on the wide last day) and the reward text.
DailyLoginUI& DayCard(GameObject& grid, RewardData day, Vector2 centre, Vector2 size, int coins) {
    // The object takes its name from the day, so this has to come before the data is moved into
    // the card below.
    GameObject& object = Box(grid, day.name, centre, size);
    auto& card = object.AddComponent<DailyLoginUI>();
    card.button.Reset(&ButtonFace(object, Rounded(size, 36, Color::FromBytes(76, 58, 140))));
    // Empty until DailyLoginUI::FillData writes the day's title; the reward label below is filled
    // the same way.
    card.title.Reset(&Label(object, "Title", {0, size.y / 2 - 38}, {size.x - 20, 56}, 36, ""));
    const Vector2 plateSize{size.x - 50, 140};
    GameObject& plate = Box(object, "Plate", {0, 6}, plateSize);
    Picture(plate, Rounded(plateSize, 30, Color::FromBytes(255, 236, 190), Color::FromBytes(220, 170, 70), 4));
    card.rewardPos.Reset(&plate.transform());
    constexpr int kCoin = 96;
    for (int i = 0; i < coins; ++i) {
        // Spreads the coins evenly about the plate's centre, 76.8 apart: three land at -76.8, 0
        // and 76.8 and overlap a little, as each is 96 wide, while a single coin lands at 0.
        const float x = (static_cast<float>(i) - static_cast<float>(coins - 1) / 2) * (kCoin * 0.8f);
        GameObject& coin = Box(plate, "Coin" + std::to_string(i), {x, 0}, {kCoin, kCoin});
        card.thumbs.emplace_back(&Picture(coin, DailyLoginArt::Coin(kCoin)));
    }
    // Drawn at the coin's size, because a claimed card puts it into the same images in place of
    // the coins.
    card.spriteIsClaimed = DailyLoginArt::Tick(kCoin);
    // Small enough for "500 MONEDAS" on a narrow card.
    card.rewardValue.Reset(&Label(object, "Reward", {0, -size.y / 2 + 40}, {size.x - 16, 50}, 24, "", {.color = kGold}));
    card.data = std::move(day);
    return card;
}

void Calendar(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& grid = Box(panel, "Days", {0, 110}, {4 * kCard.x + 3 * kCardGap, 2 * kCard.y + kCardGap});
    const std::vector<RewardData> days = DailyCalendar::Days();
    // The centre of the first of four columns: -1.5 * 230 = -345 from the grid's middle.
    const float left = -1.5f * (kCard.x + kCardGap);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const bool last = i + 1 == days.size();
        const int row = static_cast<int>(i / 4);
        const int column = static_cast<int>(i % 4);
        // Two rows, with centres at 150 and -150; an eighth day would still fit, a ninth would
        // fall on the second row again.
        const float y = row == 0 ? (kCard.y + kCardGap) / 2 : -(kCard.y + kCardGap) / 2;
        // The last day takes the rest of its row.
        const int span = last ? 4 - column : 1;
        const float width = span * kCard.x + (span - 1) * kCardGap;
        // A wide card's centre moves right by half of its extra width. The seventh day has column
        // 2 and span 2, so its width is 440 and x is -345 + 460 + 115 = 230; its right edge, 450,
        // meets the grid's.
        const float x = left + column * (kCard.x + kCardGap) + (width - kCard.x) / 2;
        // The list keeps calendar order, and the popup relies on it when it looks for the first
        // day with a given status.
        popup.list.emplace_back(&DayCard(grid, days[i], {x, y}, {width, kCard.y}, last ? 3 : 1));
    }
}

void NextClaim(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& group = Box(panel, "NextReward", {0, -250}, {800, 120});
    UILocalizedText::AddTo(
        Label(group, "Caption", {0, 30}, {800, 50}, 32, "NEXT REWARD IN", {.color = Color::FromBytes(215, 200, 255)}),
        "next_reward_in");
    auto& countDown = group.AddComponent<UITimeCountDown>();
    countDown.countDownStatus.Reset(&Label(group, "Time", {0, -28}, {600, 64}, 52, "", {.color = kGold}));
    countDown.countDownStatusOnTime = "00:00";
    // The whole group is handed over, so that hiding it takes the caption away together with the
    // time.
    popup.nextClaim.Reset(&group);
    popup.nextClaimCountDown.Reset(&countDown);
}

void ClaimButtons(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& row = Box(panel, "Claims", {0, -440}, {860, 150});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(60);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Without forced expansion the buttons keep the preferred sizes given below; two of 380 with a
    // spacing of 60 take 820 of the row's 860.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    const Vector2 size{380, 140};
    const auto element = [size](GameObject& object) {
        auto& fit = object.AddComponent<engine::LayoutElement>();
        fit.SetPreferredWidth(size.x);
        fit.SetPreferredHeight(size.y);
    };

    popup.claimButton.Reset(&ColourButton(row, "ClaimButton", {}, size, Color::FromBytes(60, 190, 110), "CLAIM", 52));
    UILocalizedText::AddToLabelOf(*popup.claimButton, "claim");
    element(popup.claimButton->gameObject());

    // Built from a bare box and a button face rather than ColourButton, since it carries two
    // labels and a badge.
    GameObject& doubled = Box(row, "ClaimX2Button", {}, size);
    element(doubled);
    popup.claimX2Button.Reset(&ButtonFace(doubled, Rounded(size, size.y * 0.4f, Color::FromBytes(200, 80, 160))));
    // The popup rewrites both labels in SetClaimX2Texts, from claimScale and the player's VIP
    // state.
    popup.claimX2ButtonTitle.Reset(&Label(doubled, "Title", {0, 22}, {size.x - 40, 60}, 46, "X2 VALUE"));
    popup.claimX2ButtonSub.Reset(&Label(doubled, "Sub", {0, -34}, {size.x - 40, 40}, 26, "WATCH A VIDEO"));
    popup.claimX2ButtonIcon.Reset(&AdBadge(doubled, {-size.x / 2 + 20, size.y / 2 - 14}));
}

}  // namespace

PopupDailyLogin& DailyLoginBuilder::Build(engine::Transform& parent) {
    GameObject& canvas = GameObject::Create("DailyLoginCanvas", parent);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();

    GameObject& root = Stretched(canvas, "PopupDailyLogin");
    // The component sits on the root and not on the animated child, so its once-a-second check of
    // the clock goes on while the popup is hidden.
    auto& popup = root.AddComponent<PopupDailyLogin>();

    GameObject& shown = Stretched(root, "Popup");
    shown.AddComponent<engine::CanvasGroup>();
    auto& anim = shown.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    popup.anim.Reset(&anim);
    // Catches the touches meant for the menu behind.
    Surface(shown, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.75f));

    const Vector2 size{980, 1320};
    GameObject& panel = Box(shown, "Panel", {0, 20}, size);
    Surface(panel, Rounded(size, 50, kPanel, kRim, 6));
    UILocalizedText::AddTo(Label(panel, "Title", {0, size.y / 2 - 80}, {760, 90}, 66, "DAILY REWARD", {.color = kGold}),
                           "daily_reward");
    // Left empty here; UIOnSelected writes the line on each redraw.
    popup.status.Reset(&Label(panel, "Status", {0, size.y / 2 - 170}, {900, 60}, 38, ""));
    popup.closeButton.Reset(
        &ColourButton(panel, "Close", {size.x / 2 - 70, size.y / 2 - 70}, {90, 90}, Color::FromBytes(90, 70, 150), "X", 44));

    Calendar(panel, popup);
    NextClaim(panel, popup);
    ClaimButtons(panel, popup);
    return popup;
}

// Puts an opening button on the given parent and adds its dot to the popup's notices, so that
// ShowNotices switches it with the others. Each further call adds one more dot to the same list.
GameObject& DailyLoginBuilder::BuildButton(GameObject& parent, PopupDailyLogin& popup, Vector2 position) {
    engine::Button& button = TopRowButton(parent, "DailyButton", position, Color::FromBytes(255, 150, 70), "DAILY", "daily");
    GameObject& object = button.gameObject();
    const Vector2 size = engine::RectTransform::Of(object).sizeDelta();
    popup.notices.emplace_back(&NoticeDot(object, {size.x / 2 - 10, size.y / 2 - 10}));
    // The listener holds a reference that it tests before use, so a tap after the popup is gone
    // does nothing.
    const engine::ObjectRef<PopupDailyLogin> target(&popup);
    button.onClick().AddListener(&popup, [target] {
        if (target) target->Show();
    });
    return object;
}

}  // namespace game
