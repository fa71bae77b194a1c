// Which scheduled notes fall due as the song clock runs, without looking at every waiting note
// each frame: the records are sorted once by the time they fall due.
#pragma once

#include "game/gameplay/chart/NoteBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class NoteSpawnQueue {
public:
    NoteSpawnQueue() = default;
    explicit NoteSpawnQueue(const std::vector<NoteBehaviour>& schedule);

    // The positions in the schedule of the records due at the clock that were not handed out
    // before, in schedule order (the order a scan of the whole list would spawn them in). The
    // clock only runs forward between two preparations of a song.
    const std::vector<std::size_t>& TakeDue(std::int64_t songClockMs);

private:
    // Positions sorted by the clock each falls due at, ties in schedule order.
    std::vector<std::size_t> order_;
    std::vector<float> dueAt_;
    std::size_t next_ = 0;
    std::vector<std::size_t> due_;
};

}  // namespace game
