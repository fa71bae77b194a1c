// A label that counts up or down to a number, ticking a sound as it goes (the coin counter).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game {

class UITextNumber : public engine::Component {
public:
    // The label on this object when unset.
    engine::ObjectRef<engine::Text> uiText;  // scene, optional
    std::string soundCount = "sfx_score_loop";
    std::string soundCompleted = "sfx_score_stop";

    void SetText(const std::string& text);
    // Plays soundCount at every change of the shown number and soundCompleted at the end.
    void DOAnimation(float startValue, float endValue, float timeAnimation, float delayTime, const std::string& fomat,
                     std::function<void()> onDone = nullptr);

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
