// Song card binding, drawing, preview and the play and unlock paths.
#include "game/screens/main/UISongItem.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UITween.h"
#include "game/audio/MusicManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/ItemExtend.h"
#include "game/data/OwnSongs.h"
#include "game/data/SongUnlock.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/UILocalizedText.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/Tweens.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Drives one song card from binding a song to starting it. Init stores the entry, finds out which
// charts it has, picks a difficulty and lets FillData draw the rest, while InitProblem leaves the
// card without a song and shows a reason. The play button goes through Ins_PlaySong; the two
// unlock buttons obtain a Purchase that UnlockAndPlay checks before taking the same route. Cards
// affect each other through dispatcher events: a demo started on one switches off the toggle of
// another, and an unlock makes listening cards redraw.
constexpr const char* kNotEnoughCoins = "Not enought coins to unlock!";

// A null widget is skipped, so callers can pass unwired references straight in.
void Show(engine::Component* widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}

}  // namespace

// Wiring and sprites are copied by hand, while the song, the select callback, the difficulty and
// the charts keep their defaults. A new wired reference has to be added here and in
// RemapReferences, or the clone has it empty or still pointing at the source card's widget.
UISongItem::UISongItem(const UISongItem& other)
    : engine::Component(other),
      _onlyUnlockWithAds(other._onlyUnlockWithAds),
      frameSprites(other.frameSprites),
      avatarFrameSprites(other.avatarFrameSprites),
      tagSprites(other.tagSprites),
      spriteFor(other.spriteFor),
      _opponentAvatar(other._opponentAvatar),
      _opponentBGImage(other._opponentBGImage),
      _songName(other._songName),
      _songDifficultyText(other._songDifficultyText),
      songPrice(other.songPrice),
      _demoSongToggle(other._demoSongToggle),
      bgImage(other.bgImage),
      avatarOutsideImage(other.avatarOutsideImage),
      tagImage(other.tagImage),
      _difficultStagesView(other._difficultStagesView),
      _bestRatingView(other._bestRatingView),
      buttonUnlockWithCoin(other.buttonUnlockWithCoin),
      buttonPlayWithAds(other.buttonPlayWithAds),
      buttonPlay(other.buttonPlay),
      panel_ButtonPlay(other.panel_ButtonPlay),
      difficultyButtons(other.difficultyButtons),
      buttonNextDifficulty(other.buttonNextDifficulty),
      buttonPreviousDifficulty(other.buttonPreviousDifficulty),
      _problemText(other._problemText),
      _levelText(other._levelText) {}

std::pair<std::int32_t, std::int32_t> UISongItem::GetLastDifficultRating(const SceneData* song) {
    if (!song) return {0, 0};
    // A ratings list shorter than three reads as 0 for the missing difficulties.
    const auto rating = [song](std::size_t d) { return d < song->bestRatings.size() ? song->bestRatings[d] : 0; };
    std::int32_t difficulty = 0;
    // Easy is tested first, so a later rating cannot skip it: ratings 3, 1, 0 give {1, 1}, ratings
    // 3, 3, 0 give {2, 0}, but 2, 3, 0 stay at {0, 2}.
    if (rating(0) > 2) difficulty = rating(1) > 2 ? 2 : 1;
    return {difficulty, rating(static_cast<std::size_t>(difficulty))};
}

void UISongItem::Init(DataManager::SceneEntry datum, std::int32_t index, std::function<void(UISongItem&)> callback,
                      bool onlyUnlockWithAds) {
    OnSelectSong = std::move(callback);
    _currentDatum = std::move(datum);
    _onlyUnlockWithAds = onlyUnlockWithAds;
    if (_currentDatum) gameObject().SetName("Song " + _currentDatum->songName);
    SetFrames(index);
    ShowProblemLook(false);
    // Set before OnChangeDifficultly below, which reads charts_ to decide which chips to show.
    charts_ = _currentDatum ? OwnSongs::Charts(*_currentDatum) : std::array<bool, 3>{true, true, true};
    // The difficulty the player got to, else normal, else whichever chart the song has.
    std::int32_t first = GetLastDifficultRating(_currentDatum.get()).first;
    // With only an easy chart, a first of 2 finds no hard chart and no normal one and ends at 0.
    if (!charts_[static_cast<std::size_t>(first)]) first = charts_[1] ? 1 : charts_[0] ? 0 : 2;
    OnChangeDifficultly(first);
    FillData();
}

