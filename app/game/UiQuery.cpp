// Reads the user interface as a player sees it, for scenario steps and dumps.
#include "app/game/UiQuery.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/AsciiCase.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SingletonName.h"
#include "game/flow/screenflow/GameUIManager.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"
#include "sdk/ads/AdCard.h"

namespace game {

namespace {

// Buttons whose centres lie this close in height are on one row.
constexpr float kRowPixels = 1.0f;

// The screen or popup class beside the animation (UIMainScreen, PopupReward), or on an ancestor
// that animates nothing itself (a screen that stays awake while its animated panel hides), else
// the object's name. Screens and popups are the game's classes named "UI..." or "Popup...";
// helpers beside them (a banner area, say) are not. Itanium mangling puts "N4game" first.
std::string ClassName(const UIAnimation& element) {
    for (const engine::Transform* at = &element.transform(); at; at = at->parent()) {
        const engine::GameObject& object = at->gameObject();
        if (at != &element.transform() && object.GetComponent<UIAnimation>()) break;
        for (const engine::Component* component : object.GetComponents<engine::Component>()) {
            if (component == &element) continue;
            const char* mangled = typeid(*component).name();
            if (!std::string_view(mangled).starts_with("N4game")) continue;
            std::string name = PlainTypeName(mangled);
            if (name.starts_with("UI") || name.starts_with("Popup")) return name;
        }
    }
    return element.name();
}

std::string Label(const engine::Selectable& button) {
    for (const engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>())
        if (text->isActiveAndEnabled() && !text->text().empty()) return text->text();
    return button.name();
}

bool Matches(const std::string& candidate, const std::string& lowerText) {
    const std::string lower = engine::ToLowerAscii(candidate);
    return lower == lowerText || lower.starts_with(lowerText + " ");
}

// Where a pointer must be, in screen pixels, to be over a canvas point.
std::optional<engine::Vector2> ScreenPixel(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.rootCanvas();
    if (!canvas) return std::nullopt;
    const auto corners = rect.GetCanvasCorners();
    const engine::Vector2 point = (corners[0] + corners[2]) * 0.5f * canvas->scaleFactor();
    const engine::PixelSize output = canvas->pixelSize();
    const engine::InputSystem* input = engine::InputSystem::current();
    const engine::PixelSize screen = input ? input->screenSize() : output;
    if (output.width <= 0 || output.height <= 0 || screen.width <= 0 || screen.height <= 0) return point;
    return engine::Vector2{point.x * static_cast<float>(screen.width) / static_cast<float>(output.width),
                           point.y * static_cast<float>(screen.height) / static_cast<float>(output.height)};
}

// Whether a click at the pixel reaches this button: the event system sends it to the nearest
// click handler at or above the object hit.
bool Reaches(const engine::EventSystem& events, const engine::Selectable& button, engine::Vector2 pixel) {
    for (engine::GameObject* hit = events.Raycast(pixel); hit;) {
        if (hit->GetComponent<engine::IPointerClickHandler>()) return hit == &button.gameObject();
        engine::Transform* parent = hit->transform().parent();
        hit = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

}  // namespace

std::vector<std::string> UiQuery::ShownElements() {
    std::vector<std::string> names;
    for (const auto& list : {UIManager::listScreen(), UIManager::listPopup()})
        for (const UIAnimation* element : list)
            if (element->Status() == UIAnimStatus::IsShow) names.push_back(ClassName(*element));
    return names;
}

bool UiQuery::IsShown(std::string_view className) {
    const auto names = ShownElements();
    return std::find(names.begin(), names.end(), className) != names.end();
}

bool UiQuery::IsCovered() {
    const auto up = [](UIAnimStatus status) { return status != UIAnimStatus::IsHide; };
    const GameUIManager* flow = GameUIManager::instance;
    if (flow && flow->splashScreen && flow->splashScreen->gameObject().activeInHierarchy() &&
        up(flow->splashScreen->Status()))
        return true;
    if (UILoadGame::instance && UILoadGame::instance->gameObject().activeInHierarchy() && up(UILoadGame::instance->Status()))
        return true;
    return UIToast::instance && UIToast::instance->IsBlocking();
}

const sdk::AdCard* UiQuery::AdvertInFront() {
    const auto cards = engine::Object::FindObjectsOfType<sdk::AdCard>();
    return cards.empty() ? nullptr : cards.front();
}

std::vector<UiQuery::ButtonView> UiQuery::Buttons() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return {};
    for (engine::Canvas* canvas : engine::Canvas::Enabled())
        if (canvas->isRootCanvas()) canvas->ForceUpdateLayout();
    std::vector<ButtonView> views;
    const auto add = [&](engine::Selectable* button) {
        if (!button->IsInteractable() || engine::CanvasGroup::EffectOn(button->gameObject()).alpha <= 0.0f) return;
        const auto centre = ScreenPixel(engine::RectTransform::Of(button->gameObject()));
        if (!centre || !Reaches(*events, *button, *centre)) return;
        views.push_back({button, Label(*button), *centre});
    };
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) add(button);
    // A toggle is pressed like a button.
    for (engine::Toggle* toggle : engine::Object::FindObjectsOfType<engine::Toggle>()) add(toggle);
    std::stable_sort(views.begin(), views.end(), [](const ButtonView& a, const ButtonView& b) {
        if (std::abs(a.centre.y - b.centre.y) > kRowPixels) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    return views;
}

std::optional<UiQuery::ButtonView> UiQuery::Find(const std::string& text, const std::string& near) {
    const std::vector<ButtonView> buttons = Buttons();
    const std::string lowerText = engine::ToLowerAscii(text);
    const auto matches = [&](const ButtonView& view) {
        return Matches(view.label, lowerText) || Matches(view.button->name(), lowerText);
    };
    if (near.empty()) {
        const auto found = std::find_if(buttons.begin(), buttons.end(), matches);
        return found == buttons.end() ? std::nullopt : std::optional<ButtonView>(*found);
    }
    // A label's card is the nearest object above it that holds any of the buttons.
    const std::string lowerNear = engine::ToLowerAscii(near);
    for (const engine::Text* label : engine::Object::FindObjectsOfType<engine::Text>()) {
        if (!label->isActiveAndEnabled() || engine::ToLowerAscii(label->text()) != lowerNear) continue;
        for (const engine::Transform* card = label->transform().parent(); card; card = card->parent()) {
            const auto inCard = [&](const ButtonView& view) { return view.button->transform().IsChildOf(*card); };
            if (std::none_of(buttons.begin(), buttons.end(), inCard)) continue;
            const auto found = std::find_if(buttons.begin(), buttons.end(),
                                            [&](const ButtonView& view) { return inCard(view) && matches(view); });
            if (found != buttons.end()) return *found;
            break;
        }
    }
    return std::nullopt;
}

}  // namespace game
