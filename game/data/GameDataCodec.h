// The save file's encoding: GameData and its records as the MS-NRBF graph .NET's BinaryFormatter writes.
#pragma once

#include "game/data/GameData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct GameDataReadResult {
    // Empty when the stream's root is null, or on error.
    std::optional<GameData> data;
    // Empty on success; otherwise why the bytes were refused.
    std::string error;
    // Bytes up to and including the message end; what follows is the tail of an older,
    // longer save and is not read.
    std::size_t length = 0;
    bool ok() const { return error.empty(); }
};

// Reading is tolerant the way .NET's reader is: members are matched by name, members the
// records do not know are skipped, and a member of the wrong type refuses the file. A
// member the file lacks keeps the record's initial value rather than .NET's zero: a save
// written before a field existed then reads as that field of a fresh record (an unlock
// price of 1, not a free item; three zero ratings, not none; a new player flag still set).
// Null entries of a list carry no progress and are dropped instead of refusing the file.
class GameDataCodec {
public:
    // The identity of the game's type library in saves; fixed for good, since a reader
    // resolves the classes through it.
    static constexpr std::string_view kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::string Encode(const GameData& data);
    // Throws std::runtime_error with the reason for bytes it refuses.
    static std::optional<GameData> Decode(std::string_view bytes);
    static GameDataReadResult Read(std::string_view bytes);
};

}  // namespace game
