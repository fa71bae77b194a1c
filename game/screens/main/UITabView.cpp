// Tab strip building and selection.
#include "game/screens/main/UITabView.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Builds one header per title from headerTemplate and handles the selection among them. Each
// header gets a callback into OnTabSelectHandler, which clears the others, slides the strip and
// passes the index to the owner. Init can be called again: it drops the old headers first.
void UITabView::Init(const std::vector<std::string>& titles, std::function<void(std::int32_t)> onTabSelect,
                     std::int32_t autoSelectIndex) {
    ResetHeaders();
    OnTabSelectCallBack = std::move(onTabSelect);
    const UITabHeader* original = headerTemplate.get();
    engine::Transform* container = _headerContainer.get();
    // By now the old headers are dropped and the new callback is stored, so the strip stays empty
    // without a template or a container.
    if (!original || !container) return;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto& header = engine::Object::Instantiate(*original, container);
        header.gameObject().SetName("Tab " + titles[i]);
        header.gameObject().SetActive(true);
        header.Init(static_cast<std::int32_t>(i), titles[i], [this](std::int32_t index) { OnTabSelectHandler(index); });
        AddHeader(header);
    }
    // Goes the same way as a tap, so the owner's callback runs too. An index outside the list,
    // such as -1, selects and reports nothing.
    if (autoSelectIndex >= 0 && static_cast<std::size_t>(autoSelectIndex) < tabHeaders.size())
        tabHeaders[static_cast<std::size_t>(autoSelectIndex)]->Ins_OnTabSelected();
}

void UITabView::AddHeader(UITabHeader& header) { tabHeaders.emplace_back(&header); }

void UITabView::ResetHeaders() {
    for (auto& header : tabHeaders) {
        // Out of the layout at once; the object itself goes at the end of the frame.
        if (UITabHeader* alive = header.get()) {
            alive->gameObject().SetActive(false);
            engine::Object::Destroy(alive->gameObject());
        }
    }
    tabHeaders.clear();
}

// The chosen header is skipped because it took its selected look before calling here. The scroll
// position runs from 0 to 1: with 5 tabs, index 2 gives 2 / 4 = 0.5. A single tab is left out, as
// it would divide by zero.
void UITabView::OnTabSelectHandler(std::int32_t selectedIndex) {
    for (auto& header : tabHeaders)
        if (UITabHeader* other = header.get(); other && other->_index != selectedIndex) other->UnSelect();
    // The strip slides with the choice, so the tabs on either side of it come into view.
    if (engine::ScrollRect* scroll = _scroll.get(); scroll && tabHeaders.size() > 1)
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(selectedIndex) / static_cast<float>(tabHeaders.size() - 1));
    if (OnTabSelectCallBack) OnTabSelectCallBack(selectedIndex);
}

void UITabView::RemapReferences(const engine::CloneMap& map) {
    for (auto& header : tabHeaders) map.Remap(header);
    map.Remap(_headerContainer);
    map.Remap(headerTemplate);
    map.Remap(_scroll);
}

}  // namespace game
