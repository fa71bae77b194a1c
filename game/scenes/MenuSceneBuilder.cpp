// Objects and references of the whole game's main scene, wired as a scene file would hold them.
#include "game/scenes/MenuSceneBuilder.h"

#include <future>
#include <memory>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/media/OggDecoder.h"
#include "engine/platform/AppPaths.h"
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
#include "game/localization/LocalizedManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/daily/DailyLoginBuilder.h"
#include "game/screens/main/MainScreenBuilder.h"
#include "game/screens/main/UICoinCounter.h"
#include "game/screens/result/ResultScreenBuilder.h"
#include "game/screens/shop/CharacterShopBuilder.h"
#include "game/scenes/BattleArt.h"
#include "game/scenes/BattleControls.h"
#include "game/scenes/PopupMesBuilder.h"
#include "game/scenes/RatePopupsBuilder.h"
#include "game/scenes/SettingToggle.h"
#include "game/scenes/ServiceHooks.h"
#include "game/scenes/SettingsPopupBuilder.h"
#include "game/scenes/UiParts.h"
#include "game/services/AppsflyerHelper.h"
#include "game/services/GameAnalyticsHelper.h"
#include "game/notifications/NotifiManager.h"
#include "game/quality/DebugMode.h"
#include "game/quality/QualityManager.h"
#include "game/ui/ToastBuilder.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ui_parts;

// Builds the main scene's objects in code and connects them. Managers come first, then the menu
// canvas and the screens, then the music, and last the flow manager that drives them. The screens
// do not know the flow: it reaches them through hooks, small callbacks set in WireScreens and
// WireServices, and those look up their target when called. The helper functions return the parts
// that a later step has to connect, such as the splash animation, the coin panel and the two
// toggles. The flow object stays inactive until all its references and hooks are set.
const Vector2 kCentre{0.5f, 0.5f};

// A full-screen panel shown and hidden by its animation, with the panel art behind a title.
UIAnimation& Screen(GameObject& canvas, BattleArt& art, const std::string& name, UIAnimation::NavigationType navigation,
                    Color tint) {
    GameObject& panel = Child(canvas, name);
    auto& rect = engine::RectTransform::Of(panel);
    // Anchors on opposite corners with no extra size make the panel as large as the canvas,
    // whatever the screen's shape.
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

// Steps to the next language; it shows the current one's own name beside a globe.
void LanguageSwitch(GameObject& parent, BattleArt& art, Vector2 at) {
    GameObject& object = Child(parent, "Language");
    Rect(object, {0.0f, 0.0f}, at, {320.0f, 80.0f});
    auto& background = object.AddComponent<engine::Image>();
    background.SetSprite(art.Sprite("ui/panel"));
    background.SetColor(Color::FromBytes(70, 60, 110));
    const Color globe = Color::FromBytes(120, 200, 255);
    // The globe is three generated shapes on one centre, 44 from the left edge: a round ring, a
    // smaller ring stretched to 24 by 56 as the meridian, and a bar of 56 by 6 as the equator.
    Picture(object, "Globe", engine::SpriteFactory::ToSprite(engine::SpriteFactory::Ring(56, 6.0f, globe)), {0.0f, 0.5f},
            {44.0f, 0.0f}, {56.0f, 56.0f});
    Picture(object, "Meridian", engine::SpriteFactory::ToSprite(engine::SpriteFactory::Ring(30, 5.0f, globe)), {0.0f, 0.5f},
            {44.0f, 0.0f}, {24.0f, 56.0f});
    Picture(object, "Equator", engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(
                                   56, 6, 3.0f, {.fill = globe})),
            {0.0f, 0.5f}, {44.0f, 0.0f}, {56.0f, 6.0f});
    // The reference is static, so a second switch built later would take the name display away
    // from this one.
    LocalizedManager::currentName.Reset(&Label(object, "Label", kCentre, {40.0f, 0.0f}, {230.0f, 76.0f}, 32, "English"));
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    button.onClick().AddListener(&button, [] { LocalizedManager::NextLanguage(1); });
}

