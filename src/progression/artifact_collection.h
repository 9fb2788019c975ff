#pragma once
// The twenty artifacts the player owns across runs, the levels of the ten Endless ones, the dragon count and
// the six secret deeds, all kept in the protected store.
#include <array>
#include <cstdint>
#include <string>

namespace wk {

// The six secret deeds, in the order of their saved flags.
enum class ArtifactDeed { Deco, Death, Chest, Potion, Technic, Sky };

class ArtifactCollection {
public:
    static constexpr int32_t kCount = 20;
    static constexpr int32_t kStoryCount = 10;
    static constexpr int32_t kFirstEndless = 11;
    static constexpr int32_t kMaxLevel = 10;
    static constexpr int32_t kDragonPayouts = 4;

    // Reads "artifact" (a 10-character value reads with ten "0" after it), the ten levels, the dragon count and
    // the deed flags.
    void Load();

    // 1 when artifact num is owned, 0 when not; a number outside 1…20 or a missing character counts as 0.
    int32_t GetArtifactState(int32_t num) const;
    // How many of artifacts 1…cnt are owned.
    int32_t GetArtifactCount(int32_t cnt) const;
    // Marks artifact num owned and saves the collection as 20 characters; other numbers change nothing.
    void SetArtifact(int32_t num);
    const std::string& artifact() const { return artifact_; }

    // The level of Endless artifact num (0 never found); 0 for any other number.
    int32_t Level(int32_t num) const;
    // Raises Endless artifact num by one level, never above 10, and saves it; returns the new level, or 0
    // for a number outside 11…20.
    int32_t RaiseLevel(int32_t num);
    // The level of num is 10; false for num outside 11…20.
    bool IsArftifactMaxLevel(int32_t num) const;
    // The ten levels add up to exactly 100.
    bool IsAllArifactMaxLevel() const;
    // The first of 11…20 whose level is not 10, or 0.
    int32_t GetArtfactNotMaxNum() const;
    const std::array<int32_t, 10>& levels() const { return levels_; }

    int32_t GetDragonArtifactCount() const { return countDragonArtifact_; }
    // Counts a dragon kill that paid an artifact, and saves the count.
    void IncreaseDragonArtifact();

    bool HasDeed(ArtifactDeed deed) const { return deeds_[static_cast<size_t>(deed)]; }
    // Marks the deed done and saves its flag as 1.
    void MarkDeed(ArtifactDeed deed);

private:
    std::string artifact_ = std::string(kCount, '0');
    std::array<int32_t, 10> levels_{};
    int32_t countDragonArtifact_ = 0;
    std::array<bool, 6> deeds_{};
};

}  // namespace wk
