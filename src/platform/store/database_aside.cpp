#include "platform/store/database_aside.h"

#include <filesystem>

#include "platform/device/device.h"

namespace wk {
namespace {
namespace fs = std::filesystem;

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// Attempts at a free name when one already exists from the same second.
constexpr int kAsideNameAttempts = 100;
}  // namespace

std::string MoveDatabaseAside(const std::string& path, std::string_view tag, std::error_code& error) {
    const std::string stem = path + "." + std::string(tag) + "-" + Device::FileTimeStamp();
    std::string aside = stem;
    for (int attempt = 1; fs::exists(aside, error) && attempt < kAsideNameAttempts; ++attempt)
        aside = stem + "-" + std::to_string(attempt);
    fs::rename(path, aside, error);
    if (error) return {};
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    return aside;
}

}  // namespace wk
