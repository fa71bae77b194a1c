// The due order of the scheduled notes.
#include "game/gameplay/chart/NoteSpawnQueue.h"

#include "game/gameplay/chart/NoteSpawnRule.h"

#include <algorithm>
#include <numeric>

namespace game {

// Sorts schedule positions once by due clock, then hands them out through a cursor that only
// advances, so each position is returned at most once.
NoteSpawnQueue::NoteSpawnQueue(const std::vector<NoteBehaviour>& schedule) : order_(schedule.size()) {
    dueAt_.reserve(schedule.size());
    for (const NoteBehaviour& record : schedule) dueAt_.push_back(NoteSpawnRule::DueAt(record.note[0]));
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) { return dueAt_[a] < dueAt_[b]; });
}

const std::vector<std::size_t>& NoteSpawnQueue::TakeDue(std::int64_t songClockMs) {
    due_.clear();
    const float clock = static_cast<float>(songClockMs);
    while (next_ < order_.size() && dueAt_[order_[next_]] <= clock) due_.push_back(order_[next_++]);
    // Positions taken in due order, say 5 then 2, go back to schedule order: 2, 5.
    std::sort(due_.begin(), due_.end());
    // The next call reuses this buffer and overwrites the result.
    return due_;
}

}  // namespace game
