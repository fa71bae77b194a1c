// Plays named frame-by-frame clips on a sprite renderer, like an animator played by state name.
#include "engine/graphics/SpriteAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/graphics/FrameTiming.h"

namespace engine {

// Keeps clips in a list searched by name and turns elapsed time into a sprite on a SpriteRenderer.
// Play and Update set time_ and then call Show, which picks the frame, hands over its sprite and
// ends a clip that doesn't loop. The current clip is held by name and looked up again for each
// Show, so the list may grow or have clips replaced between frames.
SpriteAnimator::SpriteAnimator(SpriteAnimationClip clip) : playOnWake_(clip.name) { AddClip(std::move(clip)); }

void SpriteAnimator::AddClip(SpriteAnimationClip clip) {
    const auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c.name == clip.name; });
    // Worked out before the move below, which may empty clip.name. current_ outlives a stop, so a
    // stopped or finished clip of this name starts over too.
    const bool restart = same != clips_.end() && current_ == clip.name;
    if (same != clips_.end()) {
        *same = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
    if (restart) Play(current_);
}

bool SpriteAnimator::HasClip(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> SpriteAnimator::clipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips_) names.push_back(clip.name);
    return names;
}

const SpriteAnimationClip* SpriteAnimator::Find(std::string_view name) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [name](const auto& c) { return c.name == name; });
    return found == clips_.end() ? nullptr : &*found;
}

void SpriteAnimator::Play(std::string_view name, float normalizedTime) {
    const SpriteAnimationClip* clip = Find(name);
    if (!clip) throw std::invalid_argument("[SpriteAnimator] No clip named \"" + std::string(name) + "\"");
    current_ = clip->name;
    // Half of a 24-frame clip at 12 frames per second is 0.5 * 2 s, so time_ becomes 1.
    time_ = static_cast<double>(normalizedTime) * clip->duration();
    playing_ = true;
    Show();
}

void SpriteAnimator::Awake() {
    if (!target_) {
        SpriteRenderer* own = GetComponent<SpriteRenderer>();
        target_.Reset(own ? own : &gameObject().AddComponent<SpriteRenderer>());
    }
    // A Play made before waking has set current_ and wins over the constructor's clip.
    if (!playOnWake_.empty() && current_.empty()) Play(playOnWake_);
}

void SpriteAnimator::Update() {
    if (!playing_) return;
    time_ += static_cast<double>(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_;
    Show();
}

void SpriteAnimator::Show() {
    const SpriteAnimationClip* clip = Find(current_);
    if (!clip) return;
    frameIndex_ = FrameTiming::IndexAt(time_, static_cast<int>(clip->frames.size()), clip->framesPerSecond, clip->loop);
    if (!clip->loop && FrameTiming::Finished(time_, clip->duration())) playing_ = false;
    // An empty clip has no frame to index, so the renderer keeps the sprite it had.
    if (SpriteRenderer* renderer = target_.get(); renderer && !clip->frames.empty()) {
        renderer->SetSprite(clip->frames[static_cast<std::size_t>(frameIndex_)]);
    }
}

void SpriteAnimator::RemapReferences(const CloneMap& map) { map.Remap(target_); }

}  // namespace engine
