/*
 * Stores each value together with an MD5 digest and the index of the key that went into it.
 * Setters write the value and then its record through SaveEncryption; readers fetch the value,
 * turn it into the same text and let CheckEncryption rebuild the digest. A mismatch gives nullopt,
 * which the Get calls replace with the fallback. InstallKeys has to succeed first, because until
 * then writes are dropped and reads fail. The installed keys and the scratch texts are single
 * instances shared by all calls.
 */
#include "data/encrypted_player_prefs.h"

#include <algorithm>
#include <cmath>

#include "data/number_text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/md5.h"
#include "platform/store/preferences_store.h"

namespace wk {
namespace {
// The type names inside check texts: part of the save format.
constexpr std::string_view kIntType = "int";
constexpr std::string_view kLongType = "long";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

// Floats are checked by their thousandths, so changes below 0.001 keep the check.
constexpr float kFloatCheckScale = 1000.f;

// The key texts are usable only while installed is true. The digest builders index keys directly
// and rely on their callers having passed SecretsReady.
struct Secrets {
    std::string privateKey;
    std::vector<std::string> keys;
    bool installed = false;
    bool reportedMissing = false;
};

Secrets& State() {
    static Secrets secrets;
    return secrets;
}

// Compares plain character ranges, so the result does not depend on the locale.
bool IsLettersAndDigits(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// True when the secrets are there; the first use without them is reported once.
bool SecretsReady() {
    Secrets& secrets = State();
    if (secrets.installed) return true;
    if (!secrets.reportedMissing) {
        Log::Error(
            "Protected preferences used before the store keys were installed: reads give defaults and writes "
            "are refused");
        secrets.reportedMissing = true;
    }
    return false;
}

std::string Suffixed(std::string_view key, std::string_view suffix) {
    std::string name(key);
    name += suffix;
    return name;
}

// Texts reused by every check-record write and read, so saving a value during play allocates nothing once warm.
struct Scratch {
    // Separate texts, because SaveEncryption still holds the digest while it builds a store key in
    // name.
    std::string name, text, digest;
};

Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// The returned view points into out and lasts only until out is next changed, so each name must be
// used before the next one is built.
std::string_view SuffixedInto(std::string& out, std::string_view key, std::string_view suffix) {
    out.assign(key);
    out += suffix;
    return out;
}

// For the int 5 and key index 3 the digested text is "int_", the private key, "_", keys[3] and
// "_5". Changing the order or the separators would make existing saves fail their check. The type
// name keeps a record made for an int from passing as one for a long.
std::string ExpectedDigest(std::string_view typeName, std::size_t index, std::string_view valueText) {
    const Secrets& secrets = State();
    std::string text;
    text.append(typeName).append("_").append(secrets.privateKey).append("_").append(secrets.keys[index]).append("_");
    text.append(valueText);
    return EncryptedPlayerPrefs::Md5(text);
}

// ExpectedDigest into the scratch's digest.
const std::string& ExpectedDigestInScratch(std::string_view typeName, std::size_t index, std::string_view valueText) {
    // Writes use this copy and reads use ExpectedDigest, so both must build exactly the same text.
    const Secrets& secrets = State();
    Scratch& s = Buffers();
    s.text.assign(typeName).append("_").append(secrets.privateKey).append("_").append(secrets.keys[index]).append("_");
    s.text.append(valueText);
    Md5HexInto(s.text, s.digest);
    return s.digest;
}
}  // namespace

bool EncryptedPlayerPrefs::InstallKeys(std::string_view privateKey, const std::vector<std::string>& keys) {
    const bool wellFormed = IsLettersAndDigits(privateKey, kPrivateKeyLength) && keys.size() == kKeyCount &&
                            std::all_of(keys.begin(), keys.end(),
                                        [](const std::string& key) { return IsLettersAndDigits(key, kKeyLength); });
    // Everything is checked before anything is stored, so a rejected call leaves an earlier key
    // set in use.
    if (!wellFormed) {
        Log::Error("Store keys rejected: they must be a private key of {} letters or digits and {} keys of {}",
                   kPrivateKeyLength, kKeyCount, kKeyLength);
        return false;
    }
    Secrets& secrets = State();
    secrets.privateKey = privateKey;
    secrets.keys = keys;
    secrets.installed = true;
    // Lets a later use after ForgetKeys be reported again.
    secrets.reportedMissing = false;
    return true;
}

bool EncryptedPlayerPrefs::KeysInstalled() { return State().installed; }

// Empty while no keys are installed. The keys are joined in order, so the same keys in another
// order give another digest.
std::string EncryptedPlayerPrefs::KeysFingerprint() {
    const Secrets& secrets = State();
    if (!secrets.installed) return {};
    // Its own prefix, so the digest never equals a check record made from the same secrets.
    std::string text = "store key set";
    text.append("_").append(secrets.privateKey);
    for (const std::string& key : secrets.keys) text.append("_").append(key);
    return Md5(text);
}

// Clears only the memory: saved values stay in the store and pass their checks again once the same
// keys are installed.
void EncryptedPlayerPrefs::ForgetKeys() {
    Secrets& secrets = State();
    secrets.privateKey.clear();
    secrets.keys.clear();
    secrets.installed = false;
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int32_t value) {
    // Tested before the value is written, since a new value without a matching record would be
    // unreadable.
    if (!SecretsReady()) return;
    PlayerPrefs::Get().SetInt(key, value);
    SaveEncryption(key, kIntType, std::to_string(value));
}

void EncryptedPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    if (!SecretsReady()) return;
    const std::string text = std::to_string(value);
    PlayerPrefs::Get().SetString(key, text);
    SaveEncryption(key, kLongType, text);
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!SecretsReady()) return;
    PlayerPrefs::Get().SetFloat(key, value);
    // The record covers the thousandths text, while the store gets the float itself.
    SaveEncryption(key, kFloatType, FloatValueText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!SecretsReady()) return;
    PlayerPrefs::Get().SetString(key, value);
    SaveEncryption(key, kStringType, value);
}

