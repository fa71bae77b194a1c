// Plays named frame-by-frame clips on a sprite renderer, like an animator played by state name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteAnimationClip.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

// Advances in Update by the frame time (scaled, or real time when asked) times speed, and
// shows each frame on its renderer: the one set, else the object's own (added when missing).
// A clip played once holds its last frame and stops.
class SpriteAnimator : public Component {
public:
    SpriteAnimator() = default;
    // The clip is added and starts when the animator wakes up.
    explicit SpriteAnimator(SpriteAnimationClip clip);

    // One of the same name is replaced; a clip playing under that name starts over.
    void AddClip(SpriteAnimationClip clip);
    bool HasClip(std::string_view name) const;
    std::vector<std::string> clipNames() const;

    // From normalizedTime (fraction of one pass), showing that frame at once. A missing name
    // throws std::invalid_argument naming it; what played before goes on.
    void Play(std::string_view name, float normalizedTime = 0.0f);
    // Stays on the frame shown.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Empty before anything played.
    const std::string& currentClip() const { return current_; }
    int frameIndex() const { return frameIndex_; }
    // Seconds into the current clip.
    double time() const { return time_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool unscaledTime() const { return unscaledTime_; }
    // Real time keeps an animation going while the game's time scale is 0 (pause, adverts).
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    SpriteRenderer* target() const { return target_.get(); }
    void SetTarget(SpriteRenderer* renderer) { target_.Reset(renderer); }

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    const SpriteAnimationClip* Find(std::string_view name) const;
    void Show();

    std::vector<SpriteAnimationClip> clips_;
    std::string current_;
    std::string playOnWake_;
    ObjectRef<SpriteRenderer> target_;
    double time_ = 0.0;
    int frameIndex_ = 0;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool unscaledTime_ = false;
};

}  // namespace engine