// The animation goes back to the caller, which hands it to the flow manager as its splash screen.
UIAnimation& BuildSplash(GameObject& canvas, BattleArt& art) {
    UIAnimation& splash = Screen(canvas, art, "SplashScreen", UIAnimation::NavigationType::None, Color::FromBytes(24, 18, 38));
    Label(splash.gameObject(), "Title", kCentre, {0.0f, 120.0f}, {1000.0f, 200.0f}, 120, "RHYTHM DUEL");
    return splash;
}

// Gives the loading component its animation, two labels and progress bar. Nothing is returned,
// since Build has no further reference to connect to this screen.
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
    // A filled picture can show progress by uncovering it from one side, so its art is not
    // stretched as the value grows.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetColor(Color::FromBytes(60, 220, 140));
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());
    // The bar reports progress; left interactable, the player could drag it to another value.
    slider.SetInteractable(false);
    loading.processSlider.Reset(&slider);
}

// The settings and the coin total over the main screen's top corners. The coin panel is
// the game UI manager's animCoin: hidden while a song loads, shown again with the menu.
UIAnimation& BuildMenuTop(UIMainScreen& menu, BattleArt& art, engine::Toggle*& music, engine::Toggle*& sound) {
    GameObject& screen = menu.gameObject();
    // Along the bottom, below the song list, clear of the title.
    music = &SettingToggle(screen, art.Sprite("ui/panel"),
                           {.name = "Music", .label = "Music", .labelKey = "music", .anchor = {0.0f, 0.0f}, .position = {170.0f, 70.0f}});
    // Handed out through the reference parameter, like the music toggle, because Build connects
    // both to their managers later. It sits 450 - 170 = 280 to the right of the music toggle.
    sound = &SettingToggle(screen, art.Sprite("ui/panel"),
                           {.name = "Sound", .label = "Sound", .labelKey = "sound", .anchor = {0.0f, 0.0f}, .position = {450.0f, 70.0f}});
    LanguageSwitch(screen, art, {780.0f, 70.0f});
    // In the shop and daily row, above the tabs, at the right. The panel's animation shows it at its parent's place,
    // so a holder carries the position.
    GameObject& corner = Child(screen, "CoinCorner");
    // Anchored to the top right corner, so the negative offsets lead inwards: 150 to the left and
    // 260 down.
    Rect(corner, {1.0f, 1.0f}, {-150.0f, -260.0f}, {260.0f, 90.0f});
    GameObject& panel = Child(corner, "CoinCounter");
    Rect(panel, kCentre, {}, {260.0f, 90.0f});
    auto& background = panel.AddComponent<engine::Image>();
    background.SetSprite(art.Sprite("ui/panel"));
    background.SetColor(Color::FromBytes(70, 60, 110));
    Picture(panel, "Coin",
            engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(
                64, {.fill = Color::FromBytes(255, 200, 60), .outline = Color::FromBytes(200, 130, 20), .outlineWidth = 6.0f})),
            {0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f});
    auto& counter = panel.AddComponent<UICoinCounter>();
    counter.txtCoin.Reset(&Label(panel, "Coins", kCentre, {35.0f, 0.0f}, {170.0f, 80.0f}, 44, "0"));
    auto& anim = panel.AddComponent<UIAnimation>();
    // The coin total is visible from the start, and the flow hides and shows it afterwards through
    // the returned animation.
    anim.hideAtStart = false;
    return anim;
}

