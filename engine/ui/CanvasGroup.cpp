// Opacity and input switches for a whole branch of the UI: alpha multiplies down, input can be turned off.
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

CanvasGroup::Effect CanvasGroup::Apply(const Effect& above) const {
    if (!isActiveAndEnabled()) return above;
    const Effect base = ignoreParentGroups_ ? Effect{} : above;
    return {base.alpha * alpha_, base.interactable && interactable_, base.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const CanvasGroup* group : (*it)->GetComponents<CanvasGroup>()) effect = group->Apply(effect);
    return effect;
}

}  // namespace engine
