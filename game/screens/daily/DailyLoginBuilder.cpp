// The daily popup's objects: a dimmed backdrop, the panel, seven day cards, the count-down and the claims.
#include "game/screens/daily/DailyLoginBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/daily/DailyCalendar.h"
#include "game/screens/daily/DailyLoginArt.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kInk = Color::FromBytes(250, 246, 255);
const Color kShade = Color::FromBytes(24, 18, 38);
const Color kRim = Color::FromBytes(150, 120, 235);
const Color kGold = Color::FromBytes(255, 200, 60);
const Color kNotice = Color::FromBytes(235, 70, 90);

constexpr Vector2 kCard{210, 280};
constexpr float kCardGap = 20;

// Centred at `centre` from the point of the parent at `anchor`.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& object = GameObject::Create(name, parent.transform());
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
}

engine::Sprite Rounded(Vector2 size, float radius, Color fill, Color rim, float rimWidth) {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
        static_cast<int>(size.x), static_cast<int>(size.y), radius, {.fill = fill, .outline = rim, .outlineWidth = rimWidth}));
}

engine::Image& Picture(GameObject& object, std::optional<engine::Sprite> sprite, Color tint = Color::white()) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(tint);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, int fontSize,
                    const std::string& text, Color color = kInk) {
    GameObject& object = Box(parent, name, centre, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFont(std::string(engine::FontCache::kBoldFont));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    label.SetText(text);
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(kShade);
    outline.SetEffectDistance({2.0f, 2.0f});
    return label;
}

engine::Button& MakeButton(GameObject& object, Vector2 size, Color fill, float radius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Rounded(size, radius, fill, kShade, 5.0f));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

GameObject& NoticeDot(GameObject& parent, Vector2 centre) {
    GameObject& dot = Box(parent, "Notice", centre, {36, 36});
    Picture(dot, engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                     36, {.fill = kNotice, .outline = kInk, .outlineWidth = 4.0f})));
    return dot;
}

// A day: title, a plate with its coins (three on the wide last day) and the reward text.
DailyLoginUI& DayCard(GameObject& grid, RewardData day, Vector2 centre, Vector2 size, int coins) {
    GameObject& object = Box(grid, day.name, centre, size);
    auto& card = object.AddComponent<DailyLoginUI>();
    card.button.Reset(&MakeButton(object, size, Color::FromBytes(76, 58, 140), 36));
    card.title.Reset(&Label(object, "Title", {0, size.y / 2 - 38}, {size.x - 20, 56}, 36, ""));
    const Vector2 plateSize{size.x - 50, 140};
    GameObject& plate = Box(object, "Plate", {0, 6}, plateSize);
    Picture(plate, Rounded(plateSize, 30, Color::FromBytes(255, 236, 190), Color::FromBytes(220, 170, 70), 4));
    card.rewardPos.Reset(&plate.transform());
    constexpr int kCoin = 96;
    for (int i = 0; i < coins; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(coins - 1) / 2) * (kCoin * 0.8f);
        GameObject& coin = Box(plate, "Coin" + std::to_string(i), {x, 0}, {kCoin, kCoin});
        card.thumbs.emplace_back(&Picture(coin, DailyLoginArt::Coin(kCoin)));
    }
    card.spriteIsClaimed = DailyLoginArt::Tick(kCoin);
    card.rewardValue.Reset(&Label(object, "Reward", {0, -size.y / 2 + 40}, {size.x - 16, 50}, 28, "", kGold));
    card.data = std::move(day);
    return card;
}

void Calendar(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& grid = Box(panel, "Days", {0, 110}, {4 * kCard.x + 3 * kCardGap, 2 * kCard.y + kCardGap});
    const std::vector<RewardData> days = DailyCalendar::Days();
    const float left = -1.5f * (kCard.x + kCardGap);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const bool last = i + 1 == days.size();
        const int row = static_cast<int>(i / 4);
        const int column = static_cast<int>(i % 4);
        const float y = row == 0 ? (kCard.y + kCardGap) / 2 : -(kCard.y + kCardGap) / 2;
        // The last day takes the rest of its row.
        const int span = last ? 4 - column : 1;
        const float width = span * kCard.x + (span - 1) * kCardGap;
        const float x = left + column * (kCard.x + kCardGap) + (width - kCard.x) / 2;
        popup.list.emplace_back(&DayCard(grid, days[i], {x, y}, {width, kCard.y}, last ? 3 : 1));
    }
}

void NextClaim(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& group = Box(panel, "NextReward", {0, -250}, {800, 120});
    Label(group, "Caption", {0, 30}, {800, 50}, 32, "NEXT REWARD IN", Color::FromBytes(215, 200, 255));
    auto& countDown = group.AddComponent<UITimeCountDown>();
    countDown.countDownStatus.Reset(&Label(group, "Time", {0, -28}, {600, 64}, 52, "", kGold));
    countDown.countDownStatusOnTime = "00:00";
    popup.nextClaim.Reset(&group);
    popup.nextClaimCountDown.Reset(&countDown);
}

