#pragma once
// Moving an SQLite file out of the way (a damaged one, or one kept before it is replaced) so a fresh file can
// take its name while the old one is kept for a look later.
#include <string>
#include <string_view>
#include <system_error>

namespace wk {

// Renames the file and its -wal/-shm companions to <path>.<tag>-YYYYMMDD-HHMMSS, with a number after it when
// that name is taken; the companions go too, or SQLite would replay the old log into the fresh file. Returns
// the new name, or empty with `error` set when the main file could not be moved.
std::string MoveDatabaseAside(const std::string& path, std::string_view tag, std::error_code& error);

}  // namespace wk
