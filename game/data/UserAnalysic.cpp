// Guarded setters of the play statistics, the test-group draw and user properties.
#include "game/data/UserAnalysic.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsGateway.h"

#include <array>
#include <exception>
#include <random>

namespace game {

namespace {

// Keeps the play statistics in order by filtering what the setters store, draws the player's test
// group and forwards user properties to analytics. Counters go through StoreIfPositive, which
// drops 0 and negative values, while versions and streaks are stored as given. IsEmpty treats a
// missing text and an empty one alike, so either counts as a group not yet drawn.
template <class T>
void StoreIfPositive(T& field, T value) {
    if (value > 0) field = value;
}

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

void UserAnalysic::set_VersionInstall(std::int32_t value) { versionInstall = value; }
void UserAnalysic::set_VersionCurrent(std::int32_t value) { versionCurrent = value; }
void UserAnalysic::set_Session(std::int32_t value) { StoreIfPositive(session, value); }
void UserAnalysic::set_TotalPlay(std::int64_t value) { StoreIfPositive(totalPlay, value); }
void UserAnalysic::set_TotalWin(std::int32_t value) { StoreIfPositive(totalWin, value); }
// Unlike the counters, a streak must be able to return to 0, so it is not filtered.
void UserAnalysic::set_WinStreak(std::int32_t value) { winStreak = value; }
void UserAnalysic::set_LoseStreak(std::int32_t value) { loseStreak = value; }
void UserAnalysic::set_TotalTimePlay(std::int64_t value) { StoreIfPositive(totalTimePlay, value); }
void UserAnalysic::set_TotalAdInterstitial(std::int64_t value) { StoreIfPositive(totalAdInterstitial, value); }
void UserAnalysic::set_TotalAdRewarded(std::int64_t value) { StoreIfPositive(totalAdRewarded, value); }

std::string UserAnalysic::ABTesting(const RandomRange& draw) {
    static const std::array<std::string, 3> kGroups{"A", "B", "C"};
    // The draw is asked for an index below 3, so 1 gives "B"; at() throws if a custom draw returns
    // an index outside the array.
    if (IsEmpty(abTesting)) abTesting = kGroups.at(static_cast<std::size_t>(draw(static_cast<int>(kGroups.size()))));
    return *abTesting;
}

void UserAnalysic::set_ABTesting(const std::string& value) {
    if (!value.empty() && IsEmpty(abTesting)) abTesting = value;
}

void UserAnalysic::set_Source(const std::string& value) {
    if (!value.empty()) source = value;
}

void UserAnalysic::SetUserProperty(const std::string& title, const std::string& value) {
    const std::string name = engine::ToLowerAscii(title);
    try {
        // Only exceptions derived from std::exception are caught here.
        AnalyticsGateway::SendUserProperty(name, value);
    } catch (const std::exception& e) {
        engine::Log::Error("[UserAnalysic] SetUserProperty " + name + ": " + e.what());
    }
}

int UserAnalysic::UniformRange(int count) {
    // Static, so the generator is seeded once and later draws continue its sequence.
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds of the distribution are inclusive, hence count - 1: a count of 3 yields 0, 1 or
    // 2. The count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

}  // namespace game
