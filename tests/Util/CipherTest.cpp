/*
 * Checks the cipher for requests, its Base64 variant and the cookies that supply the key. Cookies
 * enter through receiveCookie, and the session taken from them is hashed into the AES key, so
 * encoding gives nothing until a cookie has arrived.
 */
#include "Util/Cipher.h"

#include "Manager/CookieManager.h"
#include "Manager/DataManager.h"
#include "support/GameFixture.h"

using CipherTest = BareGameFixture;

namespace {
void receiveCookie(const std::string& name, const std::string& value) {
    // Seven fields parted by tabs, with the name and the value last.
    CookieManager::sharedInstance()->addCookie("host\tFALSE\t/\tFALSE\t0\t" + name + "\t" + value);
}
}  // namespace

TEST_F(CipherTest, TheSessionCookieKeysTheCipher) {
    const std::string query = "missionId=3&star=2&version=1.0.0";
    EXPECT_EQ(AESUtil::encode(query), "");
    EXPECT_EQ(AESUtil::decode(query), "");

    receiveCookie("session", "abc123");
    // The key is the MD5 of the cookie's value, "abc123", written as hex.
    EXPECT_EQ(DataManager::sharedInstance()->getAES_KEY(), "e9a5b934db6905019371cfe0d9a9ede8");
    EXPECT_EQ(Base64Util::base64_encode(AESUtil::encode(query)), "pE2AzRvDRjwtNV2nYEAEW0aZTNYV3R-Jd5S-4zDupns~");
}

TEST_F(CipherTest, PadsWithZerosAndKeepsThem) {
    receiveCookie("session", "abc123");
    const std::string text(17, 'x');
    EXPECT_EQ(AESUtil::encode(""), "");
    // 17 bytes fill up to two blocks of 16, so 15 zeros come back with the text.
    EXPECT_EQ(AESUtil::decode(AESUtil::encode(text)), text + std::string(15, '\0'));
    EXPECT_THROW(AESUtil::decode(text), std::exception);
}

TEST_F(CipherTest, Base64PadsWithTildesAndStopsAtAForeignCharacter) {
    const std::pair<const char*, const char*> pairs[] = {
        {"", ""}, {"a", "YQ~~"}, {"ab", "YWI~"}, {"abc", "YWJj"}, {"\xFB\xFF\xFE", "-__-"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64Util::base64_encode(bytes), text);
        EXPECT_EQ(Base64Util::base64_decode(text), bytes);
    }
    // The last text ends in a lone character, whose six bits make no whole byte and are dropped.
    for (const char* text : {"YWJj=YWJj", "YWJj+YWJj", "YWJj\nYWJj", "YWJjY"}) {
        EXPECT_EQ(Base64Util::base64_decode(text), "abc") << text;
    }
    EXPECT_EQ(Base64Util::base64_encode(std::string(300, 'x')).size(), 400u);
}

TEST_F(CipherTest, CookiesAreSentByNameAndOnlyAValueChangesTheSession) {
    receiveCookie("b", "old");
    receiveCookie("b", "2");
    receiveCookie("a", "1");
    receiveCookie("c", "");
    CookieManager::sharedInstance()->addCookie("no tabs");

    EXPECT_EQ(CookieManager::sharedInstance()->getCookieString(), "a=1;b=2;");
    // This is the MD5 of "1", the value of cookie a. Cookie c came later, but its empty value left
    // the session as it was.
    EXPECT_EQ(DataManager::sharedInstance()->getMD5SessionId(), "c4ca4238a0b923820dcc509a6f75849b");
}
