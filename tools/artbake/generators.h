#pragma once
#include <functional>
#include <map>
#include <string>

#include "bake_job.h"

namespace wk::art {

// A generator writes an SVG template (it still goes through the expander, so it may use parts and palette
// names) for one job, reading the job's size and variables.
using Generator = std::function<std::string(const BakeJob&)>;

// Returns the generators by the name used after "gen:" in bake lists.
const std::map<std::string, Generator>& Generators();

std::string GenerateItem(const BakeJob& job);
std::string GenerateTile(const BakeJob& job);
std::string GenerateMap(const BakeJob& job);
std::string GenerateMenuBackground(const BakeJob& job);
std::string GenerateWeather(const BakeJob& job);

// Returns the opening <svg> tag for a picture of width x height drawn in the same units.
std::string SvgOpen(int width, int height);
// Returns the integer variable name of job, or fallback when it is absent.
int IntVar(const BakeJob& job, const std::string& name, int fallback);

}  // namespace wk::art
