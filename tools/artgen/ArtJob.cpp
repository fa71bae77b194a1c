// Workers take the next job off a shared counter, so a long job never holds up a queue behind it.
#include "tools/artgen/ArtJob.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace game::artgen {

// Picture wraps a painter as a job that saves one file under a folder given later. Run lets
// several threads call such jobs, keeps the first exception and rethrows it after all threads have
// ended.
ArtJob ArtJob::Picture(std::filesystem::path file, std::function<Raster()> paint) {
    return {{file}, [file, paint = std::move(paint)](const std::filesystem::path& folder) { paint().Save(folder / file); }};
}

void ArtPool::Run(const std::vector<ArtJob>& jobs, const std::filesystem::path& folder, unsigned workers) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr error;
    std::mutex errorLock;
    const auto work = [&] {
        // The atomic increment gives each index to one worker. After a failure no further job
        // starts, but those under way finish.
        for (std::size_t i = next++; i < jobs.size() && !failed; i = next++) {
            try {
                jobs[i].paint(folder);
            } catch (...) {
                const std::scoped_lock lock(errorLock);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    // Eight workers for three jobs become three; zero workers become one.
    const unsigned count = std::clamp<unsigned>(workers, 1, static_cast<unsigned>(std::max<std::size_t>(jobs.size(), 1)));
    {
        std::vector<std::jthread> threads;
        // Counts from 1 because the calling thread works too. The threads join at the closing
        // brace, so error can then be read without the lock.
        for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
        work();
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace game::artgen
