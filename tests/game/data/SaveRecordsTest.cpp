// The stored fields of the save records: names, order and initial values as the save file has them.
#include "game/data/GameData.h"

#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using engine::DateTime;
using game::GameData;
using game::SaveData;
using game::UnlockType;
using game::UserData;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Turns save records into lists of name and text pairs, so that a whole record can be compared at
// once. FieldsOf walks a record through VisitFields, and the Text overload picked by each field's
// type writes the type in front of the value. A test therefore fails when a field is renamed,
// moved, retyped or given another initial value. The last test uses VisitFields the other way, to
// write into a record.
std::string Text(std::int32_t v) { return "int " + std::to_string(v); }
std::string Text(std::int64_t v) { return "long " + std::to_string(v); }
std::string Text(bool v) { return v ? "bool true" : "bool false"; }
std::string Text(double v) { return "double " + std::to_string(v); }
std::string Text(float v) { return "float " + std::to_string(v); }
// Null and empty get different texts, because the records keep them apart and a plain value_or("")
// would hide a mix-up.
std::string Text(const std::optional<std::string>& v) { return v ? "string \"" + *v + "\"" : "string null"; }
std::string Text(UnlockType v) { return "UnlockType " + std::to_string(static_cast<int>(v)); }
// The items are written one by one, so both the length and the values of the array are compared.
std::string Text(const std::vector<std::int32_t>& v) {
    std::ostringstream out;
    out << "int[]";
    for (auto item : v) out << " " << item;
    return out.str();
}
// Tells just whether a user is present; the user's own fields have a test of their own.
std::string Text(const std::optional<UserData>& v) { return v ? "UserData" : "UserData null"; }
// An empty list gives "List<SaveData> 0" and a missing one "List<SaveData> null", so the two
// cannot be confused.
std::string Text(const std::optional<std::vector<SaveData>>& v) {
    return v ? "List<SaveData> " + std::to_string(v->size()) : "List<SaveData> null";
}

// Keeps the order of the visits, and comparing vectors then checks that order too. Widening a
// field from 32 to 64 bits would also show, as "int 0" would become "long 0".
template <class Record>
Fields FieldsOf(const Record& record) {
    Fields fields;
    record.VisitFields([&](const char* name, const auto& field) { fields.emplace_back(name, Text(field)); });
    return fields;
}

}  // namespace

TEST(SaveRecords, GameDataHoldsAFreshUserAndEmptyLists) {
    // The lists start present but empty, not null, and the user exists from the start.
    EXPECT_EQ(FieldsOf(GameData()), (Fields{
                                        {"user", "UserData"},
                                        {"boy_characters", "List<SaveData> 0"},
                                        {"girl_characters", "List<SaveData> 0"},
                                        {"scenes", "List<SaveData> 0"},
                                    }));
}

