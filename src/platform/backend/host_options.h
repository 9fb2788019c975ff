#pragma once
// What the command line asks of a run of the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wk {

struct FrameFile {
    std::string path;
    int64_t frame = -1;  // -1: at the end of the run
};

struct HostOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;
    std::string scriptPath;
    std::string recordPath;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> sceneDumps;
    std::string dataDir;
    std::string assetDir;
    std::string language;
    std::string clock;
    std::string scene;
    std::string logLevel;
    int windowWidth = 0, windowHeight = 0;
    bool fullscreen = false;
    bool printState = false;
    // The developer keys (gold, gear, artifacts) work only when asked for (--developer).
    bool developer = false;
    // A replay file to play instead of a run of one's own (--replay).
    std::string replayPath;
    // The program's version, written into the replays it records.
    std::string programVersion;
};

}  // namespace wk
