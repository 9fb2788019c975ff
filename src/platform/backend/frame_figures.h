#pragma once
// How long the game's logic took per frame over a run, for comparing builds (the web build against the
// desktop's headless one): printed at the end of a run as one line.
#include <cstdio>
#include <vector>

namespace wk {

class FrameFigures {
public:
    void Add(double milliseconds) { ms_.push_back(milliseconds); }
    // "frames N: logic ms mean M p50 A p99 B max C", prefixed by `build`; nothing when no frame was timed.
    void Print(const char* build, std::FILE* out) const;

private:
    std::vector<double> ms_;
};

// Whether a run times its frames: the WENDELKIN_FRAME_FIGURES environment variable is set (to anything).
bool FrameFiguresWanted();

}  // namespace wk
