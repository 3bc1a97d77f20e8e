/*
 * Turns plain text into URL-safe text and back under a key that the constructor derives once from
 * the cookie. Sealing pads with zeros, encrypts, encodes as Base64 and swaps the signs; opening
 * takes the same steps backwards. Both go through one routine that handles whole 16-byte blocks
 * only, so each caller sees to the length first. Key and vector never change afterwards, so calls
 * may come in any order.
 */
#include "sandbox/server/wire/SessionCipher.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace server {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::string_view kStandardSigns = "+/=";
constexpr std::string_view kUrlSigns = "-_~";

using Digest = std::array<unsigned char, 16>;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hexOf(const Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void translate(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t index = 0; index < from.size(); ++index)
        std::replace(text.begin(), text.end(), from[index], to[index]);
}

}  // namespace

SessionCipher::SessionCipher(const std::string& cookie, std::string initialisationVector)
    : m_initialisationVector(std::move(initialisationVector)) {
    Digest digest;
    EVP_Digest(cookie.data(), cookie.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // AES-256 reads 32 key bytes, and the 16 digest bytes written in hex are exactly 32
    // characters.
    m_key = hexOf(digest);
    // The cipher reads 16 bytes whatever the string holds, so a shorter vector is filled with
    // zeros and a longer one is cut.
    m_initialisationVector.resize(kBlockSize);
}

std::string SessionCipher::seal(std::string plain) const {
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and an empty text stays empty.
    plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    const std::string blocks = apply(plain, true);
    // The encoder also writes a closing zero byte: 16 bytes need 24 characters and that one, and
    // 33 are reserved. The resize below drops the surplus.
    std::string text(blocks.size() * 2 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(blocks), static_cast<int>(blocks.size())));
    translate(text, kStandardSigns, kUrlSigns);
    return text;
}

std::optional<std::string> SessionCipher::open(std::string sealed) const {
    if (sealed.find_first_of(kStandardSigns) != std::string::npos) return std::nullopt;
    // Counted before the signs are swapped back, since EVP_DecodeBlock includes padding in its
    // result: 24 characters ending in two "~" give 18, less 2 is 16.
    const auto padding = std::count(sealed.begin(), sealed.end(), '~');
    translate(sealed, kUrlSigns, kStandardSigns);
    std::string blocks(sealed.size(), '\0');
    const auto size = EVP_DecodeBlock(bytesOf(blocks), bytesOf(sealed), static_cast<int>(sealed.size())) - padding;
    // A failed decoding returns -1, which stays negative after the subtraction. The sign is tested
    // first because the remainder is taken unsigned.
    if (size < 0 || size % kBlockSize != 0) return std::nullopt;
    blocks.resize(size);
    std::string plain = apply(blocks, false);
    // If the text is all zeros or empty, nothing is found, and npos + 1 wraps to 0, which erases
    // everything.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string SessionCipher::apply(const std::string& blocks, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(m_key), bytesOf(m_initialisationVector),
                      encrypt);
    // Without padding the output is as long as the input and no block is held back, so one update
    // does the whole work.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    std::string result(blocks.size(), '\0');
    int written = 0;
    EVP_CipherUpdate(context.get(), bytesOf(result), &written, bytesOf(blocks), static_cast<int>(blocks.size()));
    return result;
}

std::string newCookie() {
    Digest noise;
    RAND_bytes(noise.data(), noise.size());
    return hexOf(noise);
}

}  // namespace server
