/*
 * Checks tEvent, a callable handler that can be bound to an object and method. Bound handlers
 * compare equal by object and method, and copies of one lambda compare equal while a different
 * lambda does not. Fire skips unassigned events. A binding to a tLifetime object or a QObject goes
 * silent once that object is destroyed.
 */
#include "framework/event.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>

namespace {
// Deriving from tLifetime is what lets a binding notice that this object was destroyed.
struct Listener : tLifetime
{
    int calls = 0;
    void A(int v) { calls += v; }
    void B(int v) { calls -= v; }
    int Twice(int v) { return 2 * v; }
};

class QListener : public QObject
{
public:
    int calls = 0;
    void A(int v) { calls += v; }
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

    // Calling the handler directly and calling it through Fire both reach A, adding 3 and 2 for 5.
    E bound = E::Bind(&x, &Listener::A);
    bound(3);
    Fire(bound, 2);
    Fire(E(), 2); // unassigned: skipped
    EXPECT_EQ(x.calls, 5);
}

TEST(Event, ABindingFallsSilentWhenItsObjectIsGone)
{
    using E = tEvent<void(int)>;
    int lambdaCalls = 0;
    auto plain = std::make_unique<Listener>();
    auto qobject = std::make_unique<QListener>();
    // Bind also takes a lambda, which then lives only as long as the object, although it never
    // touches it.
    const E events[] = {
        E::Bind(plain.get(), &Listener::A),
        E::Bind(qobject.get(), &QListener::A),
        E::Bind(plain.get(), [&](int v) { lambdaCalls += v; }),
        E::Bind(qobject.get(), [&](int v) { lambdaCalls += v; }),
    };
    for (const E &e : events) {
        EXPECT_TRUE(e.Assigned());
        Fire(e, 1);
    }
    // Each of the four handlers adds 1 exactly once, so the total is 4.
    EXPECT_EQ(plain->calls + qobject->calls + lambdaCalls, 4);

    plain.reset();
    qobject.reset();
    for (const E &e : events) {
        EXPECT_FALSE(e.Assigned());
        EXPECT_FALSE(e);
        // After destruction only the two lambda calls from before remain counted.
        e(1); // called directly all the same: nothing happens
        Fire(e, 1);
    }
    EXPECT_EQ(lambdaCalls, 2);

    // A handler with an answer answers the default once its object is gone.
    auto listener = std::make_unique<Listener>();
    const auto twice = tEvent<int(int)>::Bind(listener.get(), &Listener::Twice);
    EXPECT_EQ(twice(4), 8);
    listener.reset();
    // Once the object is destroyed, a handler with a result returns the default int, 0.
    EXPECT_EQ(twice(4), 0);
}

TEST(Event, ACopiedObjectHasALifetimeOfItsOwn)
{
    using E = tEvent<void(int)>;
    auto original = std::make_unique<Listener>();
    // The copy carries its own lifetime, so destroying the original leaves the binding to the copy
    // working.
    Listener copy = *original;
    const E bound = E::Bind(&copy, &Listener::A);
    original.reset();
    bound(5);
    EXPECT_EQ(copy.calls, 5);
}
