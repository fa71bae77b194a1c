// Delegate identity and subscriber-list call semantics.
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using engine::Delegate;
using engine::SubscriberList;

namespace {

// Checks when two delegates count as equal, then relies on that equality to remove entries from
// subscriber lists. Each listener appends its tag and the value to a shared log, so the log text
// gives both who was called and in which order.
struct Listener {
    std::string* log;
    char tag;
    void OnValue(int v) { *log += tag + std::to_string(v); }
    void Other(int) {}
};

void FreeHandler(int) {}

}  // namespace

TEST(Delegate, IdentityIsOwnerAndHandler) {
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::Bind(&a, &Listener::OnValue), D::Bind(&a, &Listener::OnValue));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnValue) == D::Bind(&b, &Listener::OnValue));
    EXPECT_FALSE(D::Bind(&a, &Listener::OnValue) == D::Bind(&a, &Listener::Other));
    EXPECT_EQ(D::Function(&FreeHandler), D::Function(&FreeHandler));

    // Both calls run the same lambda expression and so produce one closure type; only the owner
    // can make the results differ. A lambda written out again, as in the last check, has a type of
    // its own and compares unequal.
    auto make = [](const void* owner) { return D(owner, [](int) {}); };
    EXPECT_EQ(make(&a), make(&a));
    EXPECT_FALSE(make(&a) == make(&b));
    EXPECT_FALSE(make(&a) == D(&a, [](int) {}));
}

TEST(SubscriberList, RemoveTakesLastMatchAndCallsUseASnapshot) {
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'};
    SubscriberList<int> list;
    const auto da = Delegate<void(int)>::Bind(&a, &Listener::OnValue);
    const auto db = Delegate<void(int)>::Bind(&b, &Listener::OnValue);
    list.Add(da);
    list.Add(db);
    list.Add(da);
    // Turns a, b, a into a, b. Taking the first match instead would log "b1a1".
    list.Remove(da);
    list.Invoke(1);
    EXPECT_EQ(log, "a1b1");

    log.clear();
    SubscriberList<int> selfRemoving;
    selfRemoving.Add(Delegate<void(int)>(&a, [&](int v) {
        log += "x" + std::to_string(v);
        // db is removed before its turn, yet still gets the 2 because the call walks a snapshot;
        // it is missing from the call with 3.
        selfRemoving.Remove(db);
    }));
    selfRemoving.Add(db);
    selfRemoving.Invoke(2);
    selfRemoving.Invoke(3);
    EXPECT_EQ(log, "x2b2x3");
}

TEST(SubscriberList, ThrowingSubscriberStopsTheCall) {
    std::string log;
    Listener a{&log, 'a'};
    SubscriberList<int> list;
    list.Add(Delegate<void(int)>(nullptr, [](int) { throw std::runtime_error("boom"); }));
    list.Add(Delegate<void(int)>::Bind(&a, &Listener::OnValue));
    EXPECT_THROW(list.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, "");
}
