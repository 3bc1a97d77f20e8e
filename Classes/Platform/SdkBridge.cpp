#include "Platform/SdkBridge.h"

#include "engine/Io/Jni.h"

using engine::Jni;

namespace {

constexpr const char* kHelperClass = "cn/tavomir/quillmarsh/QuillmarshHelper";

void callHelper(const char* name, const char* signature = "()V", const std::vector<Jni::Argument>& arguments = {}) {
    Jni::callOnInstance(kHelperClass, {"getActivityInstance", "()Ljava/lang/Object;"}, {name, signature}, arguments);
}

void reportRole(const char* name, const SdkRole& role) {
    callHelper(name, "(ILjava/lang/String;IILjava/lang/String;)V",
               {role.playerId, role.playerName, role.playerLevel, role.serverId, role.serverName});
}

}  // namespace

void initSdkJni() {
    callHelper("initSdk");
}

void loginJni(int clientHandle) {
    callHelper("login", "(I)V", {clientHandle});
}

void payJni(const SdkOrder& order, int clientHandle) {
    SdkParams params = order.params;
    callHelper("pay",
               "(DILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
               "lang/String;I)V",
               {order.price, static_cast<int>(order.diamonds), order.productName, params["orderId"], order.orderNumber,
                params["roleName"], params["diamond"], params["submitTime"], clientHandle});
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

void sendGameInfoJni(const SdkRole& role) {
    reportRole("sendGameInfo", role);
}

void createRoleJni(const SdkRole& role) {
    reportRole("createRole", role);
}

void levelUpJni(const SdkRole& role) {
    reportRole("levelUp", role);
}

void showUserCenterJni() {
    callHelper("showUserCenter");
}

std::string getMacAdd() {
    return Jni::callStaticString(kHelperClass, {"getMacAddress", "()Ljava/lang/String;"}).value_or("");
}
