// The animations and skins a skeletal character is made of, shared by every player of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SkeletonAnimationClip.h"

namespace engine {

// A skin is a named set of animations that replace the default ones of the same name; what a
// skin lacks comes from the default skin.
class SkeletonData {
public:
    static constexpr std::string_view kDefaultSkin = "default";

    // Into the default skin; one of the same name is replaced.
    void AddAnimation(SkeletonAnimationClip clip);
    // Makes the skin when it is new.
    void AddAnimation(std::string_view skin, SkeletonAnimationClip clip);
    void AddSkin(std::string_view skin);
    // A skin whose animations are made the first time one of them is looked up, so the frames of
    // skins nobody wears are never read. What `load` gives is added to the skin then.
    using SkinLoader = std::function<std::vector<SkeletonAnimationClip>()>;
    void AddDeferredSkin(std::string_view skin, SkinLoader load);

    bool HasSkin(std::string_view skin) const;
    std::vector<std::string> skinNames() const;
    // The skin's own animation, else the default skin's; null when neither has it. Loads a
    // deferred skin it looks into (main thread only); clips already found stay where they are.
    const SkeletonAnimationClip* FindAnimation(std::string_view skin, std::string_view name) const;

private:
    using Skin = std::map<std::string, SkeletonAnimationClip, std::less<>>;
    void LoadDeferred(std::string_view skin) const;

    // Filled in by lookups, which are logically const: the animations are the same either way.
    mutable std::map<std::string, Skin, std::less<>> skins_{{std::string(kDefaultSkin), {}}};
    mutable std::map<std::string, SkinLoader, std::less<>> deferred_;
};

}  // namespace engine
