// The insertion-ordered set: order, positions and membership through removals anywhere, and
// handles whose objects are gone.
#include "engine/core/ObjectSet.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

using engine::ObjectRef;
using engine::ObjectSet;

namespace {

std::vector<int*> Walk(const ObjectSet<int*>& set) { return {set.begin(), set.end()}; }

// The set must read exactly as a vector kept by hand: walk, size, positions, membership.
void ExpectSame(const ObjectSet<int*>& set, const std::vector<int*>& model, const char* step) {
    ASSERT_EQ(Walk(set), model) << step;
    ASSERT_EQ(set.size(), model.size()) << step;
    ASSERT_EQ(set.empty(), model.empty()) << step;
    for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(set[i], model[i]) << step << " at " << i;
        ASSERT_EQ(set.index_of(model[i]), i) << step;
        ASSERT_TRUE(set.contains(model[i])) << step;
    }
    if (!model.empty()) {
        ASSERT_EQ(set.front(), model.front()) << step;
    }
}

TEST(ObjectSetTest, ReadsLikeAVectorThroughRemovalsAnywhere) {
    std::array<int, 64> objects{};
    struct Case {
        const char* what;
        // Which of the entries present is removed at each step.
        std::size_t (*pick)(std::size_t size, std::minstd_rand& random);
    };
    const Case cases[] = {
        {"oldest first, as notes are hit", [](std::size_t, std::minstd_rand&) { return std::size_t{0}; }},
        {"newest first", [](std::size_t size, std::minstd_rand&) { return size - 1; }},
        {"second oldest, as a note passed over", [](std::size_t size, std::minstd_rand&) { return size > 1 ? std::size_t{1} : 0; }},
        {"anywhere", [](std::size_t size, std::minstd_rand& random) { return std::size_t{random()} % size; }},
    };
    for (const Case& c : cases) {
        ObjectSet<int*> set;
        std::vector<int*> model;
        std::minstd_rand random(7);
        std::size_t next = 0;
        // Two added for each removed, then removals only, so the holes pile up and are squeezed out.
        for (int step = 0; step < 150; ++step) {
            const bool add = step < 90 ? step % 3 != 2 : false;
            if (add && next < objects.size()) {
                ASSERT_TRUE(set.push_back(&objects[next]));
                model.push_back(&objects[next++]);
            } else if (!model.empty()) {
                const std::size_t at = c.pick(model.size(), random);
                ASSERT_TRUE(set.erase(model[at])) << c.what;
                ASSERT_FALSE(set.contains(model[at])) << c.what;
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            }
            ExpectSame(set, model, c.what);
        }
    }
}

TEST(ObjectSetTest, KeepsEachOnceAndIgnoresWhatItDoesNotHold) {
    int a = 0, b = 0, c = 0;
    ObjectSet<int*> set;
    EXPECT_TRUE(set.push_back(&a));
    EXPECT_TRUE(set.push_back(&b));
    EXPECT_FALSE(set.push_back(&a));
    EXPECT_FALSE(set.push_back(nullptr));
    EXPECT_FALSE(set.erase(&c));
    EXPECT_EQ(set.index_of(&c), 2U);
    ExpectSame(set, {&a, &b}, "duplicates");

    // Back in after leaving: at the end, not where it was.
    EXPECT_TRUE(set.erase(&a));
    EXPECT_TRUE(set.push_back(&a));
    ExpectSame(set, {&b, &a}, "re-added");

    set.clear();
    ExpectSame(set, {}, "cleared");
    EXPECT_TRUE(set.push_back(&c));
    ExpectSame(set, {&c}, "after clear");
}

TEST(ObjectSetTest, InsertPlacesBeforeAPositionAndMovesOneAlreadyIn) {
    std::array<int, 5> o{};
    struct Case {
        const char* what;
        std::size_t index;
        int* entry;
        std::vector<int*> expected;
    };
    // The set starts as o0 o1 o2 o3 after o4 was added and removed in the middle.
    const Case cases[] = {
        {"a new one first", 0, &o[4], {&o[4], &o[0], &o[1], &o[2], &o[3]}},
        {"a new one inside", 2, &o[4], {&o[0], &o[1], &o[4], &o[2], &o[3]}},
        {"past the end clamps", 99, &o[4], {&o[0], &o[1], &o[2], &o[3], &o[4]}},
        {"one in moves to the front", 0, &o[3], {&o[3], &o[0], &o[1], &o[2]}},
        {"one in moves later", 2, &o[0], {&o[1], &o[2], &o[0], &o[3]}},
    };
    for (const Case& c : cases) {
        ObjectSet<int*> set;
        for (int* entry : {&o[0], &o[1], &o[4], &o[2], &o[3]}) set.push_back(entry);
        set.erase(&o[4]);
        set.insert(c.index, c.entry);
        ExpectSame(set, c.expected, c.what);
    }
}

// An object whose liveness the test controls, so a "new" one can sit at the old one's address.
struct Tracked {
    std::shared_ptr<const void> alive = std::make_shared<char>();
    std::weak_ptr<const void> aliveToken() const { return alive; }
    void Renew() { alive = std::make_shared<char>(); }
};

TEST(ObjectSetTest, AHandleWhoseObjectIsGoneIsWalkedUntilRemovedAndFreesItsAddress) {
    Tracked first, second;
    ObjectSet<ObjectRef<Tracked>> set;
    set.push_back(&first);
    set.push_back(&second);

    first.Renew();
    ASSERT_EQ(set.size(), 2U);
    EXPECT_EQ(set.front().get(), nullptr) << "a gone object reads as null where it was";
    EXPECT_EQ(set[1].get(), &second);

    // The object now living at the address is a different one: it is added at the end.
    EXPECT_TRUE(set.push_back(&first));
    ASSERT_EQ(set.size(), 2U);
    EXPECT_EQ(set[0].get(), &second);
    EXPECT_EQ(set[1].get(), &first);
    EXPECT_FALSE(set.push_back(&second)) << "a live one is still refused twice";

    EXPECT_TRUE(set.erase(&first));
    EXPECT_EQ(set.size(), 1U);
    EXPECT_EQ(set.front().get(), &second);
}

}  // namespace
