// The cloud blob: which blobs load and which are refused before anything is written, the float text form,
// and the fallbacks that travel.
#include <cmath>
#include <cstring>
#include <limits>

#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "services/cloud_blob.h"
#include "store/protected_store_fixture.h"

namespace wk::test {
namespace {

constexpr CloudBlobLimits kLimits{20};

std::vector<std::string> Fields(const std::vector<uint8_t>& blob) {
    // Starting with one empty field means n colons give n + 1 fields and empty ones survive:
    // "a::b" becomes "a", "", "b". An empty blob gives a single empty field.
    std::vector<std::string> fields{""};
    for (uint8_t byte : blob) {
        if (byte == ':')
            fields.emplace_back();
        else
            fields.back() += static_cast<char>(byte);
    }
    return fields;
}

// Undoes Fields: a colon goes before every field but the first, so empty fields keep their place.
std::vector<uint8_t> Join(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? ":" : "") + fields[i];
    return {text.begin(), text.end()};
}

class CloudBlobTest : public ProtectedStoreTest {};

TEST_F(CloudBlobTest, BlobsAreAcceptedOrRefusedWhole) {
    const std::vector<std::string> valid = Fields(BuildCloudBlob());
    // The cases below address fields by position, 0 to 80, so a different count would make them
    // change the wrong field or index past the end.
    ASSERT_EQ(valid.size(), 81u);
    // Works on a copy of the valid fields, so exactly one field differs and a refusal can be
    // pinned on it.
    auto with = [&](int field, std::string value) {
        auto fields = valid;
        fields[static_cast<size_t>(field)] = std::move(value);
        return Join(fields);
    };
    // Keeps the first fields and drops the rest: 80 cuts off just the hero at index 80, while 79
    // cuts one more.
    auto without = [&](size_t keep) { return Join({valid.begin(), valid.begin() + static_cast<long>(keep)}); };
    // Where a limit matters, values on both sides of it appear: charArtifact 20 and 21, artifact
    // level 10 and 11, monLv 63 and 64. The same 9000000000 is accepted as gold but refused as
    // gem, because only gold may exceed 32 bits. A single comma passes as a decimal mark; a second
    // one does not.
    const struct {
        const char* what;
        std::vector<uint8_t> blob;
        bool accepted;
    } cases[] = {
        {"a valid blob", Join(valid), true},
        {"80 fields, no hero", without(80), true},
        {"79 fields", without(79), false},
        {"an old artifact string of 10", with(3, "1010101010"), true},
        {"an artifact string of 15", with(3, "000000000000000"), false},
        {"an artifact string of other marks", with(3, "0000000000000000000x"), false},
        {"charArtifact 20", with(4, "20"), true},
        {"charArtifact 21", with(5, "21"), false},
        {"charArtifact -1", with(6, "-1"), false},
        {"artifact level 10", with(7, "10"), true},
        {"artifact level 11", with(16, "11"), false},
        {"str 19", with(33, "19"), true},
        {"str 99", with(33, "99"), false},
        {"end -1", with(36, "-1"), false},
        {"monLv 0", with(26, "0"), false},
        {"monLv 63", with(26, "63"), true},
        {"monLv 64", with(26, "64"), false},
        {"distance NaN", with(27, "NaN"), false},
        {"playTime inf", with(63, "inf"), false},
        {"playTime 1,5", with(63, "1,5"), true},
        {"playTime 1,5,0", with(63, "1,5,0"), false},
        {"gold as text", with(28, "lots"), false},
        {"gold past 32 bits", with(28, "9000000000"), true},
        {"gem past 32 bits", with(29, "9000000000"), false},
        {"a wrong tag", with(0, "GPv1"), false},
        {"zero bytes", {}, false},
    };
    for (const auto& c : cases) {
        // Declared afresh for each case, so a reason left by an earlier refusal cannot satisfy the
        // check below.
        std::string why;
        const auto parsed = ParseCloudBlob(c.blob, kLimits, &why);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.what << ": " << why;
        if (!c.accepted) {
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

TEST_F(CloudBlobTest, TheHeroFieldAndAnEmptyStateLoadSafely) {
    std::vector<std::string> fields = Fields(BuildCloudBlob());
    const struct {
        std::string hero;
        int32_t loaded;
    } heroes[] = {{"2", 2}, {"1", 1}, {"3", 1}, {"x", 1}};
    // A hero outside 1 and 2, or one that is no number, does not refuse the blob; it loads as 1.
    // Starting with 2 means the following 1 has to overwrite a stored value.
    for (const auto& h : heroes) {
        fields[80] = h.hero;
        // An empty state is accepted as well and is stored as "new".
        fields[2] = "";
        const auto parsed = ParseCloudBlob(Join(fields), kLimits);
        ASSERT_TRUE(parsed) << h.hero;
        // Parsing only yields a result; the saved values change here, which is why the reads come
        // after this call.
        ApplyCloudProgress(*parsed);
        EXPECT_EQ(Saved::Get(Saved::kSelectCharacter), h.loaded) << h.hero;
        EXPECT_EQ(EncryptedPlayerPrefs::ReadString(Saved::kGameState.name), "new");
    }
}

TEST_F(CloudBlobTest, AValueWhoseCheckFailsTravelsAsItsFallback) {
    Saved::Set(Saved::kMonLv, 40);
    Saved::Set(Saved::kSelectCharacter, 2);
    Raw().SetInt("monLv", 41);  // edited by hand: its check record no longer matches
    Raw().SetInt("SelectCharacter", 2);
    // This time the check record is spoiled and the value left alone. As 2 is a valid hero, the 1
    // expected in field 80 can only be the fallback.
    Raw().SetString("SelectCharacter_encryption_check", "0");
    const auto fields = Fields(BuildCloudBlob());
    // Neither the saved 40 nor the edited 41 travels, but the fallback 1, which the parser's range
    // for monLv allows.
    EXPECT_EQ(fields[26], "1");
    EXPECT_EQ(fields[80], "1");
}

TEST_F(CloudBlobTest, FloatsReadBackAsTheSameFloat) {
    // Picked to strain the text form: a zero with a sign, fractions with no exact binary form,
    // 16777217 (2^24 + 1, which a float rounds to 16777216), and the largest and smallest positive
    // floats.
    const float values[] = {0.f,
                            -0.f,
                            1.5f,
                            0.1f,
                            1.f / 3,
                            123456.789f,
                            1e-7f,
                            16777217.f,
                            -2.5e-12f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (float value : values) {
        const std::string text = CloudFloatText(value);
        // Written text must not contain a comma, even though the reader accepts one as a decimal
        // mark.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const auto back = ParseCloudFloat(text);
        ASSERT_TRUE(back) << text;
        // Compares bytes because == treats -0 and 0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text;
    }
    EXPECT_EQ(ParseCloudFloat("2,25"), 2.25f);
    EXPECT_FALSE(ParseCloudFloat("1.5,2"));
    EXPECT_FALSE(ParseCloudFloat(""));
    EXPECT_FALSE(ParseCloudFloat("nan"));
    // Beyond the largest float, about 3.4e38, so it is refused rather than read as infinity.
    EXPECT_FALSE(ParseCloudFloat("1e39"));
}

}  // namespace
}  // namespace wk::test
