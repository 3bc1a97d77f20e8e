#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// AES-CBC with zero padding. The key has 16, 24 or 32 bytes, the IV 16.
std::string aesCBCEncryptStr(const unsigned char* key, size_t keyLength, const unsigned char* iv,
                             std::string_view text);
/// Keeps the padding. Throws a `std::exception` when the length is no multiple of 16.
std::string aesCBCDecryptStr(const unsigned char* key, size_t keyLength, const unsigned char* iv,
                             std::string_view text);

/// The cipher of requests and replies, keyed by the current session. Without a session both give the empty text.
class AESUtil {
public:
    static std::string encode(std::string_view text);
    /// Throws as `aesCBCDecryptStr` does.
    static std::string decode(std::string_view bytes);
};

/// Base64url with "~" as its padding.
class Base64Util {
public:
    static std::string base64_encode(std::string_view bytes);
    /// Reads up to the first character outside the alphabet, so it never fails.
    static std::string base64_decode(std::string_view text);
};

class MD5Util {
public:
    /// 32 lower-case hex digits, for the text up to its first zero byte.
    static std::string md5(std::string_view text);
};
