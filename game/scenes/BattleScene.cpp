// The objects and references of the battle scene, wired as a scene file would hold them.
#include "game/scenes/BattleScene.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/graphics/SpriteAnimator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/StartupNotices.h"
#include "game/fx/NoteHitEffect.h"
#include "game/gameplay/ButtonKeyInputHandler.h"
#include "game/gameplay/ComboCountObject.h"
#include "game/gameplay/IngameManager.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/NoteObject.h"
#include "game/gameplay/NoteObjectPool.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RatingEffectManager.h"
#include "game/gameplay/RatingObject.h"
#include "game/gameplay/ShooterIngameManager.h"
#include "game/gameplay/ShooterInputController.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/SpectrumExtend.h"
#include "game/gameplay/SpectrumParticle.h"
#include "game/gameplay/SpinAnimController.h"
#include "game/gameplay/UIInGame.h"
#include "game/gameplay/UIPerfectToast.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/localization/UILocalizedText.h"
#include "game/scenes/BattleArt.h"
#include "game/scenes/BattleCamera.h"
#include "game/scenes/BuffButtonsBuilder.h"
#include "game/scenes/PauseAnimPanel.h"
#include "game/scenes/PausePopupBuilder.h"
#include "game/scenes/PopupMesBuilder.h"
#include "game/scenes/ShooterRig.h"
#include "game/scenes/StageBuilder.h"
#include "game/scenes/UiParts.h"
#include "game/screens/shop/CharacterSkinChanger.h"
#include "game/ui/PopupMes.h"
#include "game/ui/UIAnimation.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The position in this list is the lane number used throughout the scene. The titles, the colours,
// the anchor table and the pool table follow the same order, and the names are also part of the
// art's file names, so a change here has to be made in all of them.
constexpr std::array<const char*, 4> kLaneNames{"left", "down", "up", "right"};
constexpr std::array<const char*, 4> kLaneTitles{"Left", "Down", "Up", "Right"};
// The classic lane colours; the note art is white so that these show through.
constexpr std::array<Color, 4> kLaneColors{Color::FromBytes(194, 75, 153), Color::FromBytes(0, 255, 255),
                                           Color::FromBytes(18, 250, 5), Color::FromBytes(249, 57, 63)};
// The shooter's bottom character steps this far to the side it faces, in its anchor's shrunk units.
constexpr float kShooterLean = 0.4f;
// The player and the partner sing in every battle; of the opponents only the song's own is made.
constexpr const char* kPlayer = "characters/boyfriend";
constexpr const char* kPartner = "characters/girlfriend";
constexpr const char* kDefaultOpponent = "characters/luna";

// Names the singers to build, without empties or repeats. A song whose opponent is the partner
// gets two entries; a modified song adds its main template as well; without a song the default
// opponent joins. The partner must stay in the list, because BuildBattle looks it up with at(),
// which throws when the key is absent.
std::vector<std::string> CastOf(const SceneData* song) {
    std::vector<std::string> cast{kPlayer, kPartner};
    for (const std::string& wanted : {song ? song->characterTemplate : std::string(kDefaultOpponent),
                                      song && song->isModified ? song->mainTemplate : std::string()})
        if (!wanted.empty() && std::find(cast.begin(), cast.end(), wanted) == cast.end()) cast.push_back(wanted);
    return cast;
}

// Drawing order, back to front.
enum Layer { Sparks = -55, Partner = -50, Singers = -40, Markers = 10, Holds = 19, Notes = 20, Splash = 30, Popups = 40 };

// Art file stems of the poses, with the pose each one shows.
const std::map<std::string, eCharacterState, std::less<>>& PoseStems() {
    // The keys have to match the file names of the art. "idle" and "sad" are also compared in
    // BattleArt::Poses to pick the slow frame rate, so renaming one of them here alone would play
    // that pose at 10 frames per second instead of 3.
    static const std::map<std::string, eCharacterState, std::less<>> stems{
        {"idle", eCharacterState::Idle},          {"left", eCharacterState::Left},        {"down", eCharacterState::Down},
        {"up", eCharacterState::Up},              {"right", eCharacterState::Right},      {"sad_left", eCharacterState::SadLeft},
        {"sad_down", eCharacterState::SadDown},   {"sad_up", eCharacterState::SadUp},     {"sad_right", eCharacterState::SadRight},
        {"sad", eCharacterState::Sad}};
    return stems;
}

// A reference to a function carries no default arguments, so calls through this name have to pass
// all three.
constexpr auto& AddSprite = StageBuilder::AddSprite;
using ui_parts::Child;
using ui_parts::Label;
using ui_parts::Picture;
using ui_parts::Rect;
using ui_parts::TextButton;


