#pragma once
// MD5 digests for the protected store's check records.
#include <string>
#include <string_view>

namespace wk {

// The MD5 digest (RFC 1321) of the bytes of `text` as 32 lowercase hexadecimal digits; empty if the digest fails.
std::string Md5Hex(std::string_view text);
// The same digits written into `hex`, reusing its storage (cleared when the digest fails).
void Md5HexInto(std::string_view text, std::string& hex);

}  // namespace wk
