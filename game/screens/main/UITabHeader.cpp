// Tab header looks and selection.
#include "game/screens/main/UITabHeader.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/core/AsciiCase.h"

namespace game {

// Runs one tab header: Init fills it, a tap on the button leads to Ins_OnTabSelected, and Look
// applies either the selected or the plain look. Selecting changes the look before the callback
// runs, so the callback already finds IsSelected() true. UnSelect changes only the look and
// reports nothing, so clearing a header never sets off another selection.
void UITabHeader::Init(std::int32_t index, const std::string& title, SelectCallback callback) {
    _index = index;
    OnTabSelect = std::move(callback);
    if (engine::Text* text = _tabTitle.get()) text->SetText(engine::ToUpperAscii(title));
    if (engine::Image* notice = _noticeImage.get()) notice->gameObject().SetActive(index > 3 && index % 2 == 0);
}

void UITabHeader::Ins_OnTabSelected() {
    Look(true);
    if (OnTabSelect) OnTabSelect(_index);
}

void UITabHeader::UnSelect() { Look(false); }

void UITabHeader::Look(bool selected) {
    selected_ = selected;
    const std::optional<engine::Sprite>& sprite = selected ? _selectedBG : _unSelectedBG;
    // A missing sprite leaves the background as it is, while the colours and the scale below still
    // change.
    if (engine::Image* background = _backGround.get(); background && sprite) background->SetSprite(sprite);
    if (engine::Text* text = _tabTitle.get()) text->SetColor(selected ? _textSelectedColor : _textUnSelectedColor);
    if (engine::Outline* outline = _titleOutLine.get())
        outline->SetEffectColor(selected ? _textOutlineSelectedColor : _textOutlineUnSelectedColor);
    const float scale = selected ? _scaleSelected : 1.0f;
    transform().SetLocalScale({scale, scale, 1.0f});
}

void UITabHeader::Start() {
    if (engine::Button* tap = button.get()) tap->onClick().AddListener(this, [this] { Ins_OnTabSelected(); });
}

void UITabHeader::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(_rect);
    map.Remap(_tabTitle);
    map.Remap(_titleOutLine);
    map.Remap(_noticeImage);
    map.Remap(button);
}

}  // namespace game
