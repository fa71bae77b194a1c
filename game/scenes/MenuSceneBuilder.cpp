// Objects and references of the whole game's main scene, wired as a scene file would hold them.
#include "game/scenes/MenuSceneBuilder.h"

#include <memory>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsAdvertGateway.h"
#include "game/ads/AdsManager.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/flow/AdvertGateway.h"
#include "game/flow/GameCoreManager.h"
#include "game/flow/screenflow/GameUIManager.h"
#include "game/flow/screenflow/LoadGameContent.h"
#include "game/flow/screenflow/SceneHelper.h"
#include "game/gameplay/Song.h"
#include "game/scenes/BattleArt.h"
#include "game/scenes/BattleControls.h"
#include "game/scenes/MenuStandIn.h"
#include "game/scenes/ResultStandIn.h"
#include "game/scenes/UiParts.h"
#include "game/ui/ToastBuilder.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToggle.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ui_parts;

const Vector2 kCentre{0.5f, 0.5f};

// A full-screen panel shown and hidden by its animation, with the panel art behind a title.
UIAnimation& Screen(GameObject& canvas, BattleArt& art, const std::string& name, UIAnimation::NavigationType navigation,
                    Color tint) {
    GameObject& panel = Child(canvas, name);
    auto& rect = engine::RectTransform::Of(panel);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({});
    auto& image = panel.AddComponent<engine::Image>();
    image.SetSprite(art.Sprite("ui/panel"));
    image.SetColor(tint);
    panel.AddComponent<engine::CanvasGroup>();
    auto& anim = panel.AddComponent<UIAnimation>();
    anim.navigation = navigation;
    return anim;
}

engine::Button& Action(GameObject& parent, BattleArt& art, const std::string& name, const std::string& text, Vector2 at) {
    engine::Text* content = nullptr;
    engine::Button& button = TextButton(parent, art, name, at, content);
    content->SetText(text);
    return button;
}

// A persisted on/off setting with its label; on at first launch.
engine::Toggle& Setting(GameObject& parent, BattleArt& art, const std::string& name, Vector2 at) {
    GameObject& object = Child(parent, name);
    Rect(object, kCentre, at, {360.0f, 110.0f});
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite(art.Sprite("ui/panel"));
    background.SetColor(Color::FromBytes(70, 60, 110));
    auto& check = Picture(object, "Checkmark", art.Sprite("ui/panel"), {0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f});
    check.SetColor(Color::FromBytes(60, 220, 140));
    Label(object, "Label", kCentre, {40.0f, 0.0f}, {260.0f, 100.0f}, 44, name);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    toggle.SetIsOnWithoutNotify(true);
    auto& stored = object.AddComponent<UIToggle>();
    stored.toggle.Reset(&toggle);
    stored.autoSaveLoad = true;
    return toggle;
}

UIAnimation& BuildSplash(GameObject& canvas, BattleArt& art) {
    UIAnimation& splash = Screen(canvas, art, "SplashScreen", UIAnimation::NavigationType::None, Color::FromBytes(24, 18, 38));
    Label(splash.gameObject(), "Title", kCentre, {0.0f, 120.0f}, {1000.0f, 200.0f}, 120, "RHYTHM DUEL");
    return splash;
}

void BuildLoading(GameObject& canvas, BattleArt& art) {
    UIAnimation& anim = Screen(canvas, art, "UILoadGame", UIAnimation::NavigationType::None, Color::FromBytes(24, 18, 38));
    GameObject& screen = anim.gameObject();
    auto& loading = screen.AddComponent<UILoadGame>();
    loading.anim.Reset(&anim);
    loading.statusLabel.Reset(&Label(screen, "Status", kCentre, {0.0f, -560.0f}, {1000.0f, 80.0f}, 44, ""));
    loading.percentLabel.Reset(&Label(screen, "Percent", kCentre, {0.0f, -720.0f}, {300.0f, 80.0f}, 48, "0"));
    GameObject& bar = Child(screen, "ProcessSlider");
    Rect(bar, kCentre, {0.0f, -640.0f}, {800.0f, 40.0f});
    bar.AddComponent<engine::Image>().SetColor(Color::FromBytes(50, 40, 80));
    auto& fill = Picture(bar, "Fill", art.Sprite("ui/healthbar_fill"), kCentre, {}, {800.0f, 40.0f});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetColor(Color::FromBytes(60, 220, 140));
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());
    slider.SetInteractable(false);
    loading.processSlider.Reset(&slider);
}

MenuStandIn& BuildMenu(GameObject& canvas, BattleArt& art, engine::Toggle*& music, engine::Toggle*& sound) {
    UIAnimation& anim = Screen(canvas, art, "UIMainScreen", UIAnimation::NavigationType::Screen, Color::FromBytes(24, 18, 38, 120));
    GameObject& screen = anim.gameObject();
    auto& menu = screen.AddComponent<MenuStandIn>();
    menu.anim.Reset(&anim);
    Label(screen, "Title", kCentre, {0.0f, 600.0f}, {1000.0f, 160.0f}, 110, "RHYTHM DUEL");
    Action(screen, art, "PLAY", "PLAY", {0.0f, -300.0f}).onClick().AddListener(engine::UIEvent<>::Listener::Bind(&menu, &MenuStandIn::Play));
    music = &Setting(screen, art, "Music", {-200.0f, -480.0f});
    sound = &Setting(screen, art, "Sound", {200.0f, -480.0f});
    return menu;
}