TEST(SaveRecords, UserDataFieldsComeOwnFirstThenBaseThenPrivateBase) {
    // The two clock readings enclose the construction of the user, so the creation time can be
    // checked without knowing it exactly.
    const DateTime before = DateTime::Now();
    const UserData user;
    const DateTime after = DateTime::Now();

    Fields fields = FieldsOf(user);
    // Stops the test before fields[2] is read and written below, which would be out of bounds in a
    // shorter list.
    ASSERT_GT(fields.size(), 2u);
    // Created now, to the second.
    EXPECT_GE(user.FistTimeOpen(), before.AddSeconds(-1));
    EXPECT_LE(user.FistTimeOpen(), after);
    EXPECT_EQ(fields[2].second, "string \"" + user.FistTimeOpen().ToString() + "\"");
    // The creation time differs on every run, so once checked it is replaced by a fixed word that
    // the list below can contain.
    fields[2].second = "now";

    // This order is the contract: the fields with the UserAnalysic+ prefix come last, after the
    // unprefixed ones. A new field needs an entry at the position where VisitFields reports it.
    EXPECT_EQ(fields, (Fields{
                          {"level", "int 0"},
                          {"lastTimeUpdate", "string \"1/1/1999 12:00:00 AM\""},
                          {"fistTimeOpen", "now"},
                          {"_isRemovedAds", "bool false"},
                          {"_isVip", "bool false"},
                          {"_scaleCoin", "float 1.000000"},
                          {"_limitedDateTime", "long 0"},
                          {"limitedPassTimeCountDown", "double 0.000000"},
                          {"coin", "int 0"},
                          {"totalCoinEarn", "int 0"},
                          {"totalCoinSpend", "int 0"},
                          {"diamond", "int 0"},
                          {"totalDiamondEarn", "int 0"},
                          {"totalDiamondSpend", "int 0"},
                          {"star", "int 0"},
                          {"totalStarEarn", "int 0"},
                          {"totalStarSpend", "int 0"},
                          {"totalPurchased", "int 0"},
                          {"isNew", "bool true"},
                          {"id", "string null"},
                          {"email", "string null"},
                          {"name", "string null"},
                          {"UserAnalysic+versionInstall", "int 0"},
                          {"UserAnalysic+versionCurrent", "int 0"},
                          {"UserAnalysic+session", "int 0"},
                          {"UserAnalysic+totalPlay", "long 0"},
                          {"UserAnalysic+totalWin", "int 0"},
                          {"UserAnalysic+winStreak", "int 0"},
                          {"UserAnalysic+loseStreak", "int 0"},
                          {"UserAnalysic+totalTimePlay", "long 0"},
                          {"UserAnalysic+totalAdInterstitial", "long 0"},
                          {"UserAnalysic+totalAdRewarded", "long 0"},
                          {"UserAnalysic+abTesting", "string null"},
                          {"UserAnalysic+source", "string null"},
                      }));
}

TEST(SaveRecords, SaveDataStartsLockedAtLevelUnlockWithThreeZeroRatings) {
    // The unlock type is shown by its number, so inserting a value earlier in the enum changes
    // this line and would change the meaning of stored saves. The default price of 1 belongs with
    // it: a new item is locked until something opens it.
    EXPECT_EQ(FieldsOf(SaveData()), (Fields{
                                        {"name", "string null"},
                                        {"id", "string null"},
                                        {"idThumb", "string null"},
                                        {"index", "int 0"},
                                        {"description", "string null"},
                                        {"unlockType", "UnlockType 5"},
                                        {"unlockPrice", "int 1"},
                                        {"isUnlocked", "bool false"},
                                        {"isPublished", "bool false"},
                                        {"isSelected", "bool false"},
                                        {"count", "int 0"},
                                        {"unlockPay", "int 0"},
                                        {"complete", "int 0"},
                                        {"bestRatings", "int[] 0 0 0"},
                                    }));
}

TEST(SaveRecords, NullAndEmptyTextsStayApart) {
    SaveData item;
    // Assigning an empty text makes the field present, while the untouched id next to it remains
    // null.
    item.name = "";
    EXPECT_EQ(FieldsOf(item)[0].second, "string \"\"");
    EXPECT_EQ(FieldsOf(item)[1].second, "string null");
}

TEST(SaveRecords, VisitorsCanWriteEveryField) {
    UserData user;
    // The record is not const here, so each field arrives as a writable reference of its own type,
    // and one generic lambda serves them all.
    user.VisitFields([](std::string_view name, auto& field) {
        using T = std::decay_t<decltype(field)>;
        // The check has to be made at compile time: the lambda is instantiated for every field
        // type, and assigning a number or "B" would not compile for some of them. Within a type,
        // the name selects the field.
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (name == "coin") field = 2'000'000'000;
            if (name == "UserAnalysic+session") field = -4;
        }
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (name == "UserAnalysic+abTesting") field = "B";
        }
    });
    // Stored values arrive as they are, past the setters' guards.
    EXPECT_EQ(user.totalCoin(), 2'000'000'000);
    // The negative count is returned unchanged, so reading does not correct it either.
    EXPECT_EQ(user.Session(), -4);
    // With a group already stored, the draw function must not be called; the one passed here
    // throws, so any call would fail the test.
    EXPECT_EQ(user.ABTesting([](int) -> int { throw std::logic_error("no draw expected"); }), "B");
}
