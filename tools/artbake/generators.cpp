/*
 * Maps the generator names used in bake lists to their functions and supplies the small helpers
 * that generators share.
 */
#include "generators.h"

#include <fmt/format.h>

#include <stdexcept>

namespace wk::art {

const std::map<std::string, Generator>& Generators() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::map<std::string, Generator> table = {
        {"item", GenerateItem}, {"map", GenerateMap},         {"menu", GenerateMenuBackground},
        {"tile", GenerateTile}, {"weather", GenerateWeather},
    };
    return table;
}

std::string SvgOpen(int width, int height) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                       width, height);
}

int IntVar(const BakeJob& job, const std::string& name, int fallback) {
    const auto it = job.vars.find(name);
    if (it == job.vars.end()) return fallback;
    try {
        // Throws for text without a leading number and for values beyond int.
        return std::stoi(it->second);
    } catch (const std::exception&) {
        throw std::runtime_error(job.output + ": variable " + name + " is not a number: " + it->second);
    }
}

}  // namespace wk::art
