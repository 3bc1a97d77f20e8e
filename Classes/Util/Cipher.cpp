/*
 * Wraps Crypto++ for the text formats used with the servers: AES-CBC, base64url and MD5. Each
 * operation is a filter that `runThrough` feeds in one go. `AESUtil` takes its key and IV from
 * `DataManager` on every call, so a changed session takes effect at once.
 */
#include "Util/Cipher.h"

#include "Manager/DataManager.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1  // MD5 is what the servers speak
#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kBase64Padding = '~';
constexpr size_t kBase64GroupLength = 4;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Passes the whole input through a filter and returns what comes out.
std::string runThrough(CryptoPP::Filter&& filter, std::string_view input) {
    std::string output;
    // The filter owns the attached sink and deletes it; the sink only refers to `output`.
    filter.Attach(new CryptoPP::StringSink(output));
    filter.Put(bytesOf(input), input.size());
    // Filters hold back incomplete blocks, and a hash comes out only here, so without this call
    // the end of the output would be missing.
    filter.MessageEnd();
    return output;
}

std::string runCipher(CryptoPP::StreamTransformation&& cipher, std::string_view input) {
    using CryptoPP::StreamTransformationFilter;
    // Encrypting 20 bytes gives 32, the last 12 being padded with zeros; 16 bytes stay 16, with no
    // extra block.
    return runThrough(StreamTransformationFilter(cipher, nullptr, StreamTransformationFilter::ZEROS_PADDING), input);
}

std::string withSessionKey(decltype(aesCBCEncryptStr)& cipher, std::string_view input) {
    const DataManager* store = DataManager::sharedInstance();
    const std::string key = store->getAES_KEY();
    const std::string iv = store->getAES_IV();
    // Checked up front because the cipher is handed bare pointers and reads a full block from the
    // IV whatever its real length.
    if (std::ssize(key) != store->getAES_KEY_SIZE() || iv.size() != CryptoPP::AES::BLOCKSIZE) return {};
    return cipher(bytesOf(key), key.size(), bytesOf(iv), input);
}

}  // namespace

std::string aesCBCEncryptStr(const unsigned char* key, size_t keyLength, const unsigned char* iv,
                             std::string_view text) {
    return runCipher(CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption(key, keyLength, iv), text);
}

std::string aesCBCDecryptStr(const unsigned char* key, size_t keyLength, const unsigned char* iv,
                             std::string_view text) {
    return runCipher(CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption(key, keyLength, iv), text);
}

std::string AESUtil::encode(std::string_view text) {
    return withSessionKey(aesCBCEncryptStr, text);
}

std::string AESUtil::decode(std::string_view bytes) {
    return withSessionKey(aesCBCDecryptStr, bytes);
}

std::string Base64Util::base64_encode(std::string_view bytes) {
    // The encoder adds no padding itself. One byte gives 2 characters and gets two "~"; three
    // bytes give 4 and get none.
    std::string text = runThrough(CryptoPP::Base64URLEncoder(), bytes);
    while (text.size() % kBase64GroupLength != 0) text += kBase64Padding;
    return text;
}

std::string Base64Util::base64_decode(std::string_view text) {
    // The padding lies outside the alphabet and is cut off here. If every character belongs to it,
    // the search gives `npos` and the whole text is kept.
    return runThrough(CryptoPP::Base64URLDecoder(), text.substr(0, text.find_first_not_of(kBase64Alphabet)));
}

std::string MD5Util::md5(std::string_view text) {
    CryptoPP::Weak::MD5 hash;
    const std::string digest = runThrough(CryptoPP::HashFilter(hash), text.substr(0, text.find('\0')));
    return runThrough(CryptoPP::HexEncoder(nullptr, /*uppercase=*/false), digest);
}
