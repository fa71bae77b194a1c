// The in-game screen on a canvas for tests: bar, icons, texts, tap-to-play panel and big text, wired like the battle scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/UIPerfectToast.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/ui/UIAnimation.h"
#include "tests/game/support/GameplayState.h"
#include "tests/game/ui/TweenedGameTest.h"

namespace gameplay_test {

// Lays out the whole screen in its constructor and fills in the component references by hand, so a
// derived test starts with everything connected. The pointers it keeps are borrowed: the
// components belong to their game objects and the fixture deletes none of them.
class HudTest : public testing_support::TweenedGameTest {
    // Declared first, so it is constructed before the other members and before the constructor
    // body creates any object, and is destroyed after those members.
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    static constexpr float kBarWidth = 600.0f;

    HudTest() {
        engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        canvas_ = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        engine::GameObject& screen = Element("UI_Ingame", canvas_->transform(), {1080, 1920});
        engine::GameObject& bar = Element("HealthBar", screen.transform(), {kBarWidth, 30});
        // The component exists before its references do: they are filled in one by one below, so
        // nothing that runs inside AddComponent can rely on them.
        hud_ = &screen.AddComponent<game::UI_Ingame>();
        hud_->_enemyHealthFill = &Fill(bar, "EnemyFill", engine::Image::OriginHorizontal::Left);
        // Both fills span the whole bar from opposite ends. Amounts of 0.4 for the enemy and 0.6
        // for the player therefore meet 240 units from the left of the 600.
        hud_->_bfHealthFill = &Fill(bar, "PlayerFill", engine::Image::OriginHorizontal::Right);
        engine::GameObject& icons = Element("Icons", bar.transform(), {0, 0});
        hud_->_iconsContainer = &engine::RectTransform::Of(icons);
        hud_->_player2Icon = &Element("EnemyIcon", icons.transform(), {100, 100}).AddComponent<engine::Image>();
        hud_->_point = &TextOf(Element("Score", screen.transform(), {400, 60}));
        hud_->_timeLeftText = &TextOf(Element("TimeLeft", screen.transform(), {200, 60}));
        hud_->txt_Tutorial = &TextOf(Element("Tutorial", screen.transform(), {800, 100}));
        engine::GameObject& panel = Element("TapToPlay", screen.transform(), {1080, 1920});
        // Switched off before the animation is added, so the component lands on an inactive object
        // and the panel stays hidden until something activates it.
        panel.SetActive(false);
        tapToPlay_ = &panel.AddComponent<game::UIAnimation>();
        hud_->uiAnimTapToPlay = tapToPlay_;
        // Records the names instead of playing anything. Each string_view is copied into a string,
        // so an entry outlives the caller's buffer.
        hud_->playSound = [this](std::string_view name) { sounds_.emplace_back(name); };

        engine::GameObject& big = Element("PerfectToast", screen.transform(), {800, 200});
        toast_ = &big.AddComponent<game::UIPerfectToast>();
        toast_->textMes = &TextOf(big);
        toast_->textMesRectTransform = &engine::RectTransform::Of(big);
    }

    static engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        // The rect comes before any other component, and only its size is set; anchors, pivot and
        // position keep their defaults.
        object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        return object;
    }

    // Adds a new Text on each call, so call it once per object.
    static engine::Text& TextOf(engine::GameObject& object) { return object.AddComponent<engine::Text>(); }

    static engine::Image& Fill(engine::GameObject& bar, const std::string& name, engine::Image::OriginHorizontal origin) {
        auto& image = Element(name, bar.transform(), {kBarWidth, 30}).AddComponent<engine::Image>();
        image.SetType(engine::Image::Type::Filled);
        image.SetFillMethod(engine::Image::FillMethod::Horizontal);
        image.SetFillOrigin(origin);
        return image;
    }

    std::string Score() const { return hud_->_point->text(); }

    engine::Canvas* canvas_ = nullptr;
    game::UI_Ingame* hud_ = nullptr;
    game::UIAnimation* tapToPlay_ = nullptr;
    game::UIPerfectToast* toast_ = nullptr;
    std::vector<std::string> sounds_;
};

}  // namespace gameplay_test
