#pragma once
// An engine with an Input, fed event by event or by a script.
#include <memory>
#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/input/input.h"

namespace wk::test {

class InputTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    InputTest() : input(engine.AddSystem(std::make_unique<Input>(engine))) {}

    static InputEvent Down(int finger, float x, float y) { return InputEvent::Finger(Kind::Down, finger, {x, y}); }
    static InputEvent Move(int finger, float x, float y) { return InputEvent::Finger(Kind::Move, finger, {x, y}); }
    static InputEvent Up(int finger, float x, float y) { return InputEvent::Finger(Kind::Up, finger, {x, y}); }

    // Queues the events and runs one frame.
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events) input.Queue(e);
        Step(1);
    }

    Input& input;
};

}  // namespace wk::test
