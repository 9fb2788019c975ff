#include "platform/backend/frame_figures.h"

#include <algorithm>
#include <cstdlib>

namespace wk {

void FrameFigures::Print(const char* build, std::FILE* out) const {
    if (ms_.empty()) return;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double m : ms_) sum += m;
    const auto at = [&](double share) {
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    };
    std::fprintf(out, "%s frames %zu: logic ms mean %.3f p50 %.3f p99 %.3f max %.3f\n", build, sorted.size(),
                 sum / static_cast<double>(sorted.size()), at(0.5), at(0.99), sorted.back());
    std::fflush(out);
}

bool FrameFiguresWanted() { return std::getenv("WENDELKIN_FRAME_FIGURES") != nullptr; }

}  // namespace wk
