// The buff button's advert request, and its look while the buff runs.
#include "game/gameplay/UIButtonBuff.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Delegate.h"
#include "game/ads/AdsManager.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/BuffItem.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// A press during play asks for a rewarded advert, and only a fully successful showing posts the
// button's event id on the event bus. The look is driven by the events that come back: updates
// lock the button and draw progress, while activation, deactivation and entering Play make it
// ready again. Event payloads are matched by id, so several buttons can share the same events.
// This helper builds equal callbacks for adding and removing, which is how the bus can find the
// one to drop.
EventCallback Listener(UIButtonBuff* button, void (UIButtonBuff::*handler)(const std::any&)) {
    return EventCallback::Bind(button, handler);
}

engine::UIEvent<>::Listener Clicked(UIButtonBuff* button) {
    return engine::UIEvent<>::Listener::Bind(button, &UIButtonBuff::ActiveBuff);
}

}  // namespace

void UIButtonBuff::Start() {
    if (btn) btn->onClick().AddListener(Clicked(this));
}

void UIButtonBuff::OnDestroy() {
    // Paired with Start rather than OnEnable, so the click listener stays through disabling and
    // enabling.
    if (btn) btn->onClick().RemoveListener(Clicked(this));
}

void UIButtonBuff::RemapReferences(const engine::CloneMap& map) {
    map.Remap(btn);
    map.Remap(processObject);
    map.Remap(processImage);
    map.Remap(iconImage);
}

void UIButtonBuff::OnEnable() {
    RegisterListener(*this, EventID::OnBuffActive, Listener(this, &UIButtonBuff::OnBuffReset), DispatcherType::Normal);
    RegisterListener(*this, EventID::OnBuffUpdate, Listener(this, &UIButtonBuff::OnBuffUpdate), DispatcherType::Normal);
    RegisterListener(*this, EventID::OnBuffDeActive, Listener(this, &UIButtonBuff::OnBuffReset), DispatcherType::Normal);
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &UIButtonBuff::OnStateChanged));
}

void UIButtonBuff::OnDisable() {
    // The bus may be gone already when a scene is torn down; the state delegate below is removed
    // either way.
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        bus->RemoveListener(EventID::OnBuffActive, Listener(this, &UIButtonBuff::OnBuffReset));
        bus->RemoveListener(EventID::OnBuffUpdate, Listener(this, &UIButtonBuff::OnBuffUpdate));
        bus->RemoveListener(EventID::OnBuffDeActive, Listener(this, &UIButtonBuff::OnBuffReset));
    }
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &UIButtonBuff::OnStateChanged));
}

void UIButtonBuff::ActiveBuff() {
    if (GameStateManager::CurrentState() != GameState::Play) return;
    if (!AdsManager::IsConnected()) {
        UIToast::ShowNotice(kNoInternet);
        return;
    }
    // The answer may come after this button has gone with its scene, so it keeps copies.
    AdsManager::ShowVideoReward(
        [eventId = activeByEventId, notice = noticeMessenger](AdEvent result, AdType) {
            // Any other result shows its own notice and grants nothing.
            if (result != AdEvent::ShowSuccess) {
                AdsManager::ShowNotice(result);
                return;
            }
            if (EventDispatcher* bus = EventDispatcher::Instance()) bus->PostEvent(eventId, eventId);
            UIToast::ShowNotice(notice);
        },
        kPlacement, ToString(activeByEventId));
}

void UIButtonBuff::ChangeSprite(const std::optional<engine::Sprite>& sprite) {
    // An empty sprite keeps the icon already shown.
    if (sprite && iconImage) iconImage->SetSprite(sprite);
}

bool UIButtonBuff::IsMine(const std::any& data) const {
    // The pointer form of any_cast gives null for an empty or differently typed payload, so such
    // events are ignored instead of throwing.
    const BuffEventData* buff = std::any_cast<BuffEventData>(&data);
    return buff && std::get<0>(*buff) == activeByEventId;
}

void UIButtonBuff::OnBuffUpdate(const std::any& data) {
    if (!IsMine(data)) return;
    // The reference cast cannot throw here, since IsMine has checked the type.
    const float progress = std::get<1>(std::any_cast<const BuffEventData&>(data));
    if (btn) btn->SetInteractable(false);
    if (processObject) processObject->SetActive(true);
    // The fill shows what is left: progress 0.25 gives 0.75.
    if (processImage) processImage->SetFillAmount(1.0f - progress);
}

void UIButtonBuff::OnBuffReset(const std::any& data) {
    if (IsMine(data)) Ready();
}

void UIButtonBuff::OnStateChanged(GameState current, GameState, const std::any&) {
    // Any entry into Play resets the look, whatever the state before; the next update of a running
    // buff locks the button again.
    if (current == GameState::Play) Ready();
}

void UIButtonBuff::Ready() {
    if (btn) btn->SetInteractable(true);
    if (processObject) processObject->SetActive(false);
    if (processImage) processImage->SetFillAmount(0.0f);
}

}  // namespace game