// Dropping the song is what keeps the card in this state: FillData returns at once without one, so
// a later unlock event cannot bring the song controls back.
void UISongItem::InitProblem(const std::string& folder, const OwnSongProblem& reason, std::int32_t index) {
    OnSelectSong = nullptr;
    _currentDatum.reset();
    gameObject().SetName("Folder " + folder);
    SetFrames(index);
    ShowProblemLook(true);
    // A pooled card may still hold a song's picture.
    if (engine::Image* avatar = _opponentAvatar.get()) avatar->SetColor(engine::Color::clear());
    if (engine::Text* name = _songName.get()) name->SetText(engine::ToUpperAscii(folder));
    if (engine::Text* text = _problemText.get()) UILocalizedText::Show(*text, reason.key, reason.english, reason.arguments);
}

void UISongItem::SetFrames(std::int32_t index) {
    // Negative positions become 0 before the cast, which would otherwise turn them into huge
    // numbers. The frames then repeat down the list: with 4 sprites, index 6 takes sprite 2.
    const std::size_t position = index < 0 ? 0 : static_cast<std::size_t>(index);
    if (engine::Image* frame = bgImage.get(); frame && !frameSprites.empty())
        frame->SetSprite(frameSprites[position % frameSprites.size()]);
    if (engine::Image* frame = avatarOutsideImage.get(); frame && !avatarFrameSprites.empty())
        frame->SetSprite(avatarFrameSprites[position % avatarFrameSprites.size()]);
}

// With false, this gives back only the difficulty controls and hides the problem text. Buttons,
// stars, tag and level text depend on the song and are left to FillData.
void UISongItem::ShowProblemLook(bool problem) {
    Show(_problemText.get(), problem);
    for (engine::Component* control : std::initializer_list<engine::Component*>{
             _songDifficultyText.get(), _difficultStagesView.get(), buttonNextDifficulty.get(), buttonPreviousDifficulty.get()})
        Show(control, !problem);
    // The chips of a song follow its charts (OnChangeDifficultly).
    if (problem)
        for (auto& chip : difficultyButtons) Show(chip.get(), false);
    if (!problem) return;
    // What FillData would show for a song.
    for (engine::Component* control : std::initializer_list<engine::Component*>{
             _demoSongToggle.get(), _bestRatingView.get(), buttonPlay.get(), buttonUnlockWithCoin.get(),
             buttonPlayWithAds.get(), tagImage.get(), _levelText.get()})
        Show(control, false);
    if (engine::GameObject* controls = panel_ButtonPlay.get()) controls->SetActive(false);
}

std::int32_t UISongItem::StepDifficulty(std::int32_t step) const {
    // Three tries with a step of 1 or -1 visit both other difficulties and then the current one,
    // so a song with a single chart stays where it is. With easy and hard only, a step of 1 from 0
    // skips 1 and returns 2.
    for (std::int32_t d = _currDifficultIndex + step, tries = 0; tries < 3; d += step, ++tries) {
        // The % operator keeps the sign of d, hence the added 3: from easy, a step of -1 gives d =
        // -1, then -1 + 3 = 2, which is hard.
        const std::int32_t wrapped = ((d % 3) + 3) % 3;
        if (charts_[static_cast<std::size_t>(wrapped)]) return wrapped;
    }
    return _currDifficultIndex;
}

void UISongItem::OnChangeDifficultly(std::int32_t difficulty) {
    // The clamp keeps the index valid for the three-element title, colour and chart arrays below.
    _currDifficultIndex = std::clamp(difficulty, 0, 2);
    const auto d = static_cast<std::size_t>(_currDifficultIndex);
    if (engine::Text* text = _songDifficultyText.get()) {
        // The title serves both as the text key and, in capitals, as the English wording.
        UILocalizedText::Show(*text, _difficultTitles[d], engine::ToUpperAscii(_difficultTitles[d]));
        text->SetColor(difficultColors[d]);
    }
    // Only the charts the song has are offered.
    for (std::size_t i = 0; i < difficultyButtons.size(); ++i)
        if (engine::Button* chip = difficultyButtons[i].get()) {
            chip->gameObject().SetActive(charts_[i]);
            // The chip of the selected difficulty is shown but cannot be pressed.
            chip->SetInteractable(i != d);
        }
    // FillStateView takes the index of the last lit image, so easy (0) lights one and hard (2)
    // lights three.
    if (UIStageBarView* stages = _difficultStagesView.get()) stages->FillStateView(_currDifficultIndex);
    const std::int32_t best =
        _currentDatum && d < _currentDatum->bestRatings.size() ? _currentDatum->bestRatings[d] : 0;
    // A star count becomes a last lit index by subtracting 1: 3 stars light images 0 to 2, and 0
    // stars give -1, which lights none.
    if (UIStageBarView* stars = _bestRatingView.get()) stars->FillStateView(best - 1);
}

