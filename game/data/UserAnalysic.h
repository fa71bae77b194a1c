// The play and advert statistics of the player record, each behind a guarded setter.
#pragma once

#include "game/data/UserBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class UserAnalysic : public UserBase {
public:
    // Returns a whole number in [0, count).
    using RandomRange = std::function<int(int count)>;

    std::int32_t VersionInstall() const { return versionInstall; }
    void set_VersionInstall(std::int32_t value);
    std::int32_t VersionCurrent() const { return versionCurrent; }
    void set_VersionCurrent(std::int32_t value);
    // The counters below never move to 0 or below: such values are ignored.
    std::int32_t Session() const { return session; }
    void set_Session(std::int32_t value);
    std::int64_t TotalPlay() const { return totalPlay; }
    void set_TotalPlay(std::int64_t value);
    std::int32_t TotalWin() const { return totalWin; }
    void set_TotalWin(std::int32_t value);
    std::int32_t WinStreak() const { return winStreak; }
    void set_WinStreak(std::int32_t value);
    std::int32_t LoseStreak() const { return loseStreak; }
    void set_LoseStreak(std::int32_t value);
    std::int64_t TotalTimePlay() const { return totalTimePlay; }
    void set_TotalTimePlay(std::int64_t value);
    std::int64_t TotalAdInterstitial() const { return totalAdInterstitial; }
    void set_TotalAdInterstitial(std::int64_t value);
    std::int64_t TotalAdRewarded() const { return totalAdRewarded; }
    void set_TotalAdRewarded(std::int64_t value);

    // The player's test group, drawn once ("A", "B" or "C") on the first read and
    // fixed from then on.
    std::string ABTesting(const RandomRange& draw = UniformRange);
    // Only fills a group that has not been drawn or set yet.
    void set_ABTesting(const std::string& value);
    const std::optional<std::string>& Source() const { return source; }
    // Empty texts are ignored.
    void set_Source(const std::string& value);

    // Sends an analytics user property under the lower-cased title; failures of the
    // analytics service are logged, never raised.
    static void SetUserProperty(const std::string& title, const std::string& value);

protected:
    // Calls visit(name, field) for the private fields, named as a derived record's save
    // names them ("UserAnalysic+field").
    template <class Self, class Visitor>
    static void VisitPrivateFields(Self& self, Visitor& visit) {
        visit("UserAnalysic+versionInstall", self.versionInstall);
        visit("UserAnalysic+versionCurrent", self.versionCurrent);
        visit("UserAnalysic+session", self.session);
        visit("UserAnalysic+totalPlay", self.totalPlay);
        visit("UserAnalysic+totalWin", self.totalWin);
        visit("UserAnalysic+winStreak", self.winStreak);
        visit("UserAnalysic+loseStreak", self.loseStreak);
        visit("UserAnalysic+totalTimePlay", self.totalTimePlay);
        visit("UserAnalysic+totalAdInterstitial", self.totalAdInterstitial);
        visit("UserAnalysic+totalAdRewarded", self.totalAdRewarded);
        visit("UserAnalysic+abTesting", self.abTesting);
        visit("UserAnalysic+source", self.source);
    }

private:
    static int UniformRange(int count);

    std::int32_t versionInstall = 0;
    std::int32_t versionCurrent = 0;
    std::int32_t session = 0;
    std::int64_t totalPlay = 0;
    std::int32_t totalWin = 0;
    std::int32_t winStreak = 0;
    std::int32_t loseStreak = 0;
    std::int64_t totalTimePlay = 0;
    std::int64_t totalAdInterstitial = 0;
    std::int64_t totalAdRewarded = 0;
    std::optional<std::string> abTesting;
    std::optional<std::string> source;
};

}  // namespace game
