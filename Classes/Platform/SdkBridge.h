#pragma once

#include "Platform/SdkService.h"

// Each function calls one method of the Java class QuillmarshHelper, and does nothing where that is missing.

void initSdkJni();
void loginJni(int clientHandle);
/// The arguments in the order of the Java method.
void payJni(double price, int diamonds, const std::string& productName, const std::string& orderId,
            const std::string& orderNumber, const std::string& roleName, const std::string& diamond,
            const std::string& submitTime, int clientHandle);
void logoutJni();
void clearSessionJni();
void openPageJni(const std::string& url);
void reLoginJni();
void sendGameInfoJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                     const std::string& serverName);
void createRoleJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                   const std::string& serverName);
void levelUpJni(int playerId, const std::string& playerName, int playerLevel, int serverId,
                const std::string& serverName);
void showUserCenterJni();
std::string getMacAdd();
