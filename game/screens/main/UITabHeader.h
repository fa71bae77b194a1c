// One tab of the song-group strip: its title, its selected look and its notice dot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Scene wiring: _backGround, _rect, _tabTitle, _titleOutLine, _noticeImage, button (the tap that
// selects it); the sprites and colours are settings.
class UITabHeader : public engine::Component {
public:
    using SelectCallback = std::function<void(std::int32_t)>;

    std::int32_t _index = 0;
    engine::ObjectRef<engine::Image> _backGround;
    engine::ObjectRef<engine::RectTransform> _rect;
    engine::ObjectRef<engine::Text> _tabTitle;
    engine::ObjectRef<engine::Outline> _titleOutLine;
    engine::ObjectRef<engine::Image> _noticeImage;
    engine::ObjectRef<engine::Button> button;
    std::optional<engine::Sprite> _selectedBG;
    std::optional<engine::Sprite> _unSelectedBG;
    engine::Color _textSelectedColor = engine::Color::white();
    engine::Color _textUnSelectedColor = engine::Color::white();
    engine::Color _textOutlineSelectedColor = engine::Color::black();
    engine::Color _textOutlineUnSelectedColor = engine::Color::black();
    float _scaleSelected = 1.1f;
    SelectCallback OnTabSelect;

    // The notice dot shows only on even headers from 4 on.
    void Init(std::int32_t index, const std::string& title, SelectCallback callback);
    void Ins_OnTabSelected();
    void UnSelect();
    bool IsSelected() const { return selected_; }

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Look(bool selected);

    bool selected_ = false;
};

}  // namespace game
