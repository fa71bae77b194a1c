// The conductor of the battle: loads and prepares a song, runs its clock, spawns its notes, scores and ends it.
#pragma once

// What the battle scene wires (fields marked "scene" below). Every reference is null-safe:
// without lanes and pools no note spawns (an error names the lane), anything else missing is
// simply not shown or heard, so a test scene wires only what it looks at.
// - lanes: player1Notes / player2Notes (lane groups), the four lane markers of each side
//   (player1NoteSprites / player2NoteSprites, Left Down Up Right: their height is the strum
//   line of their lane), the eight lane anchors player1Left ... player2Right (their x and z
//   place the notes), optional marker animators;
// - pools: leftNotesPool, downNotesPool, upNotesPool, rightNotesPool (tap-note templates)
//   and holdNotesPool (hold-piece template), each a NoteObjectPool with its template set;
//   holdNoteSprite / holdNoteEnd; NoteColors (four, by lane) and opponentColor;
// - timing: notesOffset, noteDelay; startSound (the count-in, its length delays the music);
// - audio: musicSources (element 0 the instrumental), vocalSource, oopsSource, noteMissClip;
// - characters: mainTf, enemyTf, girlFriendAnimController, characterTemplates (template
//   objects by the resource names songs give, kept inactive);
// - scoring: _ratingFXManager, sickSprite / goodSprite / badSprite / shitSprite;
// - screens: _uiIngame, uiPauseAnim, _pauseButton, tutHandTf.
// Beside it: Player, the four ButtonKeyInputHandler lane buttons (index 0-3, a BoxCollider2D
// each for the pointer) and InputController (pointer and lane keys).

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/ObjectSet.h"
#include "engine/core/Routine.h"
#include "engine/audio/PlaybackClock.h"
#include "engine/core/Stopwatch.h"
#include "engine/graphics/SpriteAnimator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/numeric/Decimal.h"
#include "engine/ui/Button.h"
#include "game/core/FileStatus.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneData.h"
#include "game/gameplay/PlayerStat.h"
#include "game/gameplay/chart/KessaSection.h"
#include "game/gameplay/chart/KessaSong.h"
#include "game/gameplay/chart/NoteBehaviour.h"
#include "game/gameplay/chart/NoteSpawnQueue.h"
#include "game/gameplay/eCharacterState.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IIngameStats;
class IPausePanel;
class NoteObject;
class NoteObjectPool;
class RatingEffectManager;
class SpinAnimController;

class Song : public engine::Component {
public:
    enum class Rating : std::int32_t { Sick = 1, Good = 2, Bad = 3, Shit = 4 };

    using LaneList = engine::ObjectSet<engine::ObjectRef<NoteObject>>;
    using SideLists = std::vector<LaneList>;
    using AudioCallback = std::function<void(std::shared_ptr<engine::PcmClip>, FileStatus)>;

    static constexpr float MAXHealth = 200.0f;
    // Starting health; a song ended below it is lost.
    static constexpr float kStartHealth = 100.0f;
    static constexpr std::string_view kNoConnectionToast = "Please check your internet connection...!";

    // Set when the component is created, cleared when it is destroyed.
    static inline Song* instance = nullptr;
    // False while a song is being prepared, true once its notes are scheduled.
    static inline bool InitSongDone = false;
    static inline std::shared_ptr<SceneData> currentSongMeta;
    static inline std::string _difficulty = "easy";
    // Part of the best-score key; always 0.
    static inline std::int32_t modeOfPlay = 0;

    // The instrumental is loaded.
    static bool IsLoadAssetDone();
    // The chart's speed; 0 without a chart.
    static float speed();

    // Audio.
    engine::ObjectRef<engine::Button> _pauseButton;                          // scene
    std::shared_ptr<const engine::AudioBuffer> startSound;                   // scene
    std::vector<engine::ObjectRef<engine::AudioSourceComponent>> musicSources;  // scene
    engine::ObjectRef<engine::AudioSourceComponent> vocalSource;             // scene
    engine::ObjectRef<engine::AudioSourceComponent> oopsSource;              // scene
    std::shared_ptr<const engine::AudioBuffer> musicClip;
    std::shared_ptr<const engine::AudioBuffer> vocalClip;
    std::vector<std::shared_ptr<const engine::AudioBuffer>> noteMissClip;    // scene
    bool hasVoiceLoaded = false;

    // Chart and difficulty.
    std::int32_t _difficultIndex = 0;
    std::string selectedSongDir;
    std::string jsonDir;
    // Held by pointer: the scheduled notes point into its sections.
    std::unique_ptr<Zorvik::KessaSong> _song;
    std::vector<NoteBehaviour> _noteBehaviours;
    NoteSpawnQueue _spawnQueue;
    // Why the last preparation found no chart to play (none found, or one that cannot be
    // built); empty when it found one. A loader can give up at once instead of waiting.
    std::string chartError;
    // Why the last load found no playable instrumental in a song on the device (naming the file
    // and what is wrong with it); empty when it loaded, or when a download failed.
    std::string audioError;