// Redraws everything that depends on the song's state, and runs again after an unlock event or a
// refused purchase. The argument is ignored; difficulty, stage bar and star count are not touched
// here but in OnChangeDifficultly.
void UISongItem::FillData(const std::any&) {
    const SceneData* song = _currentDatum.get();
    if (!song) return;
    SetPicture(_opponentAvatar.get(), song->avatar);
    SetPicture(_opponentBGImage.get(), song->avatarBackGround);
    if (engine::Text* name = _songName.get()) name->SetText(engine::ToUpperAscii(song->songName));
    const bool unlocked = song->isUnlocked;
    Show(_bestRatingView.get(), unlocked);
    if (engine::Toggle* toggle = _demoSongToggle.get()) {
        Show(toggle, song->songURL.empty());
        const bool playing = MusicManager::CurrentDemoId == song->id.value_or("");
        // Set without notifying, since a redraw must not post demo events as a press of the toggle
        // does.
        toggle->SetIsOnWithoutNotify(playing);
        SetDemoTongleAnim(playing);
    }
    Show(buttonPlay.get(), unlocked);
    if (engine::GameObject* controls = panel_ButtonPlay.get()) controls->SetActive(unlocked);
    // Each locked song offers only the way it is sold: coins are refused for an advert song.
    if (engine::Button* coin = buttonUnlockWithCoin.get()) {
        Show(coin, !unlocked && !_onlyUnlockWithAds && song->unlockType == UnlockType::Cash);
        const game::UserData* user = DataManager::UserData();
        // The user pointer is tested first, so without user data the button is simply not
        // pressable.
        coin->SetInteractable(user && ItemExtend::IsCanUnlock(*song, *user));
    }
    // A Level song opens by itself at its level; until then it goes for an advert.
    const bool byLevel = !unlocked && song->unlockType == UnlockType::Level;
    Show(buttonPlayWithAds.get(), !unlocked && (song->unlockType == UnlockType::Ads || byLevel));
    Show(_levelText.get(), byLevel);
    if (engine::Text* level = _levelText.get(); level && byLevel)
        UILocalizedText::Show(*level, "level_needed", "LEVEL {0}", {std::to_string(song->unlockPrice)});
    if (engine::Text* price = songPrice.get())
        UILocalizedText::Show(*price, "buy_price", "BUY {0}", {std::to_string(song->unlockPrice)});
    if (engine::Image* tag = tagImage.get()) {
        const auto found = std::find_if(tagSprites.begin(), tagSprites.end(),
                                        [song](const songTagSpriteDictionary& entry) { return entry.tag == song->songTag; });
        // The icon stays empty when the tag has no entry, when no lookup is wired or when the
        // lookup finds no picture.
        const std::optional<engine::Sprite> icon =
            found != tagSprites.end() && spriteFor ? spriteFor(found->icon) : std::nullopt;
        // Without its badge picture the tag is left out rather than drawn as a blank patch.
        tag->gameObject().SetActive(icon.has_value());
        if (icon) tag->SetSprite(icon);
    }
}

// A missing lookup, an empty name or an unresolved picture leaves the image as it was.
void UISongItem::SetPicture(engine::Image* image, const std::string& name) const {
    if (!image || !spriteFor || name.empty()) return;
    if (std::optional<engine::Sprite> sprite = spriteFor(name)) {
        image->SetSprite(std::move(sprite));
        // White undoes the clear colour that InitProblem puts on the avatar; without it, a card
        // reused for a song would keep an invisible picture.
        image->SetColor(engine::Color::white());
    }
}

