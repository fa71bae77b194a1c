// The big centred in-game text, such as the count-down: fades in, holds, and fades away.
#pragma once

// Scene wiring: textMes (the text) and textMesRectTransform (its rectangle).

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIAnimType.h"

namespace game {

// One animation at a time: a new Show cuts the running one short (completing it) unless the
// running one asked to be waited for. The Zoom kind moves the text in depth, which a flat
// canvas does not draw, so on screen it is a fade; the Scale kind also shrinks and lifts it.
class UIPerfectToast : public engine::Component {
public:
    static inline UIPerfectToast* instance = nullptr;
    static inline engine::Vector3 scaleMax{1.0f, 1.0f, 1.0f};
    static inline engine::Vector3 scaleRe{0.55f, 0.55f, 0.55f};
    static inline engine::Vector3 scaleMin{0.5f, 0.5f, 0.5f};
    static inline bool isAnimation = false;
    static inline bool waitAnimationDone = false;
    static inline float timeIn = 0.25f;
    static inline float timeDelay = 0.25f;

    UIAnimType type = UIAnimType::Zoom;
    float maxTranY = 100.0f;
    engine::ObjectRef<engine::Text> textMes;                     // scene
    engine::ObjectRef<engine::RectTransform> textMesRectTransform;  // scene
    engine::Color textColor = engine::Color::FromBytes(255, 25, 10, 255);
    float beginTranY = 0.0f;

    // 1.5 s, not waited for, in the default colour.
    void Show(const std::string& mes);
    // A colour of all zeros means the default colour.
    void Show(const std::string& mes, float timeAutoHide, bool waitAnimation, engine::Color color);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ZoomAnimation(float startZ);
    void ScaleAnimation(engine::Vector3 startScale);
};

}  // namespace game
