#pragma once
// The protected preferences store: every value sits beside a check record (an MD5 digest of the value with a
// secret), so a value edited by hand no longer matches and reads as the caller's default. Values stay readable.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class EncryptedPlayerPrefs final {
public:
    EncryptedPlayerPrefs() = delete;

    static constexpr std::string_view kCheckSuffix = "_encryption_check";
    static constexpr std::string_view kUsedKeySuffix = "_used_key";
    static constexpr std::size_t kPrivateKeyLength = 20;
    static constexpr std::size_t kKeyCount = 5;
    static constexpr std::size_t kKeyLength = 8;

    // Installs the secrets (letters and digits only, of the lengths above; the keys' order is part of the
    // save format); false, with the old secrets kept, when they do not have that shape.
    static bool InstallKeys(std::string_view privateKey, const std::vector<std::string>& keys);
    // True once InstallKeys() has succeeded and ForgetKeys() has not been called since.
    static bool KeysInstalled();
    // Drops the installed secrets, as erasing the whole store does.
    static void ForgetKeys();
    // A digest that tells one installed key set from another but gives no key back; empty without keys.
    static std::string KeysFingerprint();

    // Each write sets the value and its check record (three platform entries) with no commit in between, so
    // they reach the file together. Without installed keys nothing is written.
    static void SetInt(std::string_view key, int32_t value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The value when its check record matches; empty when it is missing, edited or unreadable.
    static std::optional<int32_t> ReadInt(std::string_view key);
    static std::optional<int64_t> ReadLong(std::string_view key);
    static std::optional<float> ReadFloat(std::string_view key);
    static std::optional<std::string> ReadString(std::string_view key);

    // The value when its check record matches, else `fallback`.
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static int64_t GetLong(std::string_view key, int64_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    // True when the value entry exists, whether or not its check passes.
    static bool HasKey(std::string_view key);
    // Removes the value and both check entries.
    static void DeleteKey(std::string_view key);

    // Stores a check record for the value text under a key index drawn from the program's random sequence.
    static void SaveEncryption(std::string_view key, std::string_view typeName, std::string_view valueText);
    // True exactly when the stored check record matches the value text.
    static bool CheckEncryption(std::string_view key, std::string_view typeName, std::string_view valueText);
    // The MD5 digest of the text as 32 lowercase hexadecimal digits.
    static std::string Md5(std::string_view text);
    // The value text of a float in check records: floor(value x 1000) in single precision, as plain digits.
    static std::string FloatValueText(float value);
};

}  // namespace wk
