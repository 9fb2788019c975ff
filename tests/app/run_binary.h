#pragma once
// Runs the built program with arguments and captures what it prints, for end-to-end tests.
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

#include "data/saved_state_catalogue.h"

namespace wk::test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline RunResult RunWendelkin(const std::string& arguments) {
    const std::string command =
        std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + WENDELKIN_BINARY + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The "state DIGEST" line of a run's output, or "" when there is none.
inline std::string StateLine(const std::string& output) {
    const size_t at = output.rfind("state ");
    return at == std::string::npos ? std::string{} : output.substr(at, output.find('\n', at) - at);
}

// Marks every tutorial and hint as seen in a data folder, so a scripted run is not stopped by one; false when
// the store could not be written.
inline bool TutorialsSeen(const std::string& dataDir) {
    for (const auto& key : Saved::kTutorialFlags)
        if (RunWendelkin("prefs set " + std::string(key.name) + " int 1 --data-dir '" + dataDir + "'").exitCode != 0)
            return false;
    return true;
}

}  // namespace wk::test
