// The animations and skins a skeletal character is made of, shared by every player of it.
#pragma once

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

    bool HasSkin(std::string_view skin) const;
    std::vector<std::string> skinNames() const;
    // The skin's own animation, else the default skin's; null when neither has it.
    const SkeletonAnimationClip* FindAnimation(std::string_view skin, std::string_view name) const;

private:
    using Skin = std::map<std::string, SkeletonAnimationClip, std::less<>>;
    std::map<std::string, Skin, std::less<>> skins_{{std::string(kDefaultSkin), {}}};
};

}  // namespace engine