    // Timing.
    float noteHeightNormal = 1.155f;
    // Milliseconds of song time per unit of the time-to-distance scale.
    float notesOffset = 400.0f;  // scene
    // Extra spawn distance per unit of speed.
    float noteDelay = 0.0f;  // scene
    float speedOffset = 1.0f;
    // Milliseconds per step (a quarter beat).
    float stepCrochet = 0.0f;
    // Despite the name, the length of one beat in seconds.
    float beatsPerSecond = 0.0f;
    std::int32_t currentBeat = 0;
    bool songSetupDone = false;
    bool songStarted = false;
    bool _isSongPause = false;
    // The song clock's wall timer: restarted when the music starts, stopped while paused. The
    // clock itself follows the heard music (see SongClockMs).
    engine::Stopwatch stopwatch;
    engine::Stopwatch beatStopwatch;
    engine::ObjectRef<NoteObject> lastNote;

    // Lanes: index 0 Left, 1 Down, 2 Up, 3 Right.
    engine::ObjectRef<engine::GameObject> player1Notes;                     // scene
    engine::ObjectRef<engine::GameObject> player2Notes;                     // scene
    std::array<engine::ObjectRef<engine::GameObject>, 4> player1NoteSprites;  // scene
    std::array<engine::ObjectRef<engine::GameObject>, 4> player2NoteSprites;  // scene
    engine::ObjectRef<engine::Transform> player1Left, player1Down, player1Up, player1Right;  // scene
    engine::ObjectRef<engine::Transform> player2Left, player2Down, player2Up, player2Right;  // scene
    // Live notes of each lane in spawn order, until hit or missed.
    SideLists player1NotesObjects;
    SideLists player2NotesObjects;
    std::array<engine::ObjectRef<engine::SpriteAnimator>, 4> player1NotesAnimators;  // scene
    std::array<engine::ObjectRef<engine::SpriteAnimator>, 4> player2NotesAnimators;  // scene
    engine::ObjectRef<NoteObjectPool> leftNotesPool, downNotesPool, upNotesPool, rightNotesPool;  // scene
    engine::ObjectRef<NoteObjectPool> holdNotesPool;                                              // scene
    std::optional<engine::Sprite> holdNoteSprite;                           // scene
    std::optional<engine::Sprite> holdNoteEnd;                              // scene
    std::vector<engine::Color> NoteColors{4, engine::Color::white()};       // scene
    engine::Color opponentColor = engine::Color::white();                   // scene

    // Characters.
    engine::ObjectRef<engine::Transform> mainTf;                            // scene
    engine::ObjectRef<engine::Transform> enemyTf;                           // scene
    engine::ObjectRef<SpinAnimController> mainAnimController;
    engine::ObjectRef<SpinAnimController> enemyAnimController;
    engine::ObjectRef<SpinAnimController> girlFriendAnimController;         // scene
    // Songs name their singers' templates by resource name.
    std::map<std::string, engine::ObjectRef<engine::GameObject>, std::less<>> characterTemplates;  // scene
    std::string enemyName;
    bool isTutorialSong = false;
    // Rest time after a pose before the side may fall back to idle.
    float boyfriendIdleTimer = 0.3f;
    float enemyIdleTimer = 0.3f;
    float _currentMainIdleTimer = 0.0f;
    float _currentEnemyIdleTimer = 0.0f;

    // Tutorial.
    engine::ObjectRef<engine::Transform> tutHandTf;  // scene
    engine::Coroutine _tutHandRoutine;

    // Scoring.
    PlayerStat playerOneStats;
    // The last song's score beat the best one kept for its song, difficulty and mode.
    bool isNewBestScore = false;
    // The opponent's: never reset.
    PlayerStat playerTwoStats;
    float health = kStartHealth;
    engine::ObjectRef<RatingEffectManager> _ratingFXManager;  // scene
    std::optional<engine::Sprite> sickSprite, goodSprite, badSprite, shitSprite;  // scene
    bool isDead = false;
    bool respawning = false;

    // Screens; both belong to the scene and outlive the conductor's use of them.
    IIngameStats* _uiIngame = nullptr;   // scene
    IPausePanel* uiPauseAnim = nullptr;  // scene

    // Preparation.
    engine::Routine DoLoadAsset();
    engine::Routine DoLoadAudio(std::string url, std::string name, std::string dir, std::string subfix,
                                AudioCallback onDone);
    void InitPlay();
    // Finishes in the frame it starts.
    engine::Routine DoGenerateSong();
    void StartSong();
    engine::Routine DoStartSong(float delay);
    engine::Routine YieldShowTutControll();
    void ShowTutHand(std::int32_t index);
    void HideInputKeys();
    void ShowInputKeys();

