/*
 * Tests that an event stays set until a wait takes it or reset clears it, and that a waiting
 * thread is woken by a set from another.
 */
#include "AutoResetEvents.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

enum class Ev { A, B, C };

TEST(AutoResetEvents, WaitTakesTheFirstSetEventInPriorityOrderOnce)
{
    AutoResetEvents<Ev> events;
    events.set(Ev::C);
    events.set(Ev::A);
    // The list order decides, so C comes out before A; 0ms asks without waiting.
    EXPECT_EQ(events.waitAny({Ev::B, Ev::C, Ev::A}, 0ms), Ev::C);
    EXPECT_EQ(events.waitAny({Ev::B, Ev::C, Ev::A}, 0ms), Ev::A);
    EXPECT_EQ(events.waitAny({Ev::B, Ev::C, Ev::A}, 0ms), std::nullopt) << "each set is taken once";

    events.set(Ev::B);
    EXPECT_EQ(events.waitAny({Ev::A}, 0ms), std::nullopt) << "an event not waited for stays set";
    events.reset(Ev::B);
    EXPECT_EQ(events.waitAny({Ev::B}, 0ms), std::nullopt);
}

TEST(AutoResetEvents, AnotherThreadWakesTheWaiter)
{
    AutoResetEvents<Ev> events;
    // B, A and C pass in turn, so each thread waits on the other.
    std::thread setter([&] {
        events.set(Ev::B);
        events.wait(Ev::A);
        events.set(Ev::C);
    });
    EXPECT_EQ(events.waitAny({Ev::A, Ev::B}, 10s), Ev::B);
    events.set(Ev::A);
    events.wait(Ev::C);
    setter.join();
}

} // namespace
