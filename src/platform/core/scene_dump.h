#pragma once
// Views of a running scene for developers, support and determinism checks.
#include <cstdint>
#include <string>

namespace wk {

class Scene;
class Component;

// The scene tree as JSON: every object's path, name, tag, active flag, local transform, component type names,
// and the text of labels.
std::string DumpSceneJson(const Scene& scene);

// A 64-bit FNV-1a digest folded over text and numbers, for comparing runs.
class Digest {
public:
    void Add(const void* data, size_t size);
    void Add(const std::string& text);
    void Add(float value);
    void Add(int64_t value);
    uint64_t value() const { return hash_; }
    std::string Hex() const;

private:
    uint64_t hash_ = 1469598103934665603ull;
};

// Folds every object's path, active flag and transform into the digest, in tree order.
void AddSceneToDigest(const Scene& scene, Digest& digest);
// The same, leaving out the objects that outlive scene loads (and what hangs under them).
void AddSceneToDigestWithoutSurvivors(const Scene& scene, Digest& digest);

// A readable name of a component's type ("CharacterManager", "Label").
std::string ComponentTypeName(const Component& component);

}  // namespace wk
