// The strip of tabs, one per song group, made from a header template.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/main/UITabHeader.h"

namespace game {

// Scene wiring: _headerContainer (the layout parent), headerTemplate (kept inactive), and
// _scroll when the strip can be wider than the screen.
class UITabView : public engine::Component {
public:
    std::vector<engine::ObjectRef<UITabHeader>> tabHeaders;
    engine::ObjectRef<engine::Transform> _headerContainer;
    engine::ObjectRef<UITabHeader> headerTemplate;
    engine::ObjectRef<engine::ScrollRect> _scroll;
    std::function<void(std::int32_t)> OnTabSelectCallBack;

    // New headers for the titles, then the one at autoSelectIndex selected (and reported).
    void Init(const std::vector<std::string>& titles, std::function<void(std::int32_t)> onTabSelect,
              std::int32_t autoSelectIndex);
    void AddHeader(UITabHeader& header);
    void ResetHeaders();
    void OnTabSelectHandler(std::int32_t selectedIndex);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
