/*
 * Undoes the base64, then the cipher; a standard exception from either gives empty text.
 */
#include "Web/ReplyEnvelope.h"

#include "Util/Cipher.h"

namespace envelope {

std::string decrypt(std::string_view text) {
    try {
        return AESUtil::decode(Base64Util::base64_decode(text));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace envelope
