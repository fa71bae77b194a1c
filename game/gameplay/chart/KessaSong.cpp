// Building the chart model from text and writing it back.
#include "game/gameplay/chart/KessaSong.h"

#include "engine/core/Log.h"
#include "game/gameplay/chart/ChartJson.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace game::Zorvik {
namespace {

// Turns chart text into records with a section model over each, and writes the models back as
// text. The constructor builds Sections in record order, so section j shares record j, and
// SaveSong relies on that pairing when it copies the bpm and notes into the records. Serializing
// comes before the file is opened, so an error up to that point leaves an existing file untouched.
template <typename Error>
[[noreturn]] void RethrowInSection(std::size_t index, const Error& error) {
    throw Error("Section " + std::to_string(index) + ": " + error.what());
}

}  // namespace

KessaSong::KessaSong(std::string_view text) : dataRoot(Json::ChartJson::Parse(text)) {
    if (!dataRoot.song) throw std::runtime_error("Chart has no \"song\".");
    if (!dataRoot.song->Notes) throw std::runtime_error("Chart has no \"song\".\"notes\".");
    const auto& records = *dataRoot.song->Notes;
    Sections.reserve(records.size());
    for (std::size_t j = 0; j < records.size(); ++j) {
        // Checked outside the try, so this message carries no section prefix.
        if (!records[j]) throw std::runtime_error("Song Root is null.");
        // Modders need to know which section; the error keeps its kind.
        try {
            Sections.emplace_back(records[j]);
        } catch (const std::out_of_range& error) {
            RethrowInSection(j, error);
        } catch (const std::overflow_error& error) {
            // overflow_error derives from runtime_error, so this handler must stay ahead of the
            // next one, which would otherwise turn it into a plain runtime_error.
            RethrowInSection(j, error);
        } catch (const std::runtime_error& error) {
            RethrowInSection(j, error);
        }
    }
}

void KessaSong::SaveSong(const std::filesystem::path& savePath) {
    engine::Log::Info("Compiling song...");
    auto& records = dataRoot.song->Notes.value();
    for (std::size_t j = 0; j < records.size(); ++j) {
        engine::Log::Info("Section " + std::to_string(j));
        if (!records[j]) throw std::runtime_error("Song Root is null.");
        Json::Note& record = *records[j];
        record.Bpm = Bpm();
        auto& entries = record.sectionNotes.value();
        const auto& notes = Sections.at(j).Notes;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            engine::Log::Info("Compiling note " + std::to_string(i));
            // Replaces the whole entry; at() throws if the section has more models than entries.
            entries.at(i) = notes[i]->ConvertToNote();
        }
    }
    const std::string text = Json::ChartJson::Serialize(dataRoot);
    engine::Log::Info("Compiled! Saving to " + savePath.string());
    std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so the check below also sees a write that fails only
    // then.
    out.close();
    if (!out) throw std::runtime_error("Could not write " + savePath.string());
}

}  // namespace game::Zorvik
