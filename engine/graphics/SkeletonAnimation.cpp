// Stand-in for a skeletal animation player: named animations on tracks, time scale, skins.
#include "engine/graphics/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/FrameTiming.h"

namespace engine {

namespace {

// Each track holds a clip pointer and a running time; Update advances the times and Apply turns
// them into one sprite and one pose on the target renderer. Methods that change tracks or skin end
// in Apply, so the change shows without waiting for the next Update. Initialize must succeed
// before a track can play, and SetAnimation runs it when needed. Clip pointers lead into the
// shared skeleton data and are looked up again when the skin changes.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Seconds into the pass the track is in.
double PassTime(const TrackEntry& entry) {
    // A looping track with an end of 1 s maps 2.5 to 0.5 and -0.25 to 0.75; played once, those
    // times give 1 and 0.
    if (!(entry.animationEnd > 0.0)) return 0.0;
    if (!entry.loop) return std::clamp(entry.trackTime, 0.0, entry.animationEnd);
    const double within = std::fmod(entry.trackTime, entry.animationEnd);
    return within < 0.0 ? within + entry.animationEnd : within;
}

}  // namespace

const SkeletonData& SkeletonAnimation::RequireData() const {
    if (!data_) throw std::invalid_argument("[SkeletonAnimation] " + Quoted(name()) + " has no skeleton data");
    return *data_;
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    const SkeletonData& data = RequireData();
    const std::string skin = initialSkinName_.empty() ? std::string(SkeletonData::kDefaultSkin) : initialSkinName_;
    // This check and the next come before any member changes, so a throw leaves skin and tracks as
    // they were.
    if (!data.HasSkin(skin)) throw std::invalid_argument("[SkeletonAnimation] No skin " + Quoted(skin));
    if (!startingAnimation_.empty() && !data.FindAnimation(skin, startingAnimation_)) {
        throw std::invalid_argument("[SkeletonAnimation] No animation " + Quoted(startingAnimation_) + " in skin " +
                                    Quoted(skin));
    }
    skin_ = skin;
    tracks_.clear();
    // Set before SetAnimation, which would otherwise call Initialize again without end. The skin
    // is also set by then, because SetAnimation looks the name up in it.
    valid_ = true;
    if (!startingAnimation_.empty()) SetAnimation(0, startingAnimation_, loop_);
    Apply();
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
    const SkeletonData& data = RequireData();
    if (!data.HasSkin(skin)) throw std::invalid_argument("[SkeletonAnimation] No skin " + Quoted(skin));
    skin_ = skin;
    for (auto& [index, entry] : tracks_) {
        // When neither the new skin nor the default one has the name, the clip becomes null: the
        // track keeps advancing but shows nothing until a later skin supplies it.
        entry.clip = data.FindAnimation(skin_, entry.animationName);
        if (entry.clip) entry.animationEnd = entry.clip->duration();
    }
    Apply();
}

TrackEntry& SkeletonAnimation::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    if (trackIndex < 0) throw std::invalid_argument("[SkeletonAnimation] No track " + std::to_string(trackIndex));
    if (!valid_) Initialize(false);
    const SkeletonAnimationClip* clip = data_->FindAnimation(skin_, name);
    if (!clip) {
        throw std::invalid_argument("[SkeletonAnimation] No animation " + Quoted(name) + " in skin " + Quoted(skin_) +
                                    " of " + Quoted(this->name()));
    }
    // The returned reference stays good until this track is erased or all are cleared, which
    // Initialize also does when it rebuilds.
    TrackEntry& entry = tracks_[trackIndex];
    entry = TrackEntry{};
    entry.trackIndex = trackIndex;
    entry.animationName = clip->name;
    entry.loop = loop;
    entry.animationEnd = clip->duration();
    entry.clip = clip;
    Apply();
    return entry;
}

const TrackEntry* SkeletonAnimation::GetCurrent(int trackIndex) const {
    const auto found = tracks_.find(trackIndex);
    return found == tracks_.end() ? nullptr : &found->second;
}

void SkeletonAnimation::ClearTrack(int trackIndex) {
    tracks_.erase(trackIndex);
    // The pose falls back to the remaining tracks or to the default, but the last sprite stays if
    // none of them has frames.
    Apply();
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
    Apply();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return data_ && data_->FindAnimation(skin_, name) != nullptr;
}

std::string SkeletonAnimation::animationName() const {
    const TrackEntry* entry = GetCurrent(0);
    return entry ? entry->animationName : std::string();
}

void SkeletonAnimation::Awake() {
    if (!target_) {
        SpriteRenderer* own = GetComponent<SpriteRenderer>();
        target_.Reset(own ? own : &gameObject().AddComponent<SpriteRenderer>());
    }
    if (!data_ || valid_) return;
    try {
        Initialize(false);
    } catch (const std::invalid_argument& e) {
        // valid_ stays false, so a later SetAnimation tries Initialize again and throws to its
        // caller.
        Log::Error(e.what());
    }
}

void SkeletonAnimation::Update() {
    if (tracks_.empty()) return;
    const double delta = static_cast<double>(Time::deltaTime()) * timeScale_;
    // The scales multiply: a 0.1 s frame at scale 2 on a track at 0.5 adds 0.1 s. A negative
    // product plays backwards.
    for (auto& [index, entry] : tracks_) entry.trackTime += delta * entry.timeScale;
    Apply();
}

void SkeletonAnimation::Apply() {
    SpriteRenderer* renderer = target_.get();
    if (!renderer) return;
    // Starts from the default each time, so a pose from an ended or cleared animation does not
    // linger. A higher track's pose replaces a lower one's whole; they are not blended.
    SpritePose pose{};
    for (const auto& [index, entry] : tracks_) {
        if (!entry.clip) continue;
        const double seconds = PassTime(entry);
        if (!entry.clip->frames.empty()) {
            // The loop flag still matters after PassTime has wrapped the time: with 4 frames at 4
            // per second, 0.99999 s rounds up to frame 4, which wraps to 0 when looping and clamps
            // to 3 otherwise.
            const int frame = FrameTiming::IndexAt(seconds, static_cast<int>(entry.clip->frames.size()),
                                                   entry.clip->framesPerSecond, entry.loop);
            renderer->SetSprite(entry.clip->frames[static_cast<std::size_t>(frame)]);
        }
        if (entry.clip->pose) pose = entry.clip->pose(static_cast<float>(seconds));
    }
    renderer->SetPose(pose);
}

void SkeletonAnimation::RemapReferences(const CloneMap& map) { map.Remap(target_); }

}  // namespace engine
