// Stand-in for a skeletal animation player: named animations on tracks, time scale, skins.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SkeletonData.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrackEntry.h"

namespace engine {

// Shows its animations on a sprite renderer (the one set, else the object's own, added when
// missing): each frame every track advances by the frame time × timeScale × the track's own
// scale; tracks apply in index order, so a higher track's frames and pose cover a lower one's.
// A track played once holds its last frame.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Used from the next Initialize.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

    // The skin Initialize puts on; empty is the default skin.
    const std::string& initialSkinName() const { return initialSkinName_; }
    void SetInitialSkinName(std::string skin) { initialSkinName_ = std::move(skin); }
    // What Initialize starts on track 0, with loop(); empty starts nothing.
    const std::string& startingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Builds the player afresh: skin initialSkinName, tracks cleared, the starting animation.
    // Without overwrite a player already built stays as it is. No data, or a skin the data
    // lacks, throws std::invalid_argument and leaves the player as it was.
    // Runs on wake-up, where a failure is logged instead.
    void Initialize(bool overwrite);
    bool valid() const { return valid_; }

    const std::string& skinName() const { return skin_; }
    // Playing tracks keep their times and take the new skin's animations of the same names.
    void SetSkin(std::string_view skin);

    // Replaces what the track plays, from its start. A name the skin (and the default skin)
    // lacks throws std::invalid_argument naming it; the track goes on as it was.
    TrackEntry& SetAnimation(int trackIndex, std::string_view name, bool loop);
    // Null for an empty track.
    const TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    bool HasAnimation(std::string_view name) const;
    // Track 0's animation; empty when it plays nothing.
    std::string animationName() const;

    SpriteRenderer* target() const { return target_.get(); }
    void SetTarget(SpriteRenderer* renderer) { target_.Reset(renderer); }

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    const SkeletonData& RequireData() const;
    void Apply();

    std::shared_ptr<const SkeletonData> data_;
    std::string initialSkinName_;
    std::string startingAnimation_;
    std::string skin_{SkeletonData::kDefaultSkin};
    std::map<int, TrackEntry> tracks_;
    ObjectRef<SpriteRenderer> target_;
    float timeScale_ = 1.0f;
    bool loop_ = true;
    bool valid_ = false;
};

}  // namespace engine
