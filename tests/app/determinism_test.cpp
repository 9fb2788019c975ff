#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_binary.h"

namespace wk::test {
namespace {
std::string FreshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("wendelkin-det-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

TEST(Determinism, SameSeedSameDigestAndAnotherSeedAnother) {
    auto run = [](const std::string& tag, int seed) {
        const RunResult r = RunWendelkin("--headless --frames 240 --print-state --seed " + std::to_string(seed) +
                                         " --data-dir " + FreshDataDir(tag));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return StateLine(r.output);
    };
    const std::string a = run("a", 11), b = run("b", 11), c = run("c", 12);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Determinism, BadArgumentsExitWithCodeTwo) {
    for (const char* args : {"--bogus", "--frames x", "--scene NoSuchScene --headless", "--clock tomorrow --headless"}) {
        const RunResult r = RunWendelkin(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.output;
    }
}
}  // namespace wk::test