    // The running song.
    void GenNote(const Zorvik::KessaSection& section, const std::vector<engine::Decimal>& note);
    void PauseSong();
    void ContinueSong();

    // Hits, misses and the end.
    void NoteHit(NoteObject* note);
    void NoteMiss(NoteObject* note);
    void UpdateScoringInfo();
    void OnSongEndHandler();
    // The player's hits over judged tap notes, 0 when none was judged (not 0 / 0), and its stars.
    float HitRatio() const;
    std::int32_t StarCount() const;
    // obj: a boxed bool, true for a forced win.
    void OnGameForceOverHandler(const std::any& obj);
    static Rating RatingOf(float diff);

    // Characters.
    void MainPlayAnimation(eCharacterState eState);
    void EnemyPlayAnimation(eCharacterState eState);

    // The song clock in whole milliseconds, and as the float notes compare with. Read once
    // per frame, the first time anyone asks: notes, judgement and rating then agree on one
    // time whatever order they run in. It follows the instrumental as the listener hears it,
    // less the player's audio offset.
    std::int64_t SongClockMs() const;
    // Where notes are drawn: the clock ahead by the player's visual offset.
    float VisualClock() const { return SongClock() + static_cast<float>(_visualOffsetMs); }
    // The song time of a moment on the real-time clock (Time::realtimeSinceStartup), such as
    // when a key went down: this frame's clock moved by the time between them.
    float SongTimeAt(double realtime) const;
    float SongClock() const { return static_cast<float>(SongClockMs()); }
    // The song time a press is judged at: its own time while a JudgeScope is open, else the
    // frame's clock.
    float JudgeClock() const { return _judgeMs ? *_judgeMs : SongClock(); }
    // Judges the presses made while it lives at `songMs` instead of the frame's clock.
    class JudgeScope {
    public:
        JudgeScope(Song& song, float songMs) : _song(song), _previous(song._judgeMs) { song._judgeMs = songMs; }
        ~JudgeScope() { _song._judgeMs = _previous; }
        JudgeScope(const JudgeScope&) = delete;
        JudgeScope& operator=(const JudgeScope&) = delete;

    private:
        Song& _song;
        std::optional<float> _previous;
    };
    // Milliseconds after its time at which a note spawned now is missed (negative).
    float MissLimitMs() const;
    engine::AudioSourceComponent* Instrumental() const;
    bool IsInstrumentalPlaying() const;
    // The lane's anchor and marker of a side (the player's when mustHit); null outside 0–3.
    engine::Transform* LaneAnchor(bool mustHit, std::int32_t lane) const;
    engine::GameObject* LaneMarker(bool mustHit, std::int32_t lane) const;
    // The lane's live notes of a side; an empty list outside 0–3.
    LaneList& NotesOf(bool mustHit, std::int32_t lane);
    NoteObjectPool* TapPool(std::int32_t lane) const;
    // The configuration's value for the played difficulty.
    std::int32_t PerDifficulty(const GameConfig::PerDifficulty& values) const;
    static const GameConfig& Config();
    // The best-score key of the current song and difficulty.
    static std::string BestScoreKey();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetPauseButtonInteractable(bool interactable);
    void EmptyLaneLists();
    void ReturnAllNotes();
    void SetLaneGroupsActive(bool active);
    void FadeInputKeys(float alpha, float duration);
    engine::GameObject* CreateCharacter(const std::string& templateName, engine::Transform* parent,
                                        engine::Vector2 offset);
    engine::Routine DoShowTutHand(std::int32_t index, float seconds);
    void ReturnToPool(NoteObject& note);
    std::optional<std::string> LoadChartText(const std::string& path) const;
    void SaveBestScore();
    // A new song clock, stopped at 0 or running from 0; the next read takes it afresh.
    void ResetSongClock(bool running);
    // Health has reached 0: the song ends as a death.
    void EndByDeath();

    // The singers this conductor created, replaced by the next preparation.
    engine::ObjectRef<engine::GameObject> _mainCharacter;
    engine::ObjectRef<engine::GameObject> _enemyCharacter;
    // Kept empty for lanes outside 0–3.
    LaneList _noLane;
    // The frame the song clock was last read in, and what it read.
    mutable long long _clockFrame = -1;
    mutable std::int64_t _clockMs = 0;
    mutable double _clockExactMs = 0.0;
    mutable double _clockRealtime = 0.0;
    mutable engine::PlaybackClock _playback;
    // Read from the settings when the song is set up.
    int _audioOffsetMs = 0;
    int _visualOffsetMs = 0;
    // Likewise the instrumental's state, which asks the audio device: read once a frame, and
    // again after the conductor itself starts, pauses, resumes or stops the music.
    mutable long long _playingFrame = -1;
    mutable bool _playing = false;
    std::optional<float> _judgeMs;
    std::minstd_rand _missRandom{std::random_device{}()};
};

}  // namespace game