std::optional<int32_t> EncryptedPlayerPrefs::ReadInt(std::string_view key) {
    const int32_t raw = PlayerPrefs::Get().GetInt(key);
    // A key never saved has no check record, so the number the store gives for it is not taken for
    // a saved one.
    if (!CheckEncryption(key, kIntType, std::to_string(raw))) return std::nullopt;
    return raw;
}

std::optional<int64_t> EncryptedPlayerPrefs::ReadLong(std::string_view key) {
    const PreferencesStore& store = PlayerPrefs::Get();
    const std::string text = store.GetString(key);
    // A value once stored as a 32-bit integer still reads through the integer entry.
    const std::optional<int64_t> raw = text.empty() ? std::optional<int64_t>(store.GetInt(key)) : ParseInt64(text);
    // The check runs over the number printed anew, so both the text entry and the integer entry
    // are compared in the form SetLong used.
    if (!raw || !CheckEncryption(key, kLongType, std::to_string(*raw))) return std::nullopt;
    return raw;
}

std::optional<float> EncryptedPlayerPrefs::ReadFloat(std::string_view key) {
    const float raw = PlayerPrefs::Get().GetFloat(key);
    if (!CheckEncryption(key, kFloatType, FloatValueText(raw))) return std::nullopt;
    return raw;
}

std::optional<std::string> EncryptedPlayerPrefs::ReadString(std::string_view key) {
    std::string raw = PlayerPrefs::Get().GetString(key);
    // A saved empty string has a record and reads back as empty, while a key never saved gives
    // nullopt.
    if (!CheckEncryption(key, kStringType, raw)) return std::nullopt;
    return raw;
}

int32_t EncryptedPlayerPrefs::GetInt(std::string_view key, int32_t fallback) { return ReadInt(key).value_or(fallback); }
int64_t EncryptedPlayerPrefs::GetLong(std::string_view key, int64_t fallback) {
    return ReadLong(key).value_or(fallback);
}
float EncryptedPlayerPrefs::GetFloat(std::string_view key, float fallback) { return ReadFloat(key).value_or(fallback); }

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    std::optional<std::string> value = ReadString(key);
    return value ? std::move(*value) : std::string(fallback);
}

// Looks only for the value and skips the check, so it can be true for a key whose Read call gives
// nullopt.
bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return PlayerPrefs::Get().HasKey(key); }

// Removes all three entries, so that no check record outlives its value.
void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
    PreferencesStore& store = PlayerPrefs::Get();
    store.DeleteKey(key);
    store.DeleteKey(Suffixed(key, kCheckSuffix));
    store.DeleteKey(Suffixed(key, kUsedKeySuffix));
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view typeName, std::string_view valueText) {
    if (!SecretsReady()) return;
    // The key is drawn anew on each save, so saving the same value twice may leave different
    // records; the index is stored so that the check can find the key again.
    const int32_t index = Random::Range(0, static_cast<int>(kKeyCount));
    PreferencesStore& store = PlayerPrefs::Get();
    Scratch& s = Buffers();
    const std::string& digest = ExpectedDigestInScratch(typeName, static_cast<std::size_t>(index), valueText);
    store.SetString(SuffixedInto(s.name, key, kCheckSuffix), digest);
    store.SetInt(SuffixedInto(s.name, key, kUsedKeySuffix), index);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view typeName,
                                           std::string_view valueText) {
    if (!SecretsReady()) return false;
    const PreferencesStore& store = PlayerPrefs::Get();
    const int32_t index = store.GetInt(Suffixed(key, kUsedKeySuffix));
    // The index comes from the store and is about to select an element of keys, so -1 or kKeyCount
    // itself fails the check here.
    if (index < 0 || index >= static_cast<int32_t>(kKeyCount)) return false;
    const std::string checkKey = Suffixed(key, kCheckSuffix);
    if (!store.HasKey(checkKey)) return false;
    return store.GetString(checkKey) == ExpectedDigest(typeName, static_cast<std::size_t>(index), valueText);
}

std::string EncryptedPlayerPrefs::Md5(std::string_view text) { return Md5Hex(text); }

// Plain integral digits with no exponent, however large: 3e38 gives all 39 digits, exactly. Infinities are
// "inf" and "-inf", NaN is "nan", and a negative zero is "0".
std::string EncryptedPlayerPrefs::FloatValueText(float value) {
    // Rounds down, not toward zero: 1.2345 gives 1234, 0.0005 gives 0 and -0.0005 gives -1.
    const float thousandths = std::floor(value * kFloatCheckScale);
    if (std::isnan(thousandths)) return "nan";
    // Finite values beyond about 3.4e35 in size end here too, because multiplying them by 1000
    // overflows a float.
    if (std::isinf(thousandths)) return thousandths > 0.f ? "inf" : "-inf";
    // Negative zero compares equal to zero; without this line it would be printed with a minus
    // sign and get a different digest.
    if (thousandths == 0.f) return "0";
    return fmt::format("{:.0f}", thousandths);
}

}  // namespace wk
