/*
 * Holds one JSON document for the whole program and answers lookups by dotted path. Before a load,
 * and after a failed one, it is an empty object, so lookups of named values give their fallback or
 * an empty list.
 */
#include "platform/device/settings.h"

#include <nlohmann/json.hpp>

namespace wk::Settings {
namespace {
nlohmann::json document = nlohmann::json::object();

// For "a.b" it steps into "a", then "b"; a missing key or a non-object on the way gives nullptr.
// The pointer leads into the document, so the next load invalidates it.
const nlohmann::json* At(std::string_view dottedPath) {
    const nlohmann::json* node = &document;
    while (!dottedPath.empty()) {
        const size_t dot = dottedPath.find('.');
        const std::string part(dottedPath.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        dottedPath = dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
    }
    return node;
}
}  // namespace

bool LoadFromText(std::string_view jsonText) {
    // The last argument turns exceptions off, so malformed text yields a discarded value, tested
    // below.
    document = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        document = nlohmann::json::object();
        return false;
    }
    return true;
}

std::string String(std::string_view dottedPath, std::string_view fallback) {
    const nlohmann::json* node = At(dottedPath);
    return node && node->is_string() ? node->get<std::string>() : std::string(fallback);
}

std::vector<std::string> StringList(std::string_view dottedPath) {
    const nlohmann::json* node = At(dottedPath);
    std::vector<std::string> out;
    if (!node || !node->is_array()) return out;
    for (const auto& item : *node) {
        // One wrong entry drops the texts already gathered, so callers never get a partial list.
        if (!item.is_string()) return {};
        out.push_back(item.get<std::string>());
    }
    return out;
}
}  // namespace wk::Settings
