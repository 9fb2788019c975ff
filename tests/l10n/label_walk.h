#pragma once
// Walks every label a player can see in a scene and reports what a player would find wrong with it: a raw
// key, an empty text where a key should give one, a character its font cannot draw, or text that does not fit
// its box or the screen.
#include <string>
#include <vector>

namespace wk {
class Scene;
}

namespace wk::test {

// One fault: the label's path in the scene, its text and what is wrong.
struct LabelFault {
    std::string path;
    std::string text;
    std::string problem;
};

// The faults of every label active in the scene, each found by the checks above.
std::vector<LabelFault> WalkLabels(const Scene& scene);

// "path: "text": problem" per line, for test output.
std::string Describe(const std::vector<LabelFault>& faults);

}  // namespace wk::test
