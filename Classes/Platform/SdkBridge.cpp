/*
 * Turns plain C++ calls into JNI calls on the Java helper. Most functions name a Java method with
 * its signature and go through callHelper, which runs it on the object that getActivityInstance
 * returns. The three role reports differ only in the method's name, so they share reportRole.
 * Clients cross over as integer handles, so Java holds no C++ pointer, and getMacAdd is the one
 * call that brings a value back.
 */
#include "Platform/SdkBridge.h"

#include "engine/Io/Jni.h"

using engine::Jni;

namespace {

constexpr const char* kHelperClass = "cn/tavomir/quillmarsh/QuillmarshHelper";

// The default signature means no arguments and no result. With arguments it must be spelled out,
// because JNI finds a method by its name and signature together.
void callHelper(const char* name, const char* signature = "()V", const std::vector<Jni::Argument>& arguments = {}) {
    Jni::callOnInstance(kHelperClass, {"getActivityInstance", "()Ljava/lang/Object;"}, {name, signature}, arguments);
}

void reportRole(const char* name, int playerId, const std::string& playerName, int playerLevel, int serverId,
                const std::string& serverName) {
    callHelper(name, "(ILjava/lang/String;IILjava/lang/String;)V",
               {playerId, playerName, playerLevel, serverId, serverName});
}

}  // namespace

void initSdkJni() {
    callHelper("initSdk");
}

void loginJni(int clientHandle) {
    callHelper("login", "(I)V", {clientHandle});
}

void payJni(double price, int diamonds, const std::string& productName, const std::string& orderId,
            const std::string& orderNumber, const std::string& roleName, const std::string& diamond,
            const std::string& submitTime, int clientHandle) {
    // Stands for a double, an int, six strings and an int; the two literals are joined into one.
    // The six strings share a type, so swapping two of them would still match the signature and go
    // unnoticed.
    callHelper("pay",
               "(DILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
               "lang/String;I)V",
               {price, diamonds, productName, orderId, orderNumber, roleName, diamond, submitTime, clientHandle});
}

void logoutJni() {
    callHelper("logout");
}

void clearSessionJni() {
    callHelper("clearSession");
}

void openPageJni(const std::string& url) {
    callHelper("openPage", "(Ljava/lang/String;)V", {url});
}

void reLoginJni() {
    callHelper("reLogin");
}

void sendGameInfoJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                     const std::string& serverName) {
    reportRole("sendGameInfo", playerId, playerName, playerLevel, serverId, serverName);
}

void createRoleJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                   const std::string& serverName) {
    reportRole("createRole", playerId, playerName, playerLevel, serverId, serverName);
}

void levelUpJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                const std::string& serverName) {
    reportRole("levelUp", playerId, playerName, playerLevel, serverId, serverName);
}

void showUserCenterJni() {
    callHelper("showUserCenter");
}

std::string getMacAdd() {
    // A missing answer becomes an empty string, which GamePlatform passes on as an address the
    // platform does not tell.
    return Jni::callStaticString(kHelperClass, {"getMacAddress", "()Ljava/lang/String;"}).value_or("");
}
