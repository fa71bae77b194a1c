// Sizes a layout group should give an element instead of the ones it would work out; -1 leaves one unset.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    // Left out of its parent's layout altogether.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float width) { minWidth_ = width; }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float height) { minHeight_ = height; }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }
    // Shares of the space left over once every element has its preferred size.
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float width) { flexibleWidth_ = width; }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float height) { flexibleHeight_ = height; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
