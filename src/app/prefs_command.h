#pragma once
// `wendelkin prefs`: inspect and edit the saved preferences from the command line.
#include <iostream>
#include <string>
#include <vector>

namespace wk {

// Exit codes of the command.
inline constexpr int kPrefsOk = 0;
inline constexpr int kPrefsCheckFailed = 1;  // a check failed, a key is absent, or nothing could be saved
inline constexpr int kPrefsUsageError = 2;

// Runs the subcommand in `args` (what follows "prefs") on dataDir/prefs.sqlite with the store keys from
// assetDir/settings.json ("--data-dir DIR" and "--assets DIR" in `args` override the folders), printing results
// to `out` and one-line errors to `err`; returns the exit code.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, const std::string& assetDir,
                    std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace wk