// The one place the screens meet the flow.
void WireScreens(GameUIManager& flow, UIMainScreen& menu, UIGameOver& result) {
    // The hooks capture object references by value, not these function parameters, and each tests
    // its reference before use. A hook whose screen reference is empty does nothing.
    const engine::ObjectRef<UIMainScreen> main(&menu);
    const engine::ObjectRef<UIGameOver> over(&result);
    // Copied out of the flow at this moment, so animCoin has to be set before this function runs.
    // Wired the other way round, the hook would keep an empty reference and the coin total would
    // not come back with the menu.
    const engine::ObjectRef<UIAnimation> coins = flow.animCoin;
    // The completion callback goes with the main screen alone; the coin panel is shown beside it
    // and nothing waits for that.
    flow.hooks.showMainScreen = [main, coins](GameUIManager::Callback onCompleted) {
        if (coins) coins->Show();
        if (main) main->Show(nullptr, std::move(onCompleted));
    };
    flow.hooks.hideMainScreen = [main] {
        if (main) main->Hide();
    };
    flow.hooks.showResultScreen = [over](GameState state, const std::any& data) {
        if (over) over->Show(state, data);
    };
    flow.hooks.hideResultScreen = [over] {
        if (over) over->Hide();
    };
}

// The shop's thumbnails are the generated standing figures.
PopupCharacter::SpriteLookup ShopSprites() {
    // The art is made once, together with the callback, and shared by the callback's copies. It
    // has to be separate from the art in Build, which is gone by the time the shop looks up a
    // thumbnail.
    return [art = std::make_shared<BattleArt>()](const std::string& thumbnail) { return art->Sprite("thumbnails/" + thumbnail); };
}

// Passed to the main screen as a plain function. Without a running application it does nothing.
void QuitGame() {
    if (engine::Application* app = engine::Application::current()) app->Quit();
}

