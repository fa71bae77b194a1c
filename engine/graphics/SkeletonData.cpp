// The animations and skins a skeletal character is made of, shared by every player of it.
#include "engine/graphics/SkeletonData.h"

namespace engine {

// Clips are stored by skin and then by name, and adding a name again replaces its clip. A deferred
// skin is listed at once but its loader runs only when FindAnimation first searches it, so even a
// const lookup can fill the maps. Lookups try the requested skin and then the default one.
void SkeletonData::AddAnimation(SkeletonAnimationClip clip) { AddAnimation(kDefaultSkin, std::move(clip)); }

void SkeletonData::AddAnimation(std::string_view skin, SkeletonAnimationClip clip) {
    AddSkin(skin);
    auto& animations = skins_.find(skin)->second;
    // Copied first, because the clip that owns the name is moved in the same call.
    std::string name = clip.name;
    animations.insert_or_assign(std::move(name), std::move(clip));
}

void SkeletonData::AddSkin(std::string_view skin) {
    if (!HasSkin(skin)) skins_.emplace(std::string(skin), Skin{});
}

void SkeletonData::AddDeferredSkin(std::string_view skin, SkinLoader load) {
    // Creating the empty skin now makes HasSkin true before loading and gives LoadDeferred an
    // entry to fill.
    AddSkin(skin);
    deferred_.insert_or_assign(std::string(skin), std::move(load));
}

void SkeletonData::LoadDeferred(std::string_view skin) const {
    const auto found = deferred_.find(skin);
    if (found == deferred_.end()) return;
    // Taken out first, so a loader that throws is not run again on every lookup.
    const SkinLoader load = std::move(found->second);
    deferred_.erase(found);
    auto& animations = skins_.find(skin)->second;
    // Loaded clips replace same-named ones added earlier. If the loader throws, the exception
    // reaches the caller of FindAnimation, and later lookups see only what the skin already had.
    for (SkeletonAnimationClip& clip : load()) {
        std::string name = clip.name;
        animations.insert_or_assign(std::move(name), std::move(clip));
    }
}

bool SkeletonData::HasSkin(std::string_view skin) const { return skins_.find(skin) != skins_.end(); }

std::vector<std::string> SkeletonData::skinNames() const {
    std::vector<std::string> names;
    for (const auto& [name, animations] : skins_) names.push_back(name);
    return names;
}

const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view skin, std::string_view name) const {
    for (const std::string_view where : {skin, kDefaultSkin}) {
        // The default skin's loader runs only when the requested skin lacks the name.
        LoadDeferred(where);
        const auto found = skins_.find(where);
        if (found == skins_.end()) continue;
        if (const auto animation = found->second.find(name); animation != found->second.end()) return &animation->second;
    }
    return nullptr;
}

}  // namespace engine