void ClaimButtons(GameObject& panel, PopupDailyLogin& popup) {
    GameObject& row = Box(panel, "Claims", {0, -440}, {860, 150});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(60);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    const Vector2 size{380, 140};
    const auto element = [size](GameObject& object) {
        auto& fit = object.AddComponent<engine::LayoutElement>();
        fit.SetPreferredWidth(size.x);
        fit.SetPreferredHeight(size.y);
    };

    GameObject& claim = Box(row, "ClaimButton", {}, size);
    element(claim);
    popup.claimButton.Reset(&MakeButton(claim, size, Color::FromBytes(60, 190, 110), size.y * 0.4f));
    Label(claim, "Text", {}, size, 52, "CLAIM");

    GameObject& doubled = Box(row, "ClaimX2Button", {}, size);
    element(doubled);
    popup.claimX2Button.Reset(&MakeButton(doubled, size, Color::FromBytes(200, 80, 160), size.y * 0.4f));
    popup.claimX2ButtonTitle.Reset(&Label(doubled, "Title", {0, 22}, {size.x - 40, 60}, 46, "X2 VALUE"));
    popup.claimX2ButtonSub.Reset(&Label(doubled, "Sub", {0, -34}, {size.x - 40, 40}, 26, "WATCH A VIDEO"));
    GameObject& icon = Box(doubled, "AdIcon", {-size.x / 2 + 20, size.y / 2 - 14}, {72, 44});
    Picture(icon, Rounded({72, 44}, 14, kGold, kShade, 3));
    Label(icon, "Text", {}, {72, 44}, 24, "AD", kShade).GetComponent<engine::Outline>()->SetEnabled(false);
    popup.claimX2ButtonIcon.Reset(&icon);
}

}  // namespace

PopupDailyLogin& DailyLoginBuilder::Build(engine::Transform& parent) {
    GameObject& canvas = GameObject::Create("DailyLoginCanvas", parent);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();

    GameObject& root = Box(canvas, "PopupDailyLogin", {}, {});
    auto& rootRect = engine::RectTransform::Of(root);
    rootRect.SetAnchorMin({0, 0});
    rootRect.SetAnchorMax({1, 1});
    auto& popup = root.AddComponent<PopupDailyLogin>();

    GameObject& shown = Box(root, "Popup", {}, {});
    auto& shownRect = engine::RectTransform::Of(shown);
    shownRect.SetAnchorMin({0, 0});
    shownRect.SetAnchorMax({1, 1});
    shown.AddComponent<engine::CanvasGroup>();
    auto& anim = shown.AddComponent<UIAnimation>();
    anim.navigation = UIAnimation::NavigationType::Popup;
    popup.anim.Reset(&anim);
    // Catches the touches meant for the menu behind.
    Picture(shown, std::nullopt, Color(0.03f, 0.02f, 0.08f, 0.75f)).SetRaycastTarget(true);

    const Vector2 size{980, 1320};
    GameObject& panel = Box(shown, "Panel", {0, 20}, size);
    Picture(panel, Rounded(size, 50, Color::FromBytes(46, 34, 82, 250), kRim, 6)).SetRaycastTarget(true);
    Label(panel, "Title", {0, size.y / 2 - 80}, {760, 90}, 66, "DAILY REWARD", kGold);
    popup.status.Reset(&Label(panel, "Status", {0, size.y / 2 - 170}, {900, 60}, 38, ""));
    GameObject& close = Box(panel, "Close", {size.x / 2 - 70, size.y / 2 - 70}, {90, 90});
    popup.closeButton.Reset(&MakeButton(close, {90, 90}, Color::FromBytes(90, 70, 150), 36));
    Label(close, "Text", {}, {90, 90}, 44, "X");

    Calendar(panel, popup);
    NextClaim(panel, popup);
    ClaimButtons(panel, popup);
    return popup;
}

GameObject& DailyLoginBuilder::BuildButton(GameObject& parent, PopupDailyLogin& popup, Vector2 position) {
    const Vector2 size{170, 90};
    GameObject& object = Box(parent, "DailyButton", position, size, {1, 1});
    auto& button = MakeButton(object, size, Color::FromBytes(255, 150, 70), size.y * 0.4f);
    Label(object, "Text", {}, size, 38, "DAILY");
    popup.notices.emplace_back(&NoticeDot(object, {size.x / 2 - 10, size.y / 2 - 10}));
    const engine::ObjectRef<PopupDailyLogin> target(&popup);
    button.onClick().AddListener(&popup, [target] {
        if (target) target->Show();
    });
    return object;
}

}  // namespace game
