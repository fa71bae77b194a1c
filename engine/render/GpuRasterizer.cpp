/*
 * Tells whether drawing through OpenGL would reach a GPU: one check matches a renderer name
 * against known CPU rasterizers, one asks the current context for that name, and one looks for
 * device nodes under /dev without needing a context.
 */
#include "engine/render/GpuRasterizer.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/AsciiCase.h"

namespace engine {

bool IsSoftwareRasterizer(std::string_view glRendererName) {
    const std::string name = ToLowerAscii(glRendererName);
    constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "software rasterizer", "swrast",
                                                        "gdi generic"};
    for (const std::string_view software : kSoftware)
        if (name.find(software) != std::string::npos) return true;
    return false;
}

std::string CurrentGlRendererName() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char*(SDLCALL*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool HasGpuDevice() {
    std::error_code error;
    // is_empty also returns false when it fails, as on a missing folder, so error has to be read
    // after it to tell a filled folder from none.
    if (!std::filesystem::is_empty("/dev/dri", error) && !error) return true;
    for (const char* node : {"/dev/nvidia0", "/dev/dxg"})
        if (std::filesystem::exists(node, error)) return true;
    return false;
}

}  // namespace engine
