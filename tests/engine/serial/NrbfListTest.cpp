// List`1 objects carry .NET's capacity growth, a shared empty array, and give back their entries.
#include "engine/serial/NrbfArray.h"
#include "engine/serial/NrbfList.h"
#include "engine/serial/NrbfObject.h"

#include <gtest/gtest.h>

namespace {

using engine::NrbfList;
using engine::NrbfType;
using engine::NrbfValue;

// An item type with a library of its own, to check where the library name ends up in the list's
// types.
const NrbfType kItem = NrbfType::Class("SaveData", "Lib, Version=0.0.0.0");

// Gives the texts "0" up to count - 1, so an entry's content tells its position; a count of zero
// gives an empty vector.
std::vector<NrbfValue> Strings(int count) {
    std::vector<NrbfValue> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(NrbfValue::String(std::to_string(i)));
    }
    return items;
}

TEST(NrbfList, SizesItemsToTheCapacityAListGrowsTo) {
    // Pairs of entry count and expected array size. Capacity starts at 0, jumps to 4 with the
    // first entry and then doubles: 5 entries outgrow 4 and get 8, 17 outgrow 16 and get 32.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
    NrbfList lists;
    for (const auto& [count, capacity] : cases) {
        const auto list = lists.Make(NrbfType::String(), Strings(count));
        const auto& object = *list.AsObject();
        EXPECT_EQ(object.Find("_items")->AsArray()->elements().size(), capacity) << count;
        EXPECT_EQ(object.Find("_size")->AsInt32(), count);
        // In .NET each Add raises _version by one, so a list filled entry by entry has a version
        // equal to its count.
        EXPECT_EQ(object.Find("_version")->AsInt32(), count);
        // Items must return the entries in use, not the spare slots: with 5 entries the array has
        // 8 slots, yet 5 values come back.
        const auto items = NrbfList::Items(list);
        ASSERT_TRUE(items.has_value());
        ASSERT_EQ(items->size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(*(*items)[static_cast<std::size_t>(i)].AsString(), std::to_string(i));
        }
    }
}

TEST(NrbfList, NamesTheTypeAndItsItemsAsDotNetDoes) {
    NrbfList lists;
    const auto list = lists.Make(kItem, {});
    // The item's library sits inside the brackets of the class name, while the list object itself
    // has an empty library name.
    EXPECT_EQ(list.AsObject()->className(), "System.Collections.Generic.List`1[[SaveData, Lib, Version=0.0.0.0]]");
    EXPECT_TRUE(list.AsObject()->libraryName().empty());
    EXPECT_EQ(list.AsObject()->members()[0].type, NrbfType::Class("SaveData[]", "Lib, Version=0.0.0.0"));
    EXPECT_EQ(NrbfList::TypeName(NrbfType::Primitive(engine::NrbfPrimitiveType::Int32)),
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
}

// .NET keeps one static empty array per element type. Identity is compared here, since a writer
// that saw separate arrays would write separate objects and the bytes would differ. The sharing is
// checked within one NrbfList.
TEST(NrbfList, EmptyListsOfOneElementTypeShareTheirArray) {
    NrbfList lists;
    const auto a = lists.Make(kItem, {});
    const auto b = lists.Make(kItem, {});
    const auto strings = lists.Make(NrbfType::String(), {});
    EXPECT_EQ(a.AsObject()->Find("_items")->identity(), b.AsObject()->Find("_items")->identity());
    EXPECT_NE(a.AsObject()->Find("_items")->identity(), strings.AsObject()->Find("_items")->identity());
}

TEST(NrbfList, ItemsRefusesObjectsThatAreNotListShaped) {
    NrbfList lists;
    // Two entries get an array of 4 slots, so a _size of 5 points past its end. Each damaged list
    // starts as a valid one and has a single member changed.
    auto oversized = lists.Make(kItem, Strings(2));
    *oversized.AsObject()->Find("_size") = NrbfValue::Int32(5);
    auto negative = lists.Make(kItem, Strings(2));
    *negative.AsObject()->Find("_size") = NrbfValue::Int32(-1);
    auto arrayless = lists.Make(kItem, Strings(2));
    *arrayless.AsObject()->Find("_items") = NrbfValue::Null();
    // The last two values are not objects at all and must be refused like the damaged lists, with
    // an empty optional.
    for (const auto& value : {oversized, negative, arrayless, NrbfValue::String("list"), NrbfValue::Null()}) {
        EXPECT_FALSE(NrbfList::Items(value).has_value());
    }
}

}  // namespace
