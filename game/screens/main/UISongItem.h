// One song card of the song list: opponent, name, difficulty, best stars, tag, preview and the
// ways to play or unlock it.
#pragma once

#include <array>
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataManager.h"
#include "game/data/OwnSongProblem.h"
#include "game/data/Purchase.h"
#include "game/data/SceneData.h"
#include "game/data/songTagSpriteDictionary.h"
#include "game/screens/main/UIStageBarView.h"

namespace game {

// Scene wiring: the widgets below (any may be absent), difficultyButtons (one per difficulty,
// selecting it), buttonNextDifficulty / buttonPreviousDifficulty, spriteFor (resolves the
// song's picture names; without it the pictures stay as authored).
class UISongItem : public engine::Component {
public:
    using SpriteLookup = std::function<std::optional<engine::Sprite>(const std::string&)>;
    static constexpr std::array<const char*, 3> _difficultTitles{"easy", "normal", "hard"};
    static inline const std::array<engine::Color, 3> difficultColors{
        engine::Color(0.0f, 1.0f, 0.0f, 1.0f), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f),
        engine::Color(1.0f, 0.0f, 0.0f, 1.0f)};
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.4f;

    DataManager::SceneEntry _currentDatum;
    bool _onlyUnlockWithAds = false;
    std::int32_t _currDifficultIndex = 0;
    std::function<void(UISongItem&)> OnSelectSong;
    std::vector<engine::Sprite> frameSprites;
    std::vector<engine::Sprite> avatarFrameSprites;
    std::vector<songTagSpriteDictionary> tagSprites;
    SpriteLookup spriteFor;

    engine::ObjectRef<engine::Image> _opponentAvatar;
    engine::ObjectRef<engine::Image> _opponentBGImage;
    engine::ObjectRef<engine::Text> _songName;
    engine::ObjectRef<engine::Text> _songDifficultyText;
    engine::ObjectRef<engine::Text> songPrice;
    engine::ObjectRef<engine::Toggle> _demoSongToggle;
    engine::ObjectRef<engine::Image> bgImage;
    engine::ObjectRef<engine::Image> avatarOutsideImage;
    engine::ObjectRef<engine::Image> tagImage;
    engine::ObjectRef<UIStageBarView> _difficultStagesView;
    engine::ObjectRef<UIStageBarView> _bestRatingView;
    engine::ObjectRef<engine::Button> buttonUnlockWithCoin;
    engine::ObjectRef<engine::Button> buttonPlayWithAds;
    engine::ObjectRef<engine::Button> buttonPlay;
    engine::ObjectRef<engine::GameObject> panel_ButtonPlay;
    std::array<engine::ObjectRef<engine::Button>, 3> difficultyButtons;
    engine::ObjectRef<engine::Button> buttonNextDifficulty;
    engine::ObjectRef<engine::Button> buttonPreviousDifficulty;
    // Why a folder of the player's songs cannot be played, in place of the song's controls.
    engine::ObjectRef<engine::Text> _problemText;
    // The level a locked Level song opens at, in place of the best stars.
    engine::ObjectRef<engine::Text> _levelText;

    UISongItem() = default;
    // A copy is an unbound card.
    UISongItem(const UISongItem& other);

    // [difficulty, best rating at it]: hard once easy and normal have 3 stars, normal once easy
    // has, else easy; [0, 0] without a song.
    static std::pair<std::int32_t, std::int32_t> GetLastDifficultRating(const SceneData* song);

    void Init(DataManager::SceneEntry datum, std::int32_t index, std::function<void(UISongItem&)> callback,
              bool onlyUnlockWithAds);
    // A card for a folder of the player's songs that cannot be played: its name and why, nothing to press.
    void InitProblem(const std::string& folder, const OwnSongProblem& reason, std::int32_t index);
    void FillData(const std::any& obj = {});
    void OnChangeDifficultly(std::int32_t difficulty);
    void Ins_SetNextDifficuly();
    void Ins_SetPreviousDifficuly();
    void Ins_PlaySong();
    void Ins_UnlockWithCoin();
    void Ins_PlayWithAds();
    void Ins_SelectSong();
    void OnPlayDemoToggleValueChange(bool isPlay);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlayClick();
    void UnlockAndPlay(const Purchase<SceneData>& purchase);
    void SetDemoTongleAnim(bool play);
    void OnOtherDemo(const std::any& scene);
    void OnSongUnlocked(const std::any&);
    void SetPicture(engine::Image* image, const std::string& name) const;
    void SetFrames(std::int32_t index);
    // The song's controls, or the problem text in their place.
    void ShowProblemLook(bool problem);
    // The next difficulty `step` places on whose chart the song has, wrapping around.
    std::int32_t StepDifficulty(std::int32_t step) const;

    std::array<bool, 3> charts_{true, true, true};
};

}  // namespace game
