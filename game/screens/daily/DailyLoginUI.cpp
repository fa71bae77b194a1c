// A day card's drawing and claim answer.
#include "game/screens/daily/DailyLoginUI.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "game/localization/UILocalizedText.h"
#include "game/ui/UIToast.h"

namespace game {

// Draws one day from its stored status and passes taps on. Start ties the button to OnSelected,
// and FillData sets the texts, pictures and touch state. Claim just answers whether the day can be
// taken; changing the status and paying are left to the caller. As FillData clears OnSelected,
// whoever listens has to subscribe again after each call.
void DailyLoginUI::Start() {
    if (button) button->onClick().AddListener(this, [this] { OnSelected.Invoke(*this); });
}

void DailyLoginUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(title);
    map.Remap(rewardValue);
    for (auto& thumb : thumbs) map.Remap(thumb);
    map.Remap(rewardPos);
}

void DailyLoginUI::FillData() {
    OnSelected.Clear();
    // The day's number and coins in the player's language, the calendar's own words until one is loaded.
    if (title && !data.name.empty())
        UILocalizedText::Show(*title, "daily_day", engine::ToUpperAscii(data.name), {std::to_string(data.index)});
    if (rewardValue && !data.description.empty())
        UILocalizedText::Show(*rewardValue, "daily_coins", engine::ToUpperAscii(data.description), {std::to_string(data.value)});
    // Taken before the first drawing can change them.
    if (thumbSprites_.size() != thumbs.size()) {
        // Equal sizes mean the pictures were already taken, so a later redraw does not store the
        // ticks as originals. A missing thumb stores an empty entry to keep the indices in step.
        thumbSprites_.clear();
        for (const auto& thumb : thumbs) thumbSprites_.push_back(thumb ? thumb->sprite() : std::nullopt);
    }
    const RewardStatus status = data.status();
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        engine::Image* thumb = thumbs[i].get();
        if (!thumb) continue;
        if (status == RewardStatus::IsClaimed) {
            thumb->SetSprite(spriteIsClaimed);
            // Black turns the white tick black.
            thumb->SetColor(engine::Color(0, 0, 0, 1));
        } else {
            thumb->SetSprite(thumbSprites_[i]);
            thumb->SetColor(engine::Color::white());
        }
    }
    // Has to follow the coin text above, which it replaces.
    if (status == RewardStatus::IsClaimed && rewardValue) UILocalizedText::Show(*rewardValue, "claimed", "CLAIMED");
    // Closes a day not reached yet as well; the popup reopens the one it offers next.
    SetInteractable(status == RewardStatus::CanClaim);
}

const RewardData* DailyLoginUI::Claim() {
    switch (data.status()) {
        case RewardStatus::NotTime:
            UIToast::ShowNotice("See you tomorrow and claim!");
            return nullptr;
        case RewardStatus::CanClaim:
            // Points into this card, so it is valid no longer than the card, and the status is
            // still CanClaim.
            return &data;
        case RewardStatus::IsClaimed:
            return nullptr;
    }
    return nullptr;
}

void DailyLoginUI::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

}  // namespace game
