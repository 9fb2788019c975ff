/*
 * Turns a scene into something that can be read or compared: DumpSceneJson writes the tree as JSON
 * text, and the digest functions fold it into one hash. Both take objects in tree order, parents
 * first, and identify each by its path. The digest takes in only the path, the object's own active
 * flag and its local transform, so tags and component state do not change it. The order of bytes
 * and calls matters, so two digests compare only when fed alike.
 */
#include "platform/core/scene_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/core/scene.h"

namespace wk {
namespace {
std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* p = o.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
    return path;
}

nlohmann::json Vec(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

std::string ComponentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "wk::Slime" becomes "Slime".
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::string DumpSceneJson(const Scene& scene) {
    nlohmann::json objects = nlohmann::json::array();
    scene.ForEachObject([&](GameObject& o) {
        nlohmann::json entry{{"path", PathOf(o)},
                             {"name", o.name},
                             {"tag", o.tag},
                             {"active", o.activeSelf()},
                             {"activeInHierarchy", o.activeInHierarchy()},
                             {"position", Vec(o.transform().localPosition())},
                             {"rotation", Vec(o.transform().localEulerAngles())},
                             {"scale", Vec(o.transform().localScale())}};
        nlohmann::json components = nlohmann::json::array();
        for (const auto& c : o.components()) {
            components.push_back(ComponentTypeName(*c));
            // An object has one text entry, so when several components give text the last one
            // wins.
            if (std::string text = c->DebugText(); !text.empty()) entry["text"] = text;
        }
        entry["components"] = components;
        objects.push_back(std::move(entry));
    });
    nlohmann::json doc{{"scene", scene.name()}, {"objects", objects}};
    return doc.dump(1);
}

void Digest::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}
void Digest::Add(const std::string& text) {
    Add(text.data(), text.size());
    // The length marks where the text ends; without it "ab" then "c" would hash like "a" then
    // "bc".
    Add(static_cast<int64_t>(text.size()));
}
void Digest::Add(float value) {
    // Hashes the exact bits, so 0.0 and -0.0 count as different.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(&bits, sizeof bits);
}
void Digest::Add(int64_t value) { Add(&value, sizeof value); }

std::string Digest::Hex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    // The lowest four bits go last: a hash of 0x1f puts f at index 15 and 1 at index 14, with
    // zeros before them.
    for (int i = 0; i < 16; ++i) out[15 - i] = digits[(hash_ >> (4 * i)) & 0xF];
    return out;
}

namespace {
void AddObject(GameObject& o, Digest& digest) {
    const Transform& t = o.transform();
    digest.Add(PathOf(o));
    digest.Add(static_cast<int64_t>(o.activeSelf()));
    for (const Vector3 v : {t.localPosition(), t.localEulerAngles(), t.localScale()}) {
        digest.Add(v.x);
        digest.Add(v.y);
        digest.Add(v.z);
    }
}

void AddTree(GameObject& o, Digest& digest) {
    AddObject(o, digest);
    for (int i = 0; i < o.transform().childCount(); ++i) AddTree(o.transform().GetChild(i).gameObject(), digest);
}
}  // namespace

void AddSceneToDigest(const Scene& scene, Digest& digest) {
    scene.ForEachObject([&](GameObject& o) { AddObject(o, digest); });
}

void AddSceneToDigestWithoutSurvivors(const Scene& scene, Digest& digest) {
    // Only the root is asked, and its whole subtree goes with it. With no survivors the result
    // equals that of AddSceneToDigest, as AddTree walks in the same order.
    for (GameObject* root : scene.Roots())
        if (!root->survivesSceneLoad()) AddTree(*root, digest);
}

}  // namespace wk
