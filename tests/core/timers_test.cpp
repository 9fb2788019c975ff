/*
 * Checks coroutines, delayed calls and fixed steps against simulated time. A component starts the
 * work, Step advances the clock in 1/60 s frames, and counters captured by reference show how far
 * the work has got. Frame counts sit a little past the moment awaited, so rounding in the summed
 * frame times does not decide a result.
 */
#include "core/engine_fixture.h"
#include "platform/core/game_object.h"

namespace wk::test {
namespace {

class Host final : public ComponentT<Host> {};

// The counter is held by reference across the wait, so it must outlive the last resume.
Task WaitThenMark(float seconds, bool real, int& marks) {
    if (real)
        co_await WaitForRealSeconds{seconds};
    else
        co_await WaitForSeconds{seconds};
    ++marks;
}

// Does not end by itself; it runs until its owner's coroutines are stopped.
Task CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

Task Inner(int& step) {
    step = 1;
    co_await WaitForSeconds{0.1f};
    step = 2;
}
Task Outer(int& step) {
    co_await Inner(step);
    step = 3;
}

using TimersTest = EngineTest;

TEST_F(TimersTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealWaitCompletes) {
    Host& host = scene().CreateObject("H").AddComponent<Host>();
    int scaled = 0, real = 0;
    host.StartCoroutine(WaitThenMark(0.5f, false, scaled));
    host.StartCoroutine(WaitThenMark(0.5f, true, real));
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // 31 frames are about 0.517 s of scaled time, just past the 0.5 s wait, none of which had
    // elapsed while the scale was zero.
    Step(31);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimersTest, ZeroWaitResumesNextFrameAndNestedTasksChain) {
    Host& host = scene().CreateObject("H").AddComponent<Host>();
    int zero = 0, step = 0;
    host.StartCoroutine(WaitThenMark(0, false, zero));
    host.StartCoroutine(Outer(step));
    EXPECT_EQ(zero, 0);
    // StartCoroutine runs the body up to its first wait, here inside the nested task, before
    // returning.
    EXPECT_EQ(step, 1);
    Step();
    EXPECT_EQ(zero, 1);
    Step(7);
    // Eight frames in total, about 0.133 s, outlast the inner 0.1 s wait, after which the outer
    // task goes on.
    EXPECT_EQ(step, 3);
}

TEST_F(TimersTest, CoroutinesStopWithTheirOwnerDestroyedOrDeactivated) {
    GameObject& a = scene().CreateObject("A");
    GameObject& b = scene().CreateObject("B");
    int framesA = 0, framesB = 0;
    a.AddComponent<Host>().StartCoroutine(CountFrames(framesA));
    b.AddComponent<Host>().StartCoroutine(CountFrames(framesB));
    Step(3);
    scene().Destroy(a);
    b.SetActive(false);
    Step(3);
    EXPECT_EQ(framesA, 4);  // destruction waits for the end of the next frame
    EXPECT_EQ(framesB, 3);  // deactivation is immediate
    b.SetActive(true);      // deactivation stops them for good
    Step(3);
    EXPECT_EQ(framesB, 3);
}

TEST_F(TimersTest, InvokesAreKeyedByOwnerAndNameAndDieWithTheOwner) {
    Host& one = scene().CreateObject("One").AddComponent<Host>();
    Host& two = scene().CreateObject("Two").AddComponent<Host>();
    int hide = 0, other = 0, repeats = 0, twoHide = 0;
    one.Invoke("Hide", 0.1f, [&] { ++hide; });
    one.Invoke("Other", 0.1f, [&] { ++other; });
    one.InvokeRepeating("Autosave", 0.f, 0.5f, [&] { ++repeats; });
    two.Invoke("Hide", 0.1f, [&] { ++twoHide; });
    one.CancelInvoke("Hide");
    EXPECT_FALSE(one.IsInvoking("Hide"));
    EXPECT_TRUE(two.IsInvoking("Hide"));
    Step(61);  // a little over one second
    EXPECT_EQ(hide, 0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(twoHide, 1);
    EXPECT_EQ(repeats, 3);  // at 0, 0.5 and 1.0 s
    scene().Destroy(one.gameObject());
    Step(60);
    EXPECT_EQ(repeats, 3);
}

TEST_F(TimersTest, FixedStepsFollowScaledTimeAndStopAtZero) {
    class Counter final : public ComponentT<Counter> {
    public:
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
    int steps = 0;
    scene().CreateObject("C").AddComponent<Counter>().steps = &steps;
    Step(60);
    // One second of frames holds 50 steps of 0.02 s.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0.5f);
    Step(60);
    // At half speed the same 60 frames give 0.5 s, so 25 more steps.
    EXPECT_EQ(steps, 75);
}

}  // namespace
}  // namespace wk::test
