#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace wk::art {

// Named values shared by every picture: colours ("ink #2b1d16") and a few numbers ("line 6").
class Palette final {
public:
    // Reads "name value" lines; "//" starts a comment. Throws std::runtime_error on a malformed line.
    static Palette Load(const std::filesystem::path& file);

    // Returns the value of name, following names that point at other names; nullopt when unknown.
    std::optional<std::string> Find(const std::string& name) const;
    // Adds or replaces one entry.
    void Set(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace wk::art
