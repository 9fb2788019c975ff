/*
 * Loads "name value" lines into a map and looks names up in it, following values that are
 * themselves names. Entries are stored as written and links are followed at lookup, so their order
 * in the file does not matter; a repeated name keeps its last value.
 */
#include "palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wk::art {

Palette Palette::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read palette " + file.string());
    Palette palette;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto cut = line.find("//"); cut != std::string::npos) line.erase(cut);
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name)) continue;
        if (!(words >> value) || (words >> extra)) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected 'name value'");
        }
        palette.values_[name] = value;
    }
    return palette;
}

// With "a b" and "b #102030", a leads to b, then to #102030, which is no entry and so is the
// result. Eight lookups are allowed, so a chain of eight entries throws just as a loop does.
std::optional<std::string> Palette::Find(const std::string& name) const {
    std::string key = name;
    // A short chain limit keeps a loop in the file from hanging the build.
    for (int hop = 0; hop < 8; ++hop) {
        const auto it = values_.find(key);
        if (it == values_.end()) return hop == 0 ? std::nullopt : std::optional<std::string>(key);
        key = it->second;
    }
    throw std::runtime_error("palette entry '" + name + "' points in a circle");
}

void Palette::Set(const std::string& name, const std::string& value) { values_[name] = value; }

}  // namespace wk::art