// An inactive template of a singer: its poses on a skeleton player driven by a pose controller.
GameObject& CharacterTemplate(engine::Scene& scene, BattleArt& art, const std::string& resource, int order) {
    GameObject& object = scene.CreateGameObject(resource);
    // Stays off for good: songs work from copies of the template. BuildBattle's partner shows the
    // pattern of copying, placing and only then activating.
    object.SetActive(false);
    std::map<std::string, std::string, std::less<>> names;
    const SpinAnimController table;
    // Links file stems to the names the pose controller plays. Taking them from a controller's own
    // table means a renamed animation reaches the loaded clips without a second list to keep in
    // step.
    for (const auto& [stem, pose] : PoseStems()) names.emplace(stem, table.GetAnimationNameByState(pose));
    auto& renderer = AddSprite(object, std::nullopt, order);
    // Cheap at this point: Character registers loaders for the skins and decodes no picture, so
    // building a singer that the song never shows costs little.
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(art.Character(resource, names));
    skeleton.SetStartingAnimation("idle");
    skeleton.SetTarget(&renderer);
    auto& controller = object.AddComponent<SpinAnimController>();
    controller.skeletonAnimation.Reset(&skeleton);
    // The player and the partner wear the skins chosen in the shop.
    if (const auto wearer = CharacterSkinChanger::WearerOf(resource)) object.AddComponent<CharacterSkinChanger>().character = *wearer;
    return object;
}

// A note template for one pool: a sprite and the note behaviour, kept inactive.
NoteObject& NoteTemplate(GameObject& parent, const std::string& name, const std::optional<engine::Sprite>& sprite, int order) {
    GameObject& object = Child(parent, name);
    object.SetActive(false);
    auto& renderer = AddSprite(object, sprite, order);
    auto& note = object.AddComponent<NoteObject>();
    note._sprite.Reset(&renderer);
    return note;
}

// Builds a pool around one template. The object is off while the template and the size are set, so
// that the pool does not wake with an empty prefab; switching it on comes last.
NoteObjectPool& Pool(GameObject& parent, const std::string& name, NoteObject& prefab, int size) {
    GameObject& object = Child(parent, name);
    object.SetActive(false);
    auto& pool = object.AddComponent<NoteObjectPool>();
    pool.prefab.Reset(&prefab);
    pool.initialSize = size;
    object.SetActive(true);
    return pool;
}

// Takes the frames by value: a caller that passes a temporary gives them away, while one that
// reuses its list, as the splashes do, gets a copy per clip.
engine::SpriteAnimationClip Clip(const std::string& name, std::vector<engine::Sprite> frames, float fps, bool loop) {
    engine::SpriteAnimationClip clip;
    clip.name = name;
    clip.frames = std::move(frames);
    clip.framesPerSecond = fps;
    clip.loop = loop;
    return clip;
}

// Leaves out pictures that could not be loaded, so missing art gives a shorter or empty clip
// rather than an empty optional that would have to be checked later.
std::vector<engine::Sprite> Frames(std::initializer_list<std::optional<engine::Sprite>> sprites) {
    std::vector<engine::Sprite> frames;
    for (const auto& sprite : sprites)
        if (sprite) frames.push_back(*sprite);
    return frames;
}

// One side's lanes: group → lane (its x) → anchor and marker.
void BuildLanes(Song& song, GameObject& group, BattleArt& art, bool player, std::vector<ButtonKeyInputHandler*>& buttons) {
    for (int lane = 0; lane < 4; ++lane) {
        // Both sides read left, down, up, right across the screen. The player's lane 0 lies
        // nearest the centre and lane 3 three spacings further out; for the opponent lane 3 is
        // nearest, at -kInnerLaneX, and lane 0 is the outermost.
        const float x = player ? BattleScene::kInnerLaneX + BattleScene::kLaneSpacing * static_cast<float>(lane)
                               : -BattleScene::kInnerLaneX - BattleScene::kLaneSpacing * static_cast<float>(3 - lane);
        GameObject& laneObject = Child(group, kLaneTitles[lane], {x, 0.0f, 0.0f});
        // Anchor and marker are siblings at the lane's origin. The song receives them separately:
        // the anchor through its per-direction transforms, the marker through the note sprite and
        // animator arrays.
        GameObject& anchor = Child(laneObject, "Anchor");
        GameObject& marker = Child(laneObject, "Marker");
        const std::string stem = std::string("notes/receptor_") + kLaneNames[lane];
        const auto normal = art.Sprite(stem, {0.5f, 0.5f}, 128.0f);
        auto& renderer = AddSprite(marker, normal, Markers);
        // Each of the two clips holds one picture, so the 12 frames per second have no visible
        // effect; the clips serve as the marker's two looks, told apart by name.
        auto& animator = marker.AddComponent<engine::SpriteAnimator>(Clip("Normal", Frames({normal}), 12.0f, false));
        animator.AddClip(Clip("Pressed", Frames({art.Sprite(stem + "_pressed", {0.5f, 0.5f}, 128.0f)}), 12.0f, false));
        animator.SetTarget(&renderer);
        const std::size_t i = static_cast<std::size_t>(lane);
        (player ? song.player1NoteSprites : song.player2NoteSprites)[i].Reset(&marker);
        (player ? song.player1NotesAnimators : song.player2NotesAnimators)[i].Reset(&animator);
        // The row is the side, 0 for the opponent and 1 for the player, and the column is the
        // lane. The entries point into the song, so resetting one through the table sets the
        // song's own field.
        engine::ObjectRef<engine::Transform>* anchors[2][4] = {
            {&song.player2Left, &song.player2Down, &song.player2Up, &song.player2Right},
            {&song.player1Left, &song.player1Down, &song.player1Up, &song.player1Right}};
        anchors[player ? 1 : 0][lane]->Reset(&anchor.transform());
        // The opponent's markers end here, without touch area or key handler. After both sides are
        // built, `buttons` therefore holds the player's four handlers in lane order, which
        // BuildShooterInput passes on.
        if (!player) continue;
        // The whole column above the marker is the lane's touch area.
        marker.AddComponent<engine::BoxCollider2D>(Vector2{BattleScene::kLaneSpacing, 6.0f}, Vector2{0.0f, 2.0f});
        auto& button = marker.AddComponent<ButtonKeyInputHandler>();
        button.index = lane;
        button.noteAnimator.Reset(&animator);
        buttons.push_back(&button);
    }
}

