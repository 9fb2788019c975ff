/*
 * Holds the owned artifacts, the Endless levels, the dragon count and the deeds in memory, and
 * writes each change to Saved at once. Queries read memory only, so Load must run first; a change
 * made before it would save a value built on the defaults. Ownership is a string with one
 * character per artifact, '1' for owned, at index num - 1, while levels are indexed from
 * kFirstEndless.
 */
#include "progression/artifact_collection.h"

#include <algorithm>

#include "data/saved_state_catalogue.h"

namespace wk {

namespace {
constexpr size_t kOldCollectionLength = 10;
constexpr int32_t kAllMaxLevels = 100;

bool IsEndless(int32_t num) { return num >= ArtifactCollection::kFirstEndless && num <= ArtifactCollection::kCount; }
// Only for numbers that IsEndless accepts: a smaller one turns negative and wraps to a huge index
// in the cast.
size_t LevelIndex(int32_t num) { return static_cast<size_t>(num - ArtifactCollection::kFirstEndless); }
}  // namespace

void ArtifactCollection::Load() {
    artifact_ = Saved::Get(Saved::kArtifact);
    // Saves from before the Endless set hold only the Story ten.
    if (artifact_.size() == kOldCollectionLength) artifact_ += std::string(kOldCollectionLength, '0');
    // The current value is passed as the fallback, so a level with no saved entry stays as it was.
    for (size_t i = 0; i < levels_.size(); ++i) levels_[i] = Saved::Get(Saved::kArtifactLevels[i], levels_[i]);
    countDragonArtifact_ = Saved::Get(Saved::kCountDragonArtifact, countDragonArtifact_);
    for (size_t i = 0; i < deeds_.size(); ++i) deeds_[i] = Saved::Get(Saved::kArtifactDeeds[i], 0) == 1;
}

int32_t ArtifactCollection::GetArtifactState(int32_t num) const {
    if (num < 1 || num > kCount) return 0;
    const auto at = static_cast<size_t>(num - 1);
    // A string too short for the number, or any character but '1', counts as not owned.
    return at < artifact_.size() && artifact_[at] == '1' ? 1 : 0;
}

int32_t ArtifactCollection::GetArtifactCount(int32_t cnt) const {
    int32_t owned = 0;
    // A cnt of 10 counts the Story set alone; one above kCount is cut to it, and 0 or less gives
    // 0.
    for (int32_t n = 1; n <= std::min(cnt, kCount); ++n) owned += GetArtifactState(n);
    return owned;
}

void ArtifactCollection::SetArtifact(int32_t num) {
    if (num < 1 || num > kCount) return;
    // A short value is padded so that what is written always names all twenty.
    if (artifact_.size() < static_cast<size_t>(kCount)) artifact_.resize(static_cast<size_t>(kCount), '0');
    artifact_[static_cast<size_t>(num - 1)] = '1';
    Saved::Set(Saved::kArtifact, artifact_);
}

int32_t ArtifactCollection::Level(int32_t num) const { return IsEndless(num) ? levels_[LevelIndex(num)] : 0; }

// Gives the new level, or 0 for a number without levels. It does not mark the artifact as owned;
// SetArtifact does that.
int32_t ArtifactCollection::RaiseLevel(int32_t num) {
    if (!IsEndless(num)) return 0;
    int32_t& level = levels_[LevelIndex(num)];
    // A stored level above the top is brought back to it by the next find.
    level = std::min(level + 1, kMaxLevel);
    Saved::Set(Saved::kArtifactLevels[LevelIndex(num)], level);
    return level;
}

bool ArtifactCollection::IsArftifactMaxLevel(int32_t num) const { return IsEndless(num) && Level(num) == kMaxLevel; }

bool ArtifactCollection::IsAllArifactMaxLevel() const {
    int32_t sum = 0;
    for (int32_t level : levels_) sum += level;
    return sum == kAllMaxLevels;
}

// Gives the lowest Endless number whose level is not exactly the top, or 0 when there is none.
int32_t ArtifactCollection::GetArtfactNotMaxNum() const {
    for (int32_t num = kFirstEndless; num <= kCount; ++num)
        if (Level(num) != kMaxLevel) return num;
    return 0;
}

void ArtifactCollection::IncreaseDragonArtifact() {
    ++countDragonArtifact_;
    Saved::Set(Saved::kCountDragonArtifact, countDragonArtifact_);
}

// The enum's value indexes both the flags and their saved keys, so the two orders must agree. The
// stored 1 is what Load tests for, and marking a deed twice changes nothing.
void ArtifactCollection::MarkDeed(ArtifactDeed deed) {
    deeds_[static_cast<size_t>(deed)] = true;
    Saved::Set(Saved::kArtifactDeeds[static_cast<size_t>(deed)], 1);
}

}  // namespace wk