ResultStandIn& BuildResult(GameObject& canvas, BattleArt& art) {
    UIAnimation& anim = Screen(canvas, art, "UIGameOver", UIAnimation::NavigationType::Screen, Color::FromBytes(24, 18, 38, 200));
    GameObject& screen = anim.gameObject();
    auto& result = screen.AddComponent<ResultStandIn>();
    result.anim.Reset(&anim);
    result.title.Reset(&Label(screen, "Title", kCentre, {0.0f, 300.0f}, {1000.0f, 160.0f}, 110, ""));
    result.detail.Reset(&Label(screen, "Detail", kCentre, {0.0f, 120.0f}, {1000.0f, 100.0f}, 54, ""));
    Action(screen, art, "HOME", "HOME", {-170.0f, -200.0f}).onClick().AddListener(engine::UIEvent<>::Listener::Bind(&result, &ResultStandIn::Home));
    Action(screen, art, "RETRY", "RETRY", {170.0f, -200.0f}).onClick().AddListener(engine::UIEvent<>::Listener::Bind(&result, &ResultStandIn::Retry));
    UIManager::SetBackAction(anim, [ref = engine::ObjectRef<ResultStandIn>(&result)] {
        if (ref) ref->Home();
    });
    return result;
}

// The one place the screens meet the flow: the stand-ins now, the real builders later.
void WireScreens(GameUIManager& flow, MenuStandIn& menu, ResultStandIn& result) {
    const engine::ObjectRef<MenuStandIn> main(&menu);
    const engine::ObjectRef<ResultStandIn> over(&result);
    flow.hooks.showMainScreen = [main](GameUIManager::Callback onCompleted) {
        if (main && main->anim) main->anim->Show(nullptr, std::move(onCompleted), false);
    };
    flow.hooks.hideMainScreen = [main] {
        if (main && main->anim) main->anim->Hide();
    };
    flow.hooks.showResultScreen = [over](GameState state, const std::any& data) {
        if (over) over->Show(state, data);
    };
    flow.hooks.hideResultScreen = [over] {
        if (over) over->Hide();
    };
}

void WireServices(GameUIManager& flow) {
    flow.hooks.hideAllPopups = [] {
        for (UIAnimation* popup : UIManager::listPopup())
            if (popup->Status() != UIAnimStatus::IsHide) popup->Hide();
    };
    flow.hooks.openStorePage = [] {
        if (UIManager::instance) UIManager::instance->OpenUrl(UIManager::instance->UrlAndroid());
    };
    flow.hooks.stopMusic = [](float seconds) { MusicManager::Stop(nullptr, true, seconds); };
    flow.hooks.resumeMusic = [](float seconds) { MusicManager::UnPause(seconds); };
    flow.hooks.pauseMusic = [] { MusicManager::Pause(); };
}

}  // namespace

void MenuSceneBuilder::Build(engine::Scene& scene) {
    BattleArt art;
    scene.CreateGameObject("GameCoreManager").AddComponent<GameCoreManager>();
    scene.CreateGameObject("SceneHelper").AddComponent<SceneHelper>();
    scene.CreateGameObject("LoadGameContent").AddComponent<LoadGameContent>();
    scene.CreateGameObject("BattleControls").AddComponent<BattleControls>();

    AdsManager::Create();
    AdsManager::pauseSong = [] {
        if (Song::instance) Song::instance->PauseSong();
    };
    AdvertGateway::instance = std::make_shared<AdsAdvertGateway>();

    GameObject& canvasObject = scene.CreateGameObject("MenuCanvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kCanvasOrder);
    canvasObject.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    auto& ui = scene.CreateGameObject("UIManager").AddComponent<UIManager>();
    ui.uiRect.Reset(&engine::RectTransform::Of(canvasObject));

    UIAnimation& splash = BuildSplash(canvasObject, art);
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    MenuStandIn& menu = BuildMenu(canvasObject, art, musicToggle, soundToggle);
    ResultStandIn& result = BuildResult(canvasObject, art);
    BuildLoading(canvasObject, art);
    ToastBuilder::Build(scene.CreateGameObject("Toast").transform());

    GameObject& musicObject = scene.CreateGameObject("MusicManager");
    auto& music = musicObject.AddComponent<MusicManager>();
    music.audioSourceReal.Reset(&musicObject.AddComponent<engine::AudioSourceComponent>());
    music.defaultClip = BattleArt::Sound("tracks/idle");
    music.musicToggle.Reset(musicToggle);
    if (SoundManager::instance) SoundManager::instance->soundToggle.Reset(soundToggle);

    // Wired before it wakes, since waking shows the splash panel.
    GameObject& flowObject = scene.CreateGameObject("GameUIManager");
    flowObject.SetActive(false);
    auto& flow = flowObject.AddComponent<GameUIManager>();
    flow.splashScreen.Reset(&splash);
    WireScreens(flow, menu, result);
    WireServices(flow);
    flowObject.SetActive(true);
}

}  // namespace game
