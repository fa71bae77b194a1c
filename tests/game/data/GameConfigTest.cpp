// Fallbacks of the configuration's guarded properties and the mapping of its remote keys.
#include "game/data/GameConfig.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using game::GameConfig;

namespace {

// The stored value of a field, found by its name, as a number.
std::optional<double> Stored(const GameConfig& config, std::string_view name) {
    // Stays empty when no numeric field has the name, so a misspelt name fails the comparisons
    // instead of reading as zero.
    std::optional<double> found;
    config.VisitFields([&](std::string_view field, const auto& value) {
        // The visitor meets fields of all types, and the cast to double compiles only for suitable
        // ones, so the others are discarded at compile time. Booleans count as arithmetic and read
        // as 0 or 1.
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
            if (field == name) found = static_cast<double>(value);
        }
    });
    return found;
}

// Puts one property behind a common double interface, so integer and floating-point properties can
// share a table. The field name lets Stored look at the raw value without going through the
// getter, which may change it.
struct Guard {
    const char* field;
    std::function<void(GameConfig&, double)> store;
    std::function<double(GameConfig&)> read;
};

// C is GameConfig or its base, which holds some of the properties.
template <class C, class T>
Guard Property(const char* field, void (C::*set)(T), T (C::*get)()) {
    // T is deduced from the setter and getter together, so both must use the same type. The
    // table's values, such as 0.25 and 120, survive the casts exactly, which allows comparing them
    // with ==.
    return {field, [set](GameConfig& c, double v) { (c.*set)(static_cast<T>(v)); },
            [get](GameConfig& c) { return static_cast<double>((c.*get)()); }};
}

}  // namespace

TEST(GameConfig, GuardedPropertiesReplaceAndStoreOutOfRangeValues) {
    const Guard freeTouch = Property("_timeForFreeTouchAtHome", &GameConfig::set_timeForFreeTouchAtHome,
                                     &GameConfig::timeForFreeTouchAtHome);
    const Guard openAds =
        Property("_timePlayToShowOpenAds", &GameConfig::set_timePlayToShowOpenAds, &GameConfig::timePlayToShowOpenAds);
    const Guard cash = Property("_cashByAds", &GameConfig::set_cashByAds, &GameConfig::cashByAds);
    const Guard price = Property("_priceUpgradeRoom", &GameConfig::set_priceUpgradeRoom, &GameConfig::priceUpgradeRoom);
    const Guard scale =
        Property("_priceUpgradeRoomScale", &GameConfig::set_priceUpgradeRoomScale, &GameConfig::priceUpgradeRoomScale);
    const Guard timeScale = Property("_gameTimeScale", &GameConfig::set_gameTimeScale, &GameConfig::gameTimeScale);
    const Guard nextGame = Property("_nextGameType", &GameConfig::set_nextGameType, &GameConfig::nextGameType);
    using Base = game::GameConfigBase;
    // These accessors are named through the base, so C is deduced as GameConfigBase; a pointer to
    // a base member still works on the GameConfig passed to the lambdas.
    const Guard fromLevel = Property("_adShowFromLevel", &Base::set_adShowFromLevel, &Base::adShowFromLevel);
    const Guard countDown = Property("_reviceCountDown", &Base::set_reviceCountDown, &Base::reviceCountDown);
    const Guard countMax = Property("_reviceCountMax", &Base::set_reviceCountMax, &Base::reviceCountMax);
    const Guard noThanks =
        Property("_reviceNoThankCountDown", &Base::set_reviceNoThankCountDown, &Base::reviceNoThankCountDown);
    struct Case {
        // A reference to one of the guards above, which outlive the table.
        const Guard& guard;
        double stored;
        double read;
    };
    // Each row is a guard, the value stored and the value read. The rows sit on both sides of each
    // limit: for openAds 29 becomes 30, while 30 and 31 stay. The limits differ in whether zero is
    // valid: cash replaces 0 with 500, but countDown accepts 0 and replaces only -1, with 5.
    const std::vector<Case> cases{
        {freeTouch, 0, 120}, {freeTouch, -4, 120}, {freeTouch, 1, 1},  {openAds, 29, 30},       {openAds, -1, 30},
        {openAds, 30, 30},   {openAds, 31, 31},    {cash, 0, 500},     {cash, -1, 500},         {cash, 1, 1},
        {price, 0, 1000},    {price, -5, 1000},    {price, 7, 7},      {scale, 0, 2},           {scale, -1, 2},
        {scale, 0.25, 0.25}, {timeScale, 0, 1},    {timeScale, -1, 1}, {timeScale, 0.25, 0.25}, {nextGame, -1, 1},
        {nextGame, 0, 0},    {nextGame, 3, 3},     {fromLevel, -1, 0}, {fromLevel, 0, 0},       {fromLevel, 4, 4},
        {countDown, -1, 5},  {countDown, 0, 0},    {countMax, -1, 0},  {countMax, 2, 2},        {noThanks, -1, 2},
        {noThanks, 0, 0},
    };
    for (const auto& c : cases) {
        // A new configuration for each row keeps an earlier fallback or time scale from affecting
        // the next one.
        GameConfig config;
        c.guard.store(config, c.stored);
        // The setter stores even an invalid value as it is. This has to be checked before the
        // getter runs, because reading replaces it.
        ASSERT_EQ(Stored(config, c.guard.field), c.stored) << c.guard.field;
        EXPECT_DOUBLE_EQ(c.guard.read(config), c.read) << c.guard.field << " stored " << c.stored;
        // The getter writes its fallback into the field: after storing 0 and reading 500 from
        // cash, the field itself holds 500.
        EXPECT_EQ(Stored(config, c.guard.field), c.read) << c.guard.field << " keeps the fallback";
    }
}