void UISongItem::Ins_SetNextDifficuly() { OnChangeDifficultly(StepDifficulty(1)); }

void UISongItem::Ins_SetPreviousDifficuly() { OnChangeDifficultly(StepDifficulty(-1)); }

void UISongItem::Ins_PlaySong() {
    // The difficulty shown, by its index: the label's text is in the player's language.
    DataManager::currentDifficult = _difficultTitles[static_cast<std::size_t>(_currDifficultIndex)];
    // The difficulty has to be stored by now, as PlayClick sets only the scene before it starts
    // loading.
    PlayClick();
}

void UISongItem::PlayClick() {
    const std::string id = _currentDatum ? _currentDatum->id.value_or("") : std::string();
    // Looked up again: the catalogue may have changed since the card was drawn.
    DataManager::SceneEntry song = DataManager::ScenesAsset ? DataManager::ScenesAsset->FindById(id) : nullptr;
    // A missing catalogue and an unknown id both end here, before the current scene or the game
    // state is changed.
    if (!song) {
        engine::Log::Error(id + " cannot be found!");
        return;
    }
    DataManager::set_CurrentScene(song);
    GameStateManager::LoadGame(song);
}

void UISongItem::Ins_UnlockWithCoin() {
    if (!_currentDatum) return;
    const Purchase<SceneData> purchase = SongUnlock::WithCoins(_currentDatum->id.value_or(""));
    // Only a lack of coins is answered here. Other refusals go on to UnlockAndPlay, which logs
    // them and redraws the card.
    if (purchase.result == PurchaseResult::NotEnoughCoins) {
        UIToast::ShowNotice(kNotEnoughCoins);
        // Stays off until the next FillData works out again whether the song can be bought.
        if (engine::Button* coin = buttonUnlockWithCoin.get()) coin->SetInteractable(false);
        return;
    }
    UnlockAndPlay(purchase);
}

void UISongItem::Ins_PlayWithAds() {
    if (!_currentDatum) return;
    const std::string id = _currentDatum->id.value_or("");
    // The advert answers later, so the card is held by an ObjectRef and tested before use. The id
    // is copied because the card may be bound to another song by then, and the unlock must go to
    // the one that was pressed.
    MainScreenAdverts::Rewarded(gameObject().name(), "UnlockNewSong", [self = engine::ObjectRef<UISongItem>(this), id] {
        if (UISongItem* card = self.get()) card->UnlockAndPlay(SongUnlock::ByAdvert(id));
    });
}

void UISongItem::UnlockAndPlay(const Purchase<SceneData>& purchase) {
    if (!purchase.owned()) {
        engine::Log::Warning("[UISongItem] " + _currentDatum->id.value_or("") + " was not unlocked");
        FillData();
        return;
    }
    // The entry is replaced before the event is posted, because this card may be listening too and
    // would redraw from _currentDatum.
    _currentDatum = purchase.item;
    PostEvent(*this, EventID::OnNewSongUnlocked, _currentDatum);
    Ins_PlaySong();
}

void UISongItem::Ins_SelectSong() {
    if (OnSelectSong) OnSelectSong(*this);
}

// Handles the player's own press of the toggle; code that only mirrors state uses
// SetIsOnWithoutNotify and calls SetDemoTongleAnim itself.
void UISongItem::OnPlayDemoToggleValueChange(bool isPlay) {
    if (isPlay) {
        PostEvent(*this, EventID::OnPlaySongDemo, _currentDatum);
    } else {
        PostEvent(*this, EventID::StopPlaySongDemo);
    }
    SetDemoTongleAnim(isPlay);
}

