// Whether a GL renderer would draw on a GPU or on the CPU.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A GL driver that rasterizes on the CPU (Mesa's llvmpipe and softpipe, the Windows and Apple
// software renderers) is slower and heavier for 2D drawing than SDL's own software renderer.
bool IsSoftwareRasterizer(std::string_view glRendererName);
// GL_RENDERER of the GL context current on this thread; empty without one.
std::string CurrentGlRendererName();
// Whether the system shows a GPU device at all; without one Mesa falls back to llvmpipe.
bool HasGpuDevice();

}  // namespace engine
