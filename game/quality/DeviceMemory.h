// How much memory the machine has for the graphics level's first choice.
#pragma once

#include <filesystem>

namespace game {

struct DeviceMemory {
    int systemMb = 0;
    int graphicsMb = 0;
    bool android = false;

    // The machine's memory; graphics memory is the video card's when the kernel reports it
    // (/sys/class/drm), otherwise half the system memory, which an integrated or software
    // renderer shares.
    static DeviceMemory OfThisMachine(const std::filesystem::path& drmFolder = "/sys/class/drm");
};

}  // namespace game