void UISongItem::SetDemoTongleAnim(bool play) {
    engine::Toggle* toggle = _demoSongToggle.get();
    if (!toggle) return;
    engine::Transform& pulse = toggle->transform();
    // The old pulse is killed and the scale reset before anything else, so repeated calls do not
    // stack tweens and a stopped toggle does not stay enlarged.
    Tweens::Kill(&pulse);
    pulse.SetLocalScale(engine::Vector3::one());
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!play || !tweens) return;
    // Runs without end, growing from 1 to 1.2 in 0.4 seconds and shrinking back in the next 0.4,
    // until a Kill stops it.
    engine::UITween::DOScale(*tweens, pulse, kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UISongItem::OnOtherDemo(const std::any& scene) {
    engine::Toggle* toggle = _demoSongToggle.get();
    if (!toggle || !toggle->isOn()) return;
    // The pointer form of any_cast gives null for another payload type instead of throwing, and
    // the toggle is then switched off as for a different song.
    const auto* entry = std::any_cast<DataManager::SceneEntry>(&scene);
    // The event also reaches the card that posted it, which must keep its toggle on.
    if (entry && *entry && _currentDatum && (*entry)->songName == _currentDatum->songName) return;
    // Notifying here would post StopPlaySongDemo in answer to a demo that has just been started.
    toggle->SetIsOnWithoutNotify(false);
    SetDemoTongleAnim(false);
}

// The payload is not compared with this card's song, since the coin button also depends on the
// user data, which a purchase elsewhere can change.
void UISongItem::OnSongUnlocked(const std::any&) { FillData(); }

void UISongItem::Start() {
    if (engine::Toggle* toggle = _demoSongToggle.get())
        toggle->onValueChanged().AddListener(this, [this](bool on) { OnPlayDemoToggleValueChange(on); });
    if (engine::Button* play = buttonPlay.get()) play->onClick().AddListener(this, [this] { Ins_PlaySong(); });
    if (engine::Button* ads = buttonPlayWithAds.get()) ads->onClick().AddListener(this, [this] { Ins_PlayWithAds(); });
    if (engine::Button* coin = buttonUnlockWithCoin.get())
        coin->onClick().AddListener(this, [this] { Ins_UnlockWithCoin(); });
    for (std::size_t i = 0; i < difficultyButtons.size(); ++i)
        if (engine::Button* chip = difficultyButtons[i].get())
            chip->onClick().AddListener(this, [this, i] { OnChangeDifficultly(static_cast<std::int32_t>(i)); });
    if (engine::Button* next = buttonNextDifficulty.get())
        next->onClick().AddListener(this, [this] { Ins_SetNextDifficuly(); });
    if (engine::Button* previous = buttonPreviousDifficulty.get())
        previous->onClick().AddListener(this, [this] { Ins_SetPreviousDifficuly(); });
}

// Event listeners follow the enabled state, so a disabled card neither redraws nor reacts to
// demos, unlike the widget listeners, which Start adds.
void UISongItem::OnEnable() {
    RegisterListener(*this, EventID::OnPlaySongDemo, EventCallback::Bind(this, &UISongItem::OnOtherDemo));
    RegisterListener(*this, EventID::OnNewSongUnlocked, EventCallback::Bind(this, &UISongItem::OnSongUnlocked));
}

void UISongItem::OnDisable() {
    // The pulse has no end of its own, so it is stopped along with the card.
    if (engine::Toggle* toggle = _demoSongToggle.get()) Tweens::Kill(&toggle->transform());
    if (EventDispatcher* bus = EventDispatcher::Existing()) {
        // Each removal must name the same event and method as its registration in OnEnable, or the
        // dispatcher keeps a callback to this card.
        bus->RemoveListener(EventID::OnPlaySongDemo, EventCallback::Bind(this, &UISongItem::OnOtherDemo));
        bus->RemoveListener(EventID::OnNewSongUnlocked, EventCallback::Bind(this, &UISongItem::OnSongUnlocked));
    }
}

// Points the copied references at the clone's own widgets. The list matches the references in the
// copy constructor; sprites and the picture lookup are plain copies and need no remapping.
void UISongItem::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_opponentAvatar);
    map.Remap(_opponentBGImage);
    map.Remap(_songName);
    map.Remap(_songDifficultyText);
    map.Remap(songPrice);
    map.Remap(_demoSongToggle);
    map.Remap(bgImage);
    map.Remap(avatarOutsideImage);
    map.Remap(tagImage);
    map.Remap(_difficultStagesView);
    map.Remap(_bestRatingView);
    map.Remap(buttonUnlockWithCoin);
    map.Remap(buttonPlayWithAds);
    map.Remap(buttonPlay);
    map.Remap(panel_ButtonPlay);
    for (auto& chip : difficultyButtons) map.Remap(chip);
    map.Remap(buttonNextDifficulty);
    map.Remap(buttonPreviousDifficulty);
    map.Remap(_problemText);
    map.Remap(_levelText);
}

}  // namespace game
