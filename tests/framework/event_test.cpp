#include "framework/event.h"

#include <gtest/gtest.h>

namespace {
struct Listener
{
    int calls = 0;
    void A(int v) { calls += v; }
    void B(int v) { calls -= v; }
};
} // namespace

TEST(Event, BoundHandlersCompareByObjectAndMethod)
{
    Listener x, y;
    using E = tEvent<void(int)>;
    EXPECT_EQ(E::Bind(&x, &Listener::A), E::Bind(&x, &Listener::A));
    EXPECT_NE(E::Bind(&x, &Listener::A), E::Bind(&x, &Listener::B));
    EXPECT_NE(E::Bind(&x, &Listener::A), E::Bind(&y, &Listener::A));
    EXPECT_EQ(E(), E(nullptr));

    E lambda = [](int) {};
    E copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, E([](int) {}));

    E bound = E::Bind(&x, &Listener::A);
    bound(3);
    Fire(bound, 2);
    Fire(E(), 2); // unassigned: skipped
    EXPECT_EQ(x.calls, 5);
}
