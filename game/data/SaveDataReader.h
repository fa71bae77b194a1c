// Reads the authored part of catalogue entries, shared by the song and character files.
#pragma once

#include "game/data/JsonFieldReader.h"
#include "game/data/SaveData.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveDataReader {
public:
    // Identity, presentation and unlock terms. The progress fields (plays, wins, adverts
    // watched, best ratings) belong to the save and are not read.
    static void ReadAuthoredFields(const JsonFieldReader& entry, SaveData& item);

    // The entries of the array `key`, each read by ReadAuthoredFields and then
    // `readOwnFields(entry, item)`. Saved progress is matched by id, so an id may
    // appear only once.
    template <class T, class ReadOwnFields>
    static std::vector<std::shared_ptr<T>> ReadEntries(const JsonFieldReader& root, std::string_view key,
                                                       ReadOwnFields readOwnFields) {
        std::vector<std::shared_ptr<T>> entries;
        std::set<std::string, std::less<>> ids;
        for (const JsonFieldReader& entry : root.Objects(key)) {
            auto item = std::make_shared<T>();
            ReadAuthoredFields(entry, *item);
            if (!ids.insert(*item->id).second) entry.Fail("id", "duplicate id \"" + *item->id + "\"");
            readOwnFields(entry, *item);
            entries.push_back(std::move(item));
        }
        return entries;
    }
};

}  // namespace game
