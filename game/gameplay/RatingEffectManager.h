// The pop-ups of a judgement: the rating sprite, the combo counter and title, and the check-point burst.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Sprite.h"

#include <cstdint>
#include <optional>

namespace game {

class ComboCountObject;
class ICameraShake;
class RatingObject;

// Every reference is optional: what is missing is simply not shown. Pop-ups come from the
// shared object pool and go back to it when their tween ends (at once without a tween manager).
class RatingEffectManager : public engine::Component {
public:
    static constexpr const char* kComboTitleTweenId = "ComboTitleScaleEffect";

    ICameraShake* cameraController = nullptr;
    engine::ObjectRef<RatingObject> objRating;
    float timeAnimation = 0.25f;
    // World positions.
    engine::Vector3 ratingStartPos;
    engine::Vector3 ratingEndPos;
    engine::ObjectRef<ComboCountObject> objComboCount;
    // Local to this object at the start, world at the end.
    engine::Vector3 comboCountStartPos;
    engine::Vector3 comboCountEndPos;
    engine::ObjectRef<engine::SpriteRenderer> comboTitleImg;
    // Pop-ups start from this combo.
    std::int32_t comboStarPoints = 0;
    // Combo step between check-points; 0 makes comboStarPoints the only one.
    std::int32_t comboDistancePoints = 0;
    engine::ObjectRef<engine::Transform> comboScaleFX_StartPosition;
    // Replayed by switching it off and on.
    engine::ObjectRef<engine::GameObject> comboCheckPointEffect;
    engine::ObjectRef<engine::SpriteRenderer> comboButtonFx;
    float comboBtnFxTime = 2.0f;
    float scaleFX = 10.0f;
    std::int32_t initialPoolSize = 10;

    void DoAnimation(const std::optional<engine::Sprite>& ratingSprite);
    void DoComboAnim(std::int32_t comboCount, engine::Vector3 btnHitPos, engine::Color keyColor);
    bool IsCheckPoint(std::int32_t comboCount) const;

protected:
    void Start() override;

private:
    void PlayCheckPoint(engine::Color keyColor);
    void ShowComboTitle();
    void ShowComboCount(std::int32_t comboCount);
};

}  // namespace game
