/*
 * Feeds events to Input and checks what game code would read from its static queries after each
 * frame. Live events go through the fixture's Frame, which queues them and runs one engine frame,
 * while scripted ones are handed over once and come due by frame number. State carries over from
 * frame to frame, so the steps within a test depend on their order.
 */
#include <gtest/gtest.h>

#include "input/input_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/render/camera.h"

namespace wk::test {
namespace {
using P = TouchPhase;

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndEveryTouchIsSeenBeganOnce) {
    // One row is one frame: the events queued before it and the touches visible after it. Fingers
    // stay down between rows, so a row cannot be moved or removed alone.
    struct FrameCase {
        std::vector<InputEvent> events;
        std::vector<Touch> expected;
    };
    // Moves within a frame fold into one, so 10 to 12 to 15 gives a delta of 5. A finger that goes
    // down, up and down again in one frame is spread over three: Began at 5, Ended at 6 with a
    // delta of 1, then Began at 7. That way no phase is lost.
    const std::vector<FrameCase> frames = {
        {{Down(0, 10, 20)}, {{0, {10, 20}, {}, P::Began}}},
        {{Move(0, 12, 20), Move(0, 15, 20)}, {{0, {15, 20}, {5, 0}, P::Moved}}},
        {{}, {{0, {15, 20}, {}, P::Stationary}}},
        {{Move(0, 15, 20), Down(1, 100, 100), Move(1, 101, 100)},  // no real move; a new touch stays Began
         {{0, {15, 20}, {}, P::Stationary}, {1, {101, 100}, {}, P::Began}}},
        {{Up(0, 16, 20)}, {{0, {16, 20}, {1, 0}, P::Ended}, {1, {101, 100}, {}, P::Stationary}}},
        {{Move(0, 30, 30), Up(0, 30, 30)}, {{1, {101, 100}, {}, P::Stationary}}},  // lifted fingers are gone
        {{Down(2, 5, 5), Up(2, 6, 5), Down(2, 7, 7)}, {{1, {101, 100}, {}, P::Stationary}, {2, {5, 5}, {}, P::Began}}},
        {{}, {{1, {101, 100}, {}, P::Stationary}, {2, {6, 5}, {1, 0}, P::Ended}}},
        {{}, {{1, {101, 100}, {}, P::Stationary}, {2, {7, 7}, {}, P::Began}}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame(frames[i].events);
        EXPECT_EQ(Input::touches(), frames[i].expected) << "frame " << i + 1;
    }
    EXPECT_EQ(Input::touchCount(), 2);
    // GetTouch takes a position in the list, not a finger id: finger 2 is at index 1. An index
    // past the end gives a touch with finger id -1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(2).fingerId, -1);
}

TEST_F(InputTest, KeysGoDownForOneFrameAndStayHeldUntilTheyComeUp) {
    auto key = [](Kind kind, const char* name) { return InputEvent::Named(kind, name); };
    Frame({key(Kind::KeyDown, "Escape")});
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKey("Escape"));
    Frame({key(Kind::KeyDown, "Escape")});  // a repeat is not a new press
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    EXPECT_TRUE(Input::GetKey("Escape"));
    // A Key event is a whole press, so Back is seen going down in this frame without a KeyUp of
    // its own.
    Frame({key(Kind::KeyUp, "Escape"), key(Kind::Key, "Back"), key(Kind::KeyDown, "F1"), key(Kind::KeyUp, "F1")});
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyDown("F1"));  // down and up in one frame: seen down first
    Frame();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_FALSE(Input::GetKey("Back"));
    EXPECT_FALSE(Input::GetKey("F1"));
    EXPECT_FALSE(Input::GetKey("NoSuchKey"));
}

TEST_F(InputTest, ScriptTapsUseFreeFingersAndPressesTapTheObjectsScreenCentre) {
    // The canvas centre is (360, 640) and canvas y grows downwards. The chest at world (100, 50)
    // is therefore pressed at 360 + 100 = 460 and 640 - 50 = 590.
    GameObject& camera = scene().CreateObject("Camera");
    camera.AddComponent<Camera>().orthographicSize = 640;  // one world unit per canvas pixel
    scene().CreateObject("Chest Of Gold").transform().SetPosition({100, 50, 0});
    const auto script = InputScript::Parse("2 tap 5 6\n2 tap 7 8\n4 press Chest Of Gold\n6 press Nobody\n");
    ASSERT_FALSE(script.error);
    input.SetScript(script.events);
    LogCapture log;

    // Two steps reach frame 2, where both taps begin. Each needs a finger of its own, so they get
    // 0 and 1, and both lift on frame 3. By frame 4 finger 0 is free again for the press.
    Step(2);
    EXPECT_EQ(Input::touches(), (std::vector<Touch>{{0, {5, 6}, {}, P::Began}, {1, {7, 8}, {}, P::Began}}));
    Step(1);
    EXPECT_EQ(Input::touches(), (std::vector<Touch>{{0, {5, 6}, {}, P::Ended}, {1, {7, 8}, {}, P::Ended}}));
    Step(1);
    EXPECT_EQ(Input::touches(), (std::vector<Touch>{{0, {460, 590}, {}, P::Began}}));
    Step(1);
    EXPECT_EQ(Input::touches(), (std::vector<Touch>{{0, {460, 590}, {}, P::Ended}}));
    Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(log.Contains("no active object named \"Nobody\""));
}

TEST_F(InputTest, BackgroundCancelsTouchesAndPausesForegroundResumesQuitEnds) {
    Frame({Down(0, 1, 1)});
    // The key goes down in the same frame as the switch to the background and must not stay held,
    // since its release might never arrive.
    Frame({InputEvent::Named(Kind::KeyDown, "A"), InputEvent::Signal(Kind::Background)});
    EXPECT_TRUE(engine.applicationPaused());
    EXPECT_EQ(Input::touches(), (std::vector<Touch>{{0, {1, 1}, {}, P::Canceled}}));
    EXPECT_FALSE(Input::GetKey("A"));
    Frame({InputEvent::Signal(Kind::Background)});  // already there: nothing to apply
    EXPECT_TRUE(input.applied().empty());
    Frame({InputEvent::Signal(Kind::Foreground)});
    EXPECT_FALSE(engine.applicationPaused());
    input.Queue(InputEvent::Signal(Kind::Quit));
    // Frame returns false once a quit has been applied, which is how a main loop learns to stop.
    EXPECT_FALSE(engine.Frame(kFrame));
}

}  // namespace
}  // namespace wk::test
