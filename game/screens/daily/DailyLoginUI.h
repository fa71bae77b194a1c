// One day card of the daily-login calendar: title, reward text, pictures tinted by the day's status.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardData.h"

namespace game {

// Scene wiring: data, button, title, rewardValue, thumbs, spriteIsClaimed, rewardPos (where
// the day's coins fly from). A tap on the button raises OnSelected with the card.
class DailyLoginUI : public engine::Component {
public:
    RewardData data;
    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<engine::Text> title;
    engine::ObjectRef<engine::Text> rewardValue;
    std::vector<engine::ObjectRef<engine::Image>> thumbs;
    std::optional<engine::Sprite> spriteIsClaimed;
    engine::ObjectRef<engine::Transform> rewardPos;
    engine::SubscriberList<DailyLoginUI&> OnSelected;

    // Drops the OnSelected subscribers and draws the day's stored status.
    void FillData();
    // The day's data while it can be claimed; a day not reached yet tells the player to come
    // back tomorrow, a claimed one gives nothing.
    const RewardData* Claim();
    void SetInteractable(bool value);

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The thumbs' own pictures, put back when a new round of the calendar starts.
    std::vector<std::optional<engine::Sprite>> thumbSprites_;
};

}  // namespace game