// These hooks capture nothing and go through static members when called, so it does not matter
// whether the UI and music managers exist yet when they are set.
void WireServices(GameUIManager& flow) {
    flow.hooks.hideAllPopups = [] {
        // Popups that are fully hidden are passed over, so they do not start hiding again. One
        // that is still moving has another status and is told to hide as well.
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

// The order matters where one step uses another's result: the analytics object before its helper,
// the main screen before the buttons placed on it, the toggles before the managers that hold them,
// and the quality manager before the settings popup.
void MenuSceneBuilder::Build(engine::Scene& scene) {
    // Serves the building steps below and ends with them; whatever needs art later has to hold its
    // own.
    BattleArt art;
    scene.CreateGameObject("GameCoreManager").AddComponent<GameCoreManager>();
    scene.CreateGameObject("SceneHelper").AddComponent<SceneHelper>();
    scene.CreateGameObject("LoadGameContent").AddComponent<LoadGameContent>();
    scene.CreateGameObject("BattleControls").AddComponent<BattleControls>();
    scene.CreateGameObject("AppsflyerHelper").AddComponent<AppsflyerHelper>();
    // Left without components here: the helper on the next object takes it as an argument, so it
    // has to exist first.
    GameObject& gameAnalytics = scene.CreateGameObject("GameAnalytics");
    scene.CreateGameObject("GameAnalyticsHelper").AddComponent<GameAnalyticsHelper>(gameAnalytics);

    AdsManager::Create();
    // The song is looked up when an advert asks for the pause, not now, because none may be
    // playing and the instance can change between songs.
    AdsManager::pauseSong = [] {
        if (Song::instance) Song::instance->PauseSong();
    };
    // The gateway is a shared static, so this replaces whichever one was set before.
    AdvertGateway::instance = std::make_shared<AdsAdvertGateway>();

    GameObject& canvasObject = scene.CreateGameObject("MenuCanvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kCanvasOrder);
    // Half way between the two, so the screen's width and height count equally when the canvas is
    // scaled.
    canvasObject.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    auto& ui = scene.CreateGameObject("UIManager").AddComponent<UIManager>();
    // Before the screens, so their labels find it; it loads the language when first started.
    scene.CreateGameObject("LocalizedManager").AddComponent<LocalizedManager>();
    // The UI manager lives on an object of its own, so the canvas's rectangle has to be handed to
    // it.
    ui.uiRect.Reset(&engine::RectTransform::Of(canvasObject));

    // The screens' root canvases sort against the menu canvas: main screen below it, so the
    // splash, loading screen and message box cover it; result and reward popup above.
    engine::Transform& screens = scene.CreateGameObject("MenuScreens").transform();
    UIMainScreen& menu = MainScreenBuilder::Build(screens, nullptr, &QuitGame);
    UIGameOver& result = ResultScreenBuilder::Build(screens);
    ResultScreenBuilder::BuildPopupReward(screens);
    // Filled in by BuildMenuTop. The toggles are objects of the main screen, but the music and
    // sound managers further down need references to them.
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    UIAnimation& coins = BuildMenuTop(menu, art, musicToggle, soundToggle);
    // In the coin total's row, left of it.
    DailyLoginBuilder::BuildButton(menu.gameObject(), DailyLoginBuilder::Build(screens), {-385.0f, -260.0f});
    // Left of the daily button.
    CharacterShopBuilder::BuildButton(menu.gameObject(), CharacterShopBuilder::Build(screens, ShopSprites()), {-575.0f, -260.0f});

    UIAnimation& splash = BuildSplash(canvasObject, art);
    BuildLoading(canvasObject, art);
    PopupMesBuilder::Build(canvasObject, art);
    ToastBuilder::Build(scene.CreateGameObject("Toast").transform());

    GameObject& musicObject = scene.CreateGameObject("MusicManager");
    auto& music = musicObject.AddComponent<MusicManager>();
    // The source sits on the manager's own object, so the two share one lifetime.
    music.audioSourceReal.Reset(&musicObject.AddComponent<engine::AudioSourceComponent>());
    // Decoded beside the rest of start-up; the menu plays it only once it is up.
    const auto idleTrack = engine::AppPaths::AssetsFolder() / "tracks/idle.ogg";
    // The async policy starts the decoding on another thread at once; without it the library may
    // put the work off until the result is asked for. The path is captured by value because the
    // task can outlast this function. Sharing the future lets the result be read more than once,
    // and letting go of its last copy waits for a decode that is still running.
    music.defaultClipDecoding =
        std::async(std::launch::async, [idleTrack] { return engine::OggDecoder::DecodePcmFile(idleTrack); }).share();
    music.musicToggle.Reset(musicToggle);
    // The sound manager is not created by this function, so it may be absent; the toggle is then
    // left unconnected.
    if (SoundManager::instance) SoundManager::instance->soundToggle.Reset(soundToggle);

    // Wired before it wakes, since waking shows the splash panel.
    GameObject& flowObject = scene.CreateGameObject("GameUIManager");
    // Has to come before the component is added, or it would wake with empty references.
    flowObject.SetActive(false);
    auto& flow = flowObject.AddComponent<GameUIManager>();
    flow.splashScreen.Reset(&splash);
    flow.animCoin.Reset(&coins);
    WireScreens(flow, menu, result);
    WireServices(flow);
    ServiceHooks::Wire(flow);
    // Kept by reference because the settings popup below is built with it.
    auto& quality = scene.CreateGameObject("QualityManager").AddComponent<QualityManager>();
    // In the settings row along the bottom, right of the language.
    SettingsPopupBuilder::BuildButton(menu.gameObject(), SettingsPopupBuilder::Build(screens, quality, ui), {1000.0f, 70.0f});
    RatePopupsBuilder::BuildRate(screens, ui);
    RatePopupsBuilder::BuildFeedback(screens);
    RatePopupsBuilder::BuildTrigger(screens);
    scene.CreateGameObject("NotifiManager").AddComponent<NotifiManager>();
    // Given as a question and not as a value, so switching debug mode while the game runs is
    // noticed the next time it is asked.
    NotifiManager::isDebugMode = [] { return DebugMode::isDebugMode; };
    // Notifications are not started here: the flow picks the moment, and gets the result of DOInit
    // back.
    flow.hooks.initializeNotifications = [] { return NotifiManager::DOInit(); };
    // Wakes the flow, which shows the splash at once. A new reference or hook of the flow belongs
    // above this line.
    flowObject.SetActive(true);
}

}  // namespace game
