// Telling a GL driver that draws on the CPU from one that draws on a GPU, by the name it gives.
#include "engine/render/GpuRasterizer.h"

#include <gtest/gtest.h>

namespace {

TEST(GpuRasterizerTest, CpuRasterizersAreKnownByTheirNames) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareRasterizer(c.name), c.software) << c.name;
}

}  // namespace
