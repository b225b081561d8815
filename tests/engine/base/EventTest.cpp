/*
 * Lets a listener append a letter for each call, so that the resulting string shows which handlers
 * ran and in what order. The other checks cover targets that die before a raise and class-wide
 * state across runs.
 */
#include "engine/base/Event.h"
#include "engine/base/Errors.h"
#include "engine/base/Ref.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Object {
    explicit Listener(std::string& io_Heard) : Heard(io_Heard) {}
    void A() { Heard += 'a'; }
    void B() { Heard += 'b'; }

    std::string& Heard;
};

StaticEvent<> s_Event;
PerRun<int> s_Number{7};

}  // namespace

TEST(EventTest, RunsInOrderAndRemovesTheLastEqualHandler)
{
    std::string heard;
    Listener listener(heard);
    Event<> event;
    // The first raise gives "aba". Remove takes away the later A, so the second gives "ab"; losing
    // the first A would give "ba".
    for (const auto method : {&Listener::A, &Listener::B, &Listener::A})
        event.Add(&listener, method);
    event();
    event.Remove(&listener, &Listener::A);
    event();
    EXPECT_EQ(heard, "abaab");
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextOne)
{
    std::string heard;
    Listener listener(heard);
    Event<> event;
    // Replaces the whole list while it is being raised. The running raise still reaches A, and B
    // is heard from the next one on.
    event.Add([&] { event.Set({&listener, &Listener::B}); });
    event.Add(&listener, &Listener::A);
    event();
    event();
    EXPECT_EQ(heard, "ab");
}

TEST(EventTest, ADestroyedTargetIsSkippedEvenWhenItsSlotIsTakenAgain)
{
    std::string heard;
    auto listener = std::make_unique<Listener>(heard);
    const Ref<Listener> reference = listener.get();
    Event<> event;
    event.Add(listener.get(), &Listener::A);
    listener.reset();
    // May take the slot that the dead listener freed. Neither the event nor the Ref may mistake it
    // for the old target.
    const Listener successor(heard);
    event();
    EXPECT_EQ(heard, "");
    EXPECT_THROW(*reference, UsageError);
}

TEST(PerRunTest, ClassWideStateStartsFreshWithEachRun)
{
    for (int run = 0; run < 2; ++run) {
        const Runtime runtime;
        EXPECT_EQ(*s_Number, 7);
        EXPECT_EQ(s_Event.Count(), 0);
        // Left changed on purpose: the second pass must find 7 and no handlers again under its new
        // Runtime.
        s_Number = 8;
        s_Event.Add([] {});
    }
}