// Builds the splashes of the lanes and the rating popups, and hands the song its rating manager
// and rating sprites. BuildBattle uses that manager straight afterwards, so this has to run first.
void BuildEffects(Song& song, engine::Scene& scene, BattleArt& art) {
    GameObject& fx = scene.CreateGameObject("HitEffects");
    auto& effect = fx.AddComponent<NoteHitEffect>();
    for (int lane = 0; lane < 4; ++lane) {
        std::vector<engine::Sprite> frames;
        for (int f = 0;; ++f) {
            const std::string resource = std::string("fx/splash_") + kLaneNames[lane] + "_" + std::to_string(f);
            // Frames count up from 0 and stop at the first missing file, as the singers' poses do;
            // a lane without any art still gets its three splash objects, with an empty clip.
            if (!BattleArt::Has(resource)) break;
            if (auto sprite = art.Sprite(resource, {0.5f, 0.5f}, 128.0f)) frames.push_back(*sprite);
        }
        // Three objects per lane, twelve in all, with the same frames. They give the effect more
        // than one splash to use in a lane, and each stays inactive until it is needed.
        for (int copy = 0; copy < 3; ++copy) {
            GameObject& splash = Child(fx, std::string("Splash ") + kLaneNames[lane]);
            auto& renderer = AddSprite(splash, std::nullopt, Splash);
            auto& animator = splash.AddComponent<engine::SpriteAnimator>();
            animator.AddClip(Clip(NoteHitEffect::kClipName, frames, 24.0f, false));
            animator.SetTarget(&renderer);
            splash.SetActive(false);
            effect.splashes[static_cast<std::size_t>(lane)].emplace_back(&animator);
        }
    }

    GameObject& popups = scene.CreateGameObject("RatingEffects");
    // Off until the manager below has its references. The switch at the end then wakes a fully
    // wired manager.
    popups.SetActive(false);
    GameObject& rating = Child(popups, "Rating");
    // Switched off on its own account as well, so that activating the parent later does not show
    // an empty rating. The combo counter and the burst are handled the same way.
    rating.SetActive(false);
    auto& ratingObject = rating.AddComponent<RatingObject>();
    ratingObject.sprite.Reset(&AddSprite(rating, std::nullopt, Popups));
    GameObject& combo = Child(popups, "ComboCount");
    combo.SetActive(false);
    auto& counter = combo.AddComponent<ComboCountObject>();
    for (int d = 0; d < 3; ++d) {
        // The middle digit sits at 0 and the outer ones at -0.62 and 0.62, which keeps the three
        // centred on the counter.
        GameObject& digit = Child(combo, "Digit " + std::to_string(d), {0.62f * static_cast<float>(d - 1), 0.0f, 0.0f});
        counter.numberSRs[static_cast<std::size_t>(d)].Reset(&AddSprite(digit, std::nullopt, Popups));
    }
    // A digit whose picture is missing is left out, and those after it move down one place. The
    // name stored with each sprite still tells which digit it is; its position in the list may
    // not.
    for (int d = 0; d <= 9; ++d)
        if (auto sprite = art.Sprite("ratings/num" + std::to_string(d), {0.5f, 0.5f}, 110.0f)) counter.sprites.emplace_back("num" + std::to_string(d), *sprite);
    GameObject& title = Child(popups, "ComboTitle", {2.7f, 13.3f, 0.0f});
    auto& titleRenderer = AddSprite(title, art.Sprite("ratings/combo", {0.5f, 0.5f}, 100.0f), Popups);
    GameObject& burstAt = Child(popups, "ComboBurst", {2.7f, 4.45f, 0.0f});
    GameObject& burst = Child(popups, "Burst");
    burst.SetActive(false);
    // Reuses the first frame of the up lane's splash, here at 256 pixels per unit instead of 128,
    // so it is drawn at half the size. The texture comes from the cache.
    auto& burstRenderer = AddSprite(burst, art.Sprite("fx/splash_up_0", {0.5f, 0.5f}, 256.0f), Splash);
    auto& manager = popups.AddComponent<RatingEffectManager>();
    manager.objRating.Reset(&ratingObject);
    // The popups share x 2.7 and stack upwards: the title stands at 13.3, the counter moves from
    // 14.2 to 14.5 and the rating from 15.6 to 16.3. Their centres keep this order for the whole
    // move.
    manager.ratingStartPos = {2.7f, 15.6f, 0.0f};
    manager.ratingEndPos = {2.7f, 16.3f, 0.0f};
    manager.objComboCount.Reset(&counter);
    manager.comboCountStartPos = {2.7f, 14.2f, 0.0f};
    manager.comboCountEndPos = {2.7f, 14.5f, 0.0f};
    manager.comboTitleImg.Reset(&titleRenderer);
    manager.comboStarPoints = 10;
    manager.comboDistancePoints = 50;
    manager.comboScaleFX_StartPosition.Reset(&burstAt.transform());
    manager.comboButtonFx.Reset(&burstRenderer);
    popups.SetActive(true);
    song._ratingFXManager.Reset(&manager);
    song.sickSprite = art.Sprite("ratings/sick", {0.5f, 0.5f}, 130.0f);
    song.goodSprite = art.Sprite("ratings/good", {0.5f, 0.5f}, 130.0f);
    song.badSprite = art.Sprite("ratings/bad", {0.5f, 0.5f}, 130.0f);
    song.shitSprite = art.Sprite("ratings/shit", {0.5f, 0.5f}, 130.0f);
}




