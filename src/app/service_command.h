#pragma once
// `wendelkin service list`: what the local games service holds, for support.
#include <iostream>
#include <string>
#include <vector>

namespace wk {

inline constexpr int kServiceOk = 0;
inline constexpr int kServiceUsageError = 2;

// Runs the subcommand in `args` (what follows "service") on dataDir/games-service.sqlite, naming the boards and
// achievements with the identifiers in assetDir/settings.json ("--data-dir DIR" and "--assets DIR" in `args`
// override the folders); prints to `out`, one-line errors to `err`, and returns the exit code.
int RunServiceCommand(const std::vector<std::string>& args, const std::string& dataDir, const std::string& assetDir,
                      std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace wk
