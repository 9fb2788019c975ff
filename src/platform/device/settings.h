#pragma once
// Values the program reads from assets/settings.json (version text, identifiers, addresses, store keys).
#include <string>
#include <string_view>
#include <vector>

namespace wk::Settings {
// Replaces the settings with a JSON document; false (and empty settings) when the text does not parse.
bool LoadFromText(std::string_view jsonText);
// A text at a dotted path such as "store.privateKey"; the fallback when absent or not a text.
std::string String(std::string_view dottedPath, std::string_view fallback = {});
// A list of texts at a dotted path; empty when absent or when any entry is not a text.
std::vector<std::string> StringList(std::string_view dottedPath);
}  // namespace wk::Settings
