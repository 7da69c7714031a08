#include <gtest/gtest.h>

#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Objects.h"

using namespace Engine;

namespace {

struct Listener {
    int hits = 0;
    void OnValue(int) { ++hits; }
    void Other(int) {}
};

class ListenerComponent : public Component {
public:
    int hits = 0;
    void OnValue(int) { ++hits; }
};

int gFree = 0;
void FreeHandler(int) { ++gFree; }
void OtherFree(int) {}

class DelegateTest : public RuntimeFixture {};

}  // namespace

TEST_F(DelegateTest, IdentityIsFunctionAndTarget) {
    Listener a, b;
    using D = Delegate<void(int)>;
    auto lambda = D([](int) {});
    struct Case {
        D x, y;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{
             {D::Bind(&a, &Listener::OnValue), D::Bind(&a, &Listener::OnValue), true},
             {D::Bind(&a, &Listener::OnValue), D::Bind(&b, &Listener::OnValue), false},
             {D::Bind(&a, &Listener::OnValue), D::Bind(&a, &Listener::Other), false},
             {D(&FreeHandler), D(&FreeHandler), true},
             {D(&FreeHandler), D(&OtherFree), false},
             {lambda, lambda, true},
             {D([](int) {}), D([](int) {}), false},
             {D(), D(), true},
         }) {
        EXPECT_EQ(c.x == c.y, c.equal);
    }
}

TEST_F(DelegateTest, EventAddRemoveAndRemoveByEqualDelegate) {
    Event<int> changed;
    Listener l;
    changed += Delegate<void(int)>::Bind(&l, &Listener::OnValue);
    changed += &FreeHandler;
    gFree = 0;
    changed.Invoke(1);
    EXPECT_EQ(l.hits, 1);
    EXPECT_EQ(gFree, 1);

    changed -= Delegate<void(int)>::Bind(&l, &Listener::OnValue);  // a fresh but equal delegate
    changed -= &OtherFree;                                         // not there: nothing
    changed.Invoke(2);
    EXPECT_EQ(l.hits, 1);
    EXPECT_EQ(gFree, 2);
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(DelegateTest, SafeWhileRaised) {
    Event<> ev;
    std::vector<int> calls;
    Delegate<void()> second = [&] { calls.push_back(2); };
    Delegate<void()> first = [&] {
        calls.push_back(1);
        ev.Remove(second);                    // removed during the raise: still called this time
        ev.Add([&] { calls.push_back(3); });  // added during the raise: called from the next
    };
    ev += first;
    ev += second;
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    ev.Remove(first);
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST_F(DelegateTest, DestroyedTargetsAreSkippedAndSubscriptionsUnsubscribe) {
    Event<int> ev;
    SceneObject& o = SceneObject::Create("listener");
    auto& c = o.AddComponent<ListenerComponent>();
    auto bound = Delegate<void(int)>::Bind(&c, &ListenerComponent::OnValue);
    ev += bound;
    ev.Invoke(1);
    EXPECT_EQ(c.hits, 1);
    DestroyImmediate(&o);
    EXPECT_FALSE(bound.IsAlive());
    ev.Invoke(2);  // must not touch the freed component

    int hits = 0;
    {
        Subscription sub = ev.Subscribe([&](int) { ++hits; });
        ev.Invoke(3);
    }
    ev.Invoke(4);
    EXPECT_EQ(hits, 1);

    Subscription outlives;
    {
        Event<int> shortLived;
        outlives = shortLived.Subscribe([](int) {});
    }
    outlives.Reset();  // the event is gone: nothing happens
}

// Changes made during a raise, nested raises included, go to the next raise only; an event may
// even be destroyed by its own handler.
TEST_F(DelegateTest, ChangesDuringNestedRaisesCountFromTheNextRaise) {
    auto ev = std::make_unique<Event<int>>();
    std::vector<int> calls;
    Delegate<void(int)> late = [&](int depth) { calls.push_back(100 + depth); };
    Delegate<void(int)> outer = [&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            ev->Invoke(1);  // nested: sees the list as it is now
            ev->Add(late);
            ev->Clear();  // both during the outer raise: neither changes it
        }
    };
    ev->Add(outer);
    ev->Add([&](int depth) { calls.push_back(10 + depth); });
    ev->Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
    EXPECT_TRUE(ev->IsEmpty());

    calls.clear();
    Subscription sub = ev->Subscribe([&](int) {
        calls.push_back(7);
        ev.reset();  // the event goes while its raise runs
    });
    ev->Add([&](int) { calls.push_back(8); });
    ev->Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{7, 8}));
    sub.Reset();  // after the event is gone: nothing
}