TEST(GameConfig, GameTimeScaleIsSetOnlyWhileTheStoredScaleIsAtLeastAHalf) {
    GameConfig config;
    config.set_gameTimeScale(0.3f);
    // Ignored, because the 0.3 already stored is below a half.
    config.set_gameTimeScale(2.0f);
    EXPECT_FLOAT_EQ(config.gameTimeScale(), 0.3f);

    GameConfig zero;
    zero.set_gameTimeScale(0.0f);
    zero.set_gameTimeScale(2.0f);
    // Looks at the raw field, since calling the getter here would already replace the zero.
    EXPECT_EQ(Stored(zero, "_gameTimeScale"), 0.0);
    // This read stores the fallback 1, which is at least a half, and so the same set call that was
    // ignored above takes effect below.
    EXPECT_FLOAT_EQ(zero.gameTimeScale(), 1.0f);
    zero.set_gameTimeScale(2.0f);
    EXPECT_FLOAT_EQ(zero.gameTimeScale(), 2.0f);
}

TEST(GameConfig, CoinRewardPerWinReadsItsField) { EXPECT_EQ(GameConfig().CoinRewardPerWin(), 250); }

TEST(GameConfig, RemoteKeysMapToTheirFields) {
    struct Key {
        std::string key;
        std::function<GameConfig::RemoteValue(const GameConfig&)> field;
        // The initial and remote values differ in each row, so a key that is not applied, or is
        // applied to another field, changes a result.
        GameConfig::RemoteValue initial;
        GameConfig::RemoteValue remote;
    };
    const std::vector<Key> keys{
        {"suggestUpdateVersion", [](const GameConfig& c) { return GameConfig::RemoteValue(c.suggestUpdateVersion); }, 0,
         42},
        {"inter_inter_pacing", [](const GameConfig& c) { return GameConfig::RemoteValue(c.inter_inter_pacing); }, 60,
         90},
        {"inter_anyscreen_touchfree_on",
         [](const GameConfig& c) { return GameConfig::RemoteValue(c.inter_anyscreen_touchfree_on()); }, false, true},
        {"inter_ingame_screen_on",
         [](const GameConfig& c) { return GameConfig::RemoteValue(c.inter_ingame_screen_on()); }, false, true},
    };
    // A key added to the configuration without a row here fails at once.
    ASSERT_EQ(GameConfig::kRemoteKeys.size(), keys.size());

    GameConfig config;
    const auto defaults = config.RemoteDefaults();
    ASSERT_EQ(defaults.size(), keys.size());
    for (const auto& key : keys) {
        ASSERT_TRUE(defaults.contains(key.key)) << key.key;
        EXPECT_EQ(defaults.at(key.key), key.initial) << key.key;
    }

    for (const auto& applied : keys) {
        GameConfig one;
        // One key at a time goes into a new configuration, and then all fields are read: the
        // applied one must change and the others must keep their initial values.
        one.ApplyRemoteValues({{applied.key, applied.remote}});
        for (const auto& key : keys) {
            EXPECT_EQ(key.field(one), key.key == applied.key ? key.remote : key.initial)
                << applied.key << " → " << key.key;
        }
        // RemoteDefaults reports the current fields and not fixed constants, so an applied value
        // becomes the next default.
        EXPECT_EQ(one.RemoteDefaults().at(applied.key), applied.remote) << "defaults follow the values in force";
    }
}

TEST(GameConfig, RemoteValuesMissingOrOfTheOtherKindKeepTheLocalOnes) {
    GameConfig config;
    // Both values differ from the initial 60 and false, so falling back to the initial ones would
    // be noticed as well.
    config.inter_inter_pacing = 45;
    config.set_inter_ingame_screen_on(true);
    engine::LogCapture log;

    config.ApplyRemoteValues({});
    // A boolean for a number and a number for a boolean are refused without conversion: 0 does not
    // switch the screen off. Each logs a warning, while the unknown key is skipped silently, which
    // makes two warnings in all.
    config.ApplyRemoteValues({{"inter_inter_pacing", true}, {"inter_ingame_screen_on", 0}, {"unrelated", 5}});

    EXPECT_EQ(config.inter_inter_pacing, 45);
    EXPECT_TRUE(config.inter_ingame_screen_on());
    EXPECT_EQ(config.suggestUpdateVersion, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[GameConfig] Remote value of the wrong kind"), 2);
}
