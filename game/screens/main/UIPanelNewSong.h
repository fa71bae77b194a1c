// The new-song popup: one locked song offered for a rewarded advert after a won song.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Scene wiring: anim (a popup), imgCover, imgAvatar, songName, buttonPlayWithAds, buttonClose,
// spriteFor (resolves picture names). Escape closes it as its close button does.
class UIPanelNewSong : public engine::Component {
public:
    std::function<std::optional<engine::Sprite>(const std::string&)> spriteFor;
    engine::ObjectRef<UIAnimation> anim;
    engine::ObjectRef<engine::Image> imgCover;
    engine::ObjectRef<engine::Image> imgAvatar;
    engine::ObjectRef<engine::Text> songName;
    engine::ObjectRef<engine::Button> buttonPlayWithAds;
    engine::ObjectRef<engine::Button> buttonClose;
    DataManager::SceneEntry currentDatum;

    void OnShow(DataManager::SceneEntry datum);
    void OnHide();
    void OnPlayWithAdsButton();
    void OnCloseButton();

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