// Sparks thrown up from the top of the speakers on every beat of the music.
void BuildBeatSparks(engine::Scene& scene) {
    GameObject& sparks = scene.CreateGameObject("BeatSparks");
    // Configured while inactive, so that the particle system and the component driving it do not
    // wake before the sprite, the speeds and the reference are set.
    sparks.SetActive(false);
    sparks.transform().SetPosition({0.0f, 11.3f, 20.0f});
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    ps.sprite = engine::SpriteFactory::ToSprite(engine::SpriteFactory::Circle(32), {0.5f, 0.5f}, 100.0f);
    ps.lifetime = 0.8f;
    // Fast enough to clear the partner standing on the speakers.
    ps.minSpeed = 5.0f;
    // Straight up at 8, a spark has climbed 8 * 0.8 - 7 * 0.64 / 2 = 4.16 units when its 0.8
    // seconds are over; at the lowest speed of 5 it peaks near 1.8.
    ps.maxSpeed = 8.0f;
    ps.spread = 110.0f;
    ps.gravity = {0.0f, -7.0f};
    ps.color = Color::FromBytes(255, 215, 250);
    ps.maxParticles = 120;
    ps.SetSortingOrder(Sparks);
    sparks.AddComponent<SpectrumParticle>().ps.Reset(&ps);
    sparks.SetActive(true);
}

// A centred box with a title and a hint, shown and hidden by its UI animation; their texts are
// translated under `key` and `key` + "_hint".
UIAnimation& Panel(GameObject& canvas, BattleArt& art, const std::string& name, const std::string& key, const std::string& title,
                   const std::string& hint, const char* icon) {
    GameObject& panel = Child(canvas, name);
    // Wide enough that the title and each hint line stay on one line.
    Rect(panel, {0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 560.0f});
    panel.AddComponent<engine::Image>().SetSprite(art.Sprite("ui/panel"));
    UILocalizedText::AddTo(Label(panel, "Title", {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 140.0f}, 88, title), key);
    engine::Text& hintLabel = Label(panel, "Hint", {0.5f, 0.5f}, {0.0f, -30.0f}, {800.0f, 120.0f}, 38, hint);
    hintLabel.SetColor(Color::FromBytes(215, 200, 255));
    UILocalizedText::AddTo(hintLabel, key + "_hint");
    Picture(panel, "Icon", art.Sprite(icon), {0.5f, 0.5f}, {0.0f, -170.0f}, {150.0f, 150.0f});
    return panel.AddComponent<UIAnimation>();
}


