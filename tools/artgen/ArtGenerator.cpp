// The parts of the art, in the folders the game loads them from.
#include "tools/artgen/ArtGenerator.h"

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/HudArt.h"
#include "tools/artgen/NoteArt.h"
#include "tools/artgen/ShooterArt.h"
#include "tools/artgen/StageArt.h"

namespace game::artgen {

// Jobs gathers the work of five art classes into one list, and WriteAll hands it to ArtPool::Run
// and waits for the end. The order of the AddJobs calls is the order in which the workers start
// the jobs.
std::vector<ArtJob> ArtGenerator::Jobs() {
    std::vector<ArtJob> jobs;
    StageArt::AddJobs(jobs);
    CharacterArt::AddJobs(jobs);
    HudArt::AddJobs(jobs);
    NoteArt::AddJobs(jobs);
    ShooterArt::AddJobs(jobs);
    return jobs;
}

int ArtGenerator::WriteAll(const std::filesystem::path& folder, unsigned workers) {
    const std::vector<ArtJob> jobs = Jobs();
    ArtPool::Run(jobs, folder, workers);
    int count = 0;
    // Counts files, not jobs, since a job can list several. A failed job throws out of Run, so no
    // count is returned then.
    for (const ArtJob& job : jobs) count += static_cast<int>(job.files.size());
    return count;
}

}  // namespace game::artgen
