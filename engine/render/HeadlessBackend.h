// Draws into an off-screen surface with SDL's software renderer: no display needed, same pixels every run.
#pragma once

#include <filesystem>

#include "engine/render/SdlRenderBackend.h"

namespace engine {

class HeadlessBackend : public SdlRenderBackend {
public:
    explicit HeadlessBackend(PixelSize size = kDefaultOutputSize);

    // The picture as it stands, as a PNG file.
    void SavePng(const std::filesystem::path& file);

private:
    static Target OffscreenTarget(PixelSize size);
};

}  // namespace engine
