// The gift popup's show, claim shake and close.
#include "game/screens/result/PopupReward.h"

#include <cmath>
#include <random>
#include <utility>

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Vector3.h"
#include "game/audio/SoundManager.h"
#include "game/ui/Tweens.h"

namespace game {

namespace {

constexpr float kShakeStrength = 10.0f;

}  // namespace

void PopupReward::Awake() {
    instance = this;
    if (selectButton) {
        selectButton->onClick().AddListener(this, [this] { SelectClick(); });
        selectButton->gameObject().SetActive(false);
    }
}

void PopupReward::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopupReward::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(contenAnim);
    map.Remap(giftTransform);
    map.Remap(titleReward);
    map.Remap(descriptionReward);
    map.Remap(imageReward);
    map.Remap(rewardCanvas);
    map.Remap(claimButton);
    map.Remap(selectButton);
}

void PopupReward::Show(Callback onClaim, Callback onHide, Callback onSelect, const std::string& title,
                       const std::string& description, std::optional<engine::Sprite>,
                       std::optional<engine::Sprite> spriteReward, bool autoSelect) {
    if (!instance) return;
    instance->ShowReward(std::move(onClaim), std::move(onHide), std::move(onSelect), title, description,
                         std::move(spriteReward), autoSelect);
}

void PopupReward::Show(Callback onClaim, Callback onHide, const std::string& title, const std::string& description,
                       bool autoSelect) {
    Show(std::move(onClaim), std::move(onHide), nullptr, title, description, std::nullopt, std::nullopt, autoSelect);
}

void PopupReward::Hide() {
    if (instance) instance->HidePopup();
}

void PopupReward::Claim() {
    if (instance) instance->Claim(kClaimBaseSeconds);
}

void PopupReward::ShowReward(Callback claim, Callback hide, Callback select, const std::string& title,
                             const std::string& description, std::optional<engine::Sprite> spriteReward,
                             bool select_) {
    if (titleReward) {
        titleReward->gameObject().SetActive(!title.empty());
        titleReward->SetText(engine::ToUpperAscii(title));
    }
    if (descriptionReward) {
        descriptionReward->gameObject().SetActive(!description.empty());
        descriptionReward->SetText(description);
    }
    if (imageReward) {
        imageReward->gameObject().SetActive(spriteReward.has_value());
        if (spriteReward) imageReward->SetSprite(std::move(spriteReward));
    }
    if (rewardCanvas) rewardCanvas->SetActive(false);
    onClaim = std::move(claim);
    onHide = std::move(hide);
    onSelect = std::move(select);
    autoSelect = select_;
    if (selectButton) selectButton->gameObject().SetActive(false);
    if (claimButton) {
        claimButton->gameObject().SetActive(true);
        claimButton->onClick().RemoveAllListeners();
        claimButton->onClick().AddListener(this, [this] { ClaimClick(); });
    }
    if (!anim) return;
    const engine::ObjectRef<UIAnimation> content(contenAnim.get());
    anim->Show(nullptr, [content] {
        if (content) content->Show();
    }, false);
}

void PopupReward::ClaimClick() {
    if (onSelect) {
        onSelect();
        autoSelect = true;
    }
    if (onClaim) onClaim();
    Claim(kClaimBaseSeconds);
}

void PopupReward::SelectClick() {
    if (selectButton) selectButton->gameObject().SetActive(false);
    if (onSelect) onSelect();
    HidePopup();
}

void PopupReward::Claim(float t) {
    if (claimButton) claimButton->gameObject().SetActive(false);
    engine::Transform* gift = giftTransform.get();
    if (!gift) {
        OnShakeDone();
        return;
    }
    Tweens::Kill(gift);
    // A shake that fades out: a fresh random offset each vibration, snapped to whole units.
    const engine::ObjectRef<engine::Transform> ref(gift);
    const engine::Vector3 home = gift->localPosition();
    auto random = std::make_shared<std::mt19937>(std::random_device{}());
    const float duration = 3.0f * t;
    const engine::ObjectRef<PopupReward> self(this);
    Tweens::Manager()
        .FromTo(
            [ref, home, random, duration](float elapsed) {
                if (!ref) return;
                const float left = 1.0f - elapsed / duration;
                std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
                const float a = angle(*random);
                const float r = kShakeStrength * left;
                ref->SetLocalPosition({home.x + std::round(r * std::cos(a)), home.y + std::round(r * std::sin(a)), home.z});
            },
            0.0f, duration, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(gift)
        .OnKill([ref, home] {
            if (ref) ref->SetLocalPosition(home);
        })
        .OnComplete([self] {
            if (self) self->OnShakeDone();
        });
}

void PopupReward::OnShakeDone() {
    SoundManager::Play("sfx_unlock");
    if (!autoSelect && onSelect) {
        if (selectButton) selectButton->gameObject().SetActive(true);
        return;
    }
    const engine::ObjectRef<PopupReward> self(this);
    Tweens::Manager().DelayedCall(
        timeHideOnClaim,
        [self] {
            if (!self) return;
            if (self->onSelect) self->onSelect();
            self->HidePopup();
        },
        true);
}

void PopupReward::HidePopup() {
    if (onHide) onHide();
    const engine::ObjectRef<UIAnimation> popup(anim.get());
    if (!contenAnim) {
        if (popup) popup->Hide();
        return;
    }
    contenAnim->Hide([popup] {
        if (popup) popup->Hide();
    });
}

}  // namespace game