// The head of the skin the player wears, as artgen names skin icons; the default look's otherwise.
std::string PlayerIcon() {
    // A skin called "x" asks for icons/boyfriend-x. With nothing worn, an unnamed skin or no such
    // picture, the default head is used, so the player's icon does not turn up blank because of a
    // skin without its own art.
    const auto worn = DataManager::CurrentCharacter();
    const std::string skin = worn && worn->name ? "icons/boyfriend-" + *worn->name : std::string();
    return !skin.empty() && BattleArt::Has(skin) ? skin : "icons/boyfriend";
}


// Lays out the canvas and wires three parties to it: the screen component gets the widgets, the
// song gets the screen, the pause button and the pause panel, and the stage manager gets a
// callback. It needs the song and the backdrop to exist, and has to finish before the song wakes.
void BuildHud(Song& song, engine::Scene& scene, BattleArt& art, const SceneData* meta, engine::Transform& backdrop) {
    GameObject& canvasObject = scene.CreateGameObject("HUD");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(10);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    auto& hud = canvasObject.AddComponent<UI_Ingame>();

    const Vector2 top{0.5f, 1.0f};
    Picture(canvasObject, "HealthFrame", art.Sprite("ui/healthbar_frame"), top, {0.0f, -150.0f}, {640.0f, 46.0f});
    GameObject& bar = Child(canvasObject, "HealthBar");
    Rect(bar, top, {0.0f, -150.0f}, {600.0f, 28.0f});
    // Side 0 is the opponent, filling from the left, and side 1 the player, filling from the
    // right. Both start at 0.5, so they meet in the middle of the bar; as long as the two amounts
    // add up to 1 there is neither gap nor overlap.
    for (int side = 0; side < 2; ++side) {
        auto& fill = Picture(bar, side == 0 ? "OpponentFill" : "PlayerFill", art.Sprite("ui/healthbar_fill"), {0.5f, 0.5f}, {}, {600.0f, 28.0f});
        fill.SetType(engine::Image::Type::Filled);
        fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
        fill.SetFillOrigin(side == 0 ? engine::Image::OriginHorizontal::Left : engine::Image::OriginHorizontal::Right);
        fill.SetFillAmount(0.5f);
        fill.SetColor(side == 0 ? Color::FromBytes(190, 90, 255) : Color::FromBytes(60, 220, 140));
        (side == 0 ? hud._enemyHealthFill : hud._bfHealthFill).Reset(&fill);
    }
    // The icons ride from the bar's right end, where the player's fill starts.
    GameObject& icons = Child(bar, "Icons");
    // Anchored to the right end of a bar 600 wide, so -300 is its middle, matching the half-filled
    // bars at the start.
    hud._iconsContainer.Reset(&Rect(icons, {1.0f, 0.5f}, {-300.0f, 0.0f}, {10.0f, 10.0f}));
    // Equals the distance between the centres of the two icons below, at -62 and 62. The pictures
    // are 150 wide and so overlap by 26.
    hud._iconWidth = 124.0f;
    std::vector<std::string> iconNames{"icons/boyfriend", "icons/girlfriend"};
    // The song's own icons join the two that are always offered. Empty names and repeats are
    // passed over below, and an icon that cannot be loaded is simply absent from the map.
    if (meta) iconNames.insert(iconNames.end(), {meta->icon, meta->mainIcon});
    for (const std::string& icon : iconNames)
        if (!icon.empty() && !hud.iconSprites.contains(icon))
            if (auto sprite = art.Sprite(icon)) hud.iconSprites.emplace(icon, *sprite);
    hud._player2Icon.Reset(&Picture(icons, "OpponentIcon", art.Sprite("icons/luna"), {0.5f, 0.5f}, {-62.0f, 0.0f}, {150.0f, 150.0f}));
    Picture(icons, "PlayerIcon", art.Sprite(PlayerIcon()), {0.5f, 0.5f}, {62.0f, 0.0f}, {150.0f, 150.0f});
    engine::Text& scoreTitle = Label(canvasObject, "ScoreTitle", top, {0.0f, -232.0f}, {300.0f, 44.0f}, 30, "SCORE");
    scoreTitle.SetColor(Color::FromBytes(215, 200, 255));
    UILocalizedText::AddTo(scoreTitle, "score");
    hud._point.Reset(&Label(canvasObject, "Score", top, {0.0f, -278.0f}, {700.0f, 64.0f}, 50, "0"));
    hud._timeLeftText.Reset(&Label(canvasObject, "TimeLeft", {1.0f, 1.0f}, {-260.0f, -70.0f}, {200.0f, 60.0f}, 44, "00:00"));
    const std::string title = meta ? meta->songName : std::string();
    Label(canvasObject, "SongTitle", {0.0f, 1.0f}, {380.0f, -70.0f}, {420.0f, 60.0f}, 40, title, engine::TextAnchor::MiddleLeft)
        .SetColor(Color::FromBytes(255, 230, 150));
    // Under the buff buttons, above the partner.
    auto& tutorial = Label(canvasObject, "Tutorial", {0.5f, 0.5f}, {0.0f, 235.0f}, {980.0f, 110.0f}, 54, "");
    // Hidden from the start, with empty text; the screen component holds the reference through
    // which it can be filled and shown.
    tutorial.gameObject().SetActive(false);
    hud.txt_Tutorial.Reset(&tutorial);
    // Gives the screen its way to play sounds by name. The function captures nothing, so it does
    // not depend on any object of this scene.
    hud.playSound = [](std::string_view name) { SoundManager::Play(name); };

    GameObject& back = Child(canvasObject, "BackButton");
    Rect(back, {0.0f, 1.0f}, {80.0f, -74.0f}, {110.0f, 110.0f});
    auto& backImage = back.AddComponent<engine::Image>();
    backImage.SetSprite(art.Sprite("ui/button_back"));
    auto& backButton = back.AddComponent<engine::Button>();
    backButton.SetTargetGraphic(&backImage);
    // This component is also what BattleControls searches for when Escape is pressed during play,
    // so the key and the button lead to the same question.
    canvasObject.AddComponent<UIInGame>().backButton.Reset(&backButton);
    GameObject& pause = Child(canvasObject, "PauseButton");
    Rect(pause, {1.0f, 1.0f}, {-80.0f, -74.0f}, {110.0f, 110.0f});
    pause.AddComponent<engine::Image>().SetSprite(art.Sprite("ui/button_pause"));
    auto& pauseButton = pause.AddComponent<engine::Button>();
    // The listener is bound to the song's address, not to a copy. Here that is the scene's one
    // Song, created by BuildBattle before the HUD.
    pauseButton.onClick().AddListener(engine::UIEvent<>::Listener::Bind(&song, &Song::PauseSong));
    song._pauseButton.Reset(&pauseButton);
    BuffButtonsBuilder::Build(scene, canvasObject, art);

    auto& countdown = Label(canvasObject, "PerfectToast", {0.5f, 0.5f}, {0.0f, 200.0f}, {800.0f, 300.0f}, 220, "");
    countdown.SetColor(Color::FromBytes(255, 236, 120));
    auto& toast = countdown.gameObject().AddComponent<UIPerfectToast>();
    toast.textMes.Reset(&countdown);
    toast.textMesRectTransform.Reset(&countdown.rectTransform());

    UIAnimation& tapToPlay = Panel(canvasObject, art, "TapToPlay", "tap_to_play", "TAP TO PLAY",
                                   "Arrows or A S W D to sing\nSpace to start, Return to pause", "ui/button_play");
    auto& tapButton = tapToPlay.gameObject().AddComponent<engine::Button>();
    // Tapping the panel and pressing Space both end in OnTapToPlay. BattleControls offers the key
    // according to the status of the animation stored on the next line, so without that reference
    // Space would do nothing.
    tapButton.onClick().AddListener(engine::UIEvent<>::Listener::Bind(&hud, &UI_Ingame::OnTapToPlay));
    hud.uiAnimTapToPlay.Reset(&tapToPlay);
    auto& pausePanel = canvasObject.AddComponent<PauseAnimPanel>();
    pausePanel.anim.Reset(&PausePopupBuilder::Build(canvasObject, art, song));
    // The whole game's menu has one above every stage; a second would take its place and vanish with this scene.
    if (!PopupMes::instance) PopupMesBuilder::Build(canvasObject, art);
    // Plain pointers, unlike the references set elsewhere: they do not notice when their target is
    // destroyed. Both targets are components of the HUD canvas, in the same scene as the song.
    song._uiIngame = &hud;
    song.uiPauseAnim = &pausePanel;

    // The manager dresses the stage and readies the screen on Init, before the song's first score.
    GameObject& managerObject = scene.CreateGameObject("IngameManager");
    auto& manager = managerObject.AddComponent<IngameManager>();
    const engine::ObjectRef<UI_Ingame> screen(&hud);
    const engine::ObjectRef<engine::Transform> stage(&backdrop);
    // The resting place is kept so that the stage is set from it and not from wherever it stands.
    // Two calls with an offset of 1 leave it at home + 1, not home + 2.
    const Vector3 home = backdrop.localPosition();
    // The callback keeps object references by value, since the locals are gone when it runs, and
    // tests each before use in case its object no longer exists. The text argument is not used
    // here: the backdrop picture was already chosen when the stage was built.
    manager.setupStage = [screen, stage, home](const std::string&, Vector2 offset) {
        if (stage) stage->SetLocalPosition({home.x + offset.x, home.y + offset.y, home.z});
        if (screen) screen->Init();
    };
}

