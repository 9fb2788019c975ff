/*
 * Hashes a text in one OpenSSL call and spells the digest in hexadecimal; the returning form wraps
 * the one that fills a caller's string.
 */
#include "platform/store/md5.h"

#include <openssl/evp.h>

#include "platform/core/log.h"

namespace wk {

std::string Md5Hex(std::string_view text) {
    std::string hex;
    Md5HexInto(text, hex);
    return hex;
}

void Md5HexInto(std::string_view text, std::string& hex) {
    hex.clear();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Log::Error("MD5 digest failed");
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits go first, so byte 0x3a becomes "3" and then "a".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
}

}  // namespace wk
