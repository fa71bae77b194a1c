// Reads the machine's memory from the system and the kernel's video-card records.
#include "game/quality/DeviceMemory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace game {

namespace {

constexpr std::int64_t kMb = 1024 * 1024;

// The largest video memory of the cards that report one, in MB; 0 when none does.
int VideoMemoryMb(const std::filesystem::path& drmFolder) {
    std::error_code error;
    std::int64_t largest = 0;
    for (const auto& card : std::filesystem::directory_iterator(drmFolder, error)) {
        std::ifstream file(card.path() / "device" / "mem_info_vram_total");
        std::int64_t bytes = 0;
        if (file >> bytes) largest = std::max(largest, bytes);
    }
    return static_cast<int>(largest / kMb);
}

}  // namespace

DeviceMemory DeviceMemory::OfThisMachine(const std::filesystem::path& drmFolder) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    DeviceMemory memory;
    if (pages > 0 && pageSize > 0) memory.systemMb = static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / kMb);
    memory.graphicsMb = VideoMemoryMb(drmFolder);
    if (memory.graphicsMb == 0) memory.graphicsMb = memory.systemMb / 2;
    return memory;
}

}  // namespace game