// The shooter's aiming takes the pointer driver's place: a drag anywhere low on the screen moves
// the aim, so the lanes' touch areas must not press lanes as well.
void BuildShooterInput(GameObject& input, BattleArt& art, engine::Camera& camera, const std::vector<ButtonKeyInputHandler*>& buttons) {
    GameObject& aiming = Child(input, "ShooterInput");
    aiming.SetActive(false);
    auto& controller = aiming.AddComponent<ShooterInputController>();
    controller.ingameCamera.Reset(&camera);
    for (ButtonKeyInputHandler* button : buttons) controller.keysInputHandlers.emplace_back(button);
    // Under half the lane spacing: one lane at a time, with a little room between lanes.
    controller.keySellectOffset = 0.5f;
    controller.aimingTF.Reset(&ShooterRig::Build(input, art));
    aiming.SetActive(true);
    input.AddComponent<ShooterIngameManager>();
}

}  // namespace

void BattleScene::Build(engine::Scene& scene) { BuildBattle(scene, false); }

void BattleScene::BuildShooter(engine::Scene& scene) { BuildBattle(scene, true); }

// Builds either kind of battle; the flag changes the bottom character's anchor and turning, and
// the input. The order matters: camera and stage come first because the effects, the HUD and the
// aiming refer to them, and the Song is created early, so that the builders can fill in its
// fields, but activated at the very end.
void BattleScene::BuildBattle(engine::Scene& scene, bool shooter) {
    // The battle is the first screen the player sees, so start-up's notices are told here.
    StartupNotices::ShowPending();
    // Lives only while the scene is built, to spare repeated loads. Skins that load later do not
    // need it, because their loader uses static functions.
    BattleArt art;
    // May be null when no song has been chosen. The uses below then fall back to an empty
    // background name, a zero offset, the default opponent and a blank title.
    const auto meta = DataManager::CurrentScene();

    CameraIngameController& cameraController = BattleCamera::Build(scene);
    engine::Transform& backdrop = StageBuilder::BuildStage(scene, art, meta ? meta->background : std::string());
    // The picture is the camera's resting view; the margin keeps its edges out of sight when
    // the camera zooms out, glides to a singer or shakes.
    backdrop.SetLocalScale({1.1f, 1.1f, 1.0f});

    GameObject& conductor = scene.CreateGameObject("Song");
    // Keeps the song asleep through the whole build. It must not wake before its pools, anchors,
    // singers and screen are in place.
    conductor.SetActive(false);
    auto& song = conductor.AddComponent<Song>();
    song.notesOffset = 400.0f;
    song.noteDelay = 0.0f;
    song.opponentColor = Color::FromBytes(205, 205, 230);
    song.NoteColors.assign(kLaneColors.begin(), kLaneColors.end());
    for (const char* name : {"Instrumental", "Vocals", "Oops"}) {
        auto& source = Child(conductor, name).AddComponent<engine::AudioSourceComponent>();
        // The instrumental is the one source in the music list and the one that gets a spectrum
        // component; vocals and misses are kept in fields of their own.
        if (std::string(name) == "Instrumental") {
            song.musicSources.emplace_back(&source);
            source.gameObject().AddComponent<SpectrumExtend>().audioSource.Reset(&source);
        }
        if (std::string(name) == "Vocals") song.vocalSource.Reset(&source);
        if (std::string(name) == "Oops") song.oopsSource.Reset(&source);
    }
    // Sounds that cannot be loaded are left out, so the list may hold fewer than three clips, or
    // none.
    for (const char* miss : {"Sounds/miss1", "Sounds/miss2", "Sounds/miss3"})
        if (auto clip = BattleArt::Sound(miss)) song.noteMissClip.push_back(std::move(clip));
    // Its length is the wait between "GO" and the music.
    song.startSound = BattleArt::Sound("Sounds/countIn");

    // Singers: templates for the songs to choose from, and the partner on the speakers.
    GameObject& cast = scene.CreateGameObject("Characters");
    for (const std::string& resource : CastOf(meta.get())) {
        GameObject& object = CharacterTemplate(scene, art, resource, Singers);
        // Whichever of them the song's player wears stands at the bottom and turns where it stands.
        if (auto* facing = object.GetComponent<SpinAnimController>(); shooter && facing) {
            // The two offsets lie 0.4 to either side of the song's own shift: with no song x is 0
            // and they are -0.4 and 0.4, with a shift of 1 they are 0.6 and 1.4.
            const float x = meta ? meta->mainPositionOffset.x : 0.0f;
            facing->rightOffsetX = x - kShooterLean;
            facing->leftOffsetX = x + kShooterLean;
        }
        // Keyed by the resource name, the same text that a song carries as its characterTemplate
        // or mainTemplate, so a song can find its singers directly.
        song.characterTemplates.emplace(resource, engine::ObjectRef<GameObject>(&object));
    }
    // The two anchors mirror each other, at 5.8 and -5.8. In a shooter battle the next line moves
    // the player's one to its own place.
    GameObject& mainTf = Child(cast, "MainTf", {5.8f, 6.6f, 0.0f});
    if (shooter) ShooterRig::PlaceCharacterAnchor(mainTf.transform(), meta ? meta->mainPositionOffset : Vector2{});
    GameObject& enemyTf = Child(cast, "EnemyTf", {-5.8f, 6.6f, 0.0f});
    song.mainTf.Reset(&mainTf.transform());
    song.enemyTf.Reset(&enemyTf.transform());
    // A copy, so that the template stays available should a song also name the partner as its
    // singer.
    GameObject& partner = engine::Object::Instantiate(*song.characterTemplates.at(kPartner).get(), &cast.transform());
    partner.SetName("Girlfriend");
    partner.transform().SetLocalPosition({0.0f, 10.9f, 5.0f});
    partner.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    // The copy comes with the singers' order of -40; -50 puts the partner behind both of them,
    // though still in front of the sparks at -55.
    partner.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(Partner);
    partner.SetActive(true);
    song.girlFriendAnimController.Reset(partner.GetComponent<SpinAnimController>());

    // Lanes and the note pools.
    GameObject& lanes = scene.CreateGameObject("Lanes");
    // Both groups share one height and differ in depth. The lanes inside spread to opposite sides
    // of x 0, so the groups themselves stay centred.
    GameObject& playerGroup = Child(lanes, "Player1Notes", {0.0f, kLaneGroupY, 10.0f});
    GameObject& opponentGroup = Child(lanes, "Player2Notes", {0.0f, kLaneGroupY, 15.0f});
    song.player1Notes.Reset(&playerGroup);
    song.player2Notes.Reset(&opponentGroup);
    std::vector<ButtonKeyInputHandler*> buttons;
    BuildLanes(song, playerGroup, art, true, buttons);
    BuildLanes(song, opponentGroup, art, false, buttons);

    GameObject& pools = scene.CreateGameObject("NotePools");
    // Indexed by lane, like the names; the entries point to the song's own fields, which the loop
    // fills in.
    engine::ObjectRef<NoteObjectPool>* tapPools[4] = {&song.leftNotesPool, &song.downNotesPool, &song.upNotesPool, &song.rightNotesPool};
    for (int lane = 0; lane < 4; ++lane) {
        NoteObject& prefab = NoteTemplate(pools, std::string("Note ") + kLaneNames[lane], art.Sprite(std::string("notes/note_") + kLaneNames[lane], {0.5f, 0.5f}, 128.0f), Notes);
        // Each direction has its own art and thus its own template and pool, 24 notes to begin
        // with. Hold pieces look alike in every lane, so below a single pool of 96 serves them.
        tapPools[lane]->Reset(&Pool(pools, std::string("Pool ") + kLaneNames[lane], prefab, 24));
    }
    song.holdNoteSprite = art.Sprite("notes/hold_piece", {0.5f, 0.5f}, 100.0f);
    song.holdNoteEnd = art.Sprite("notes/hold_end", {0.5f, 0.5f}, 100.0f);
    // Holds are drawn at 19 and notes at 20, so a note's head covers the start of its trail.
    NoteObject& hold = NoteTemplate(pools, "Hold", song.holdNoteSprite, Holds);
    // Marks the template as a sustained piece, which is how the notes copied from it can be told
    // from tap notes.
    hold.susNote = true;
    song.holdNotesPool.Reset(&Pool(pools, "Pool hold", hold, 96));

    GameObject& hand = scene.CreateGameObject("TutorialHand");
    // The picture's pivot is its top centre, so the hand hangs down from this point, 0.9 below the
    // lanes' own height. It is hidden until a tutorial needs it.
    hand.transform().SetPosition({0.0f, kLaneGroupY - 0.9f, 0.0f});
    AddSprite(hand, art.Sprite("ui/tutorial_hand", {0.5f, 1.0f}, 110.0f), Popups);
    hand.SetActive(false);
    song.tutHandTf.Reset(&hand.transform());

    BuildEffects(song, scene, art);
    // Works only after BuildEffects, which sets the manager on the song. The camera comes from
    // BattleCamera and is stored as a plain pointer.
    song._ratingFXManager->cameraController = &cameraController;
    BuildBeatSparks(scene);
    BuildHud(song, scene, art, meta.get(), backdrop);

    GameObject& input = scene.CreateGameObject("Input");
    input.AddComponent<Player>().song.Reset(&song);
    // One or the other, not both: in a shooter battle a drag aims, and the pointer driver would
    // read the same touch as a lane press.
    if (shooter)
        BuildShooterInput(input, art, *cameraController.mainCamera, buttons);
    else
        input.AddComponent<InputController>();

    // Must remain the last step. From here the song can run, and what it holds has to be complete:
    // singers, anchors, pools, rating manager, screen and pause panel.
    conductor.SetActive(true);
}

}  // namespace game
