#pragma once

#include "Platform/SdkService.h"

// Each function calls one method of the Java class QuillmarshHelper, and does nothing where that is missing.

void initSdkJni();
void loginJni(int clientHandle);
void payJni(const SdkOrder& order, int clientHandle);
void logoutJni();
void clearSessionJni();
void openPageJni(const std::string& url);
void reLoginJni();
void sendGameInfoJni(const SdkRole& role);
void createRoleJni(const SdkRole& role);
void levelUpJni(const SdkRole& role);
void showUserCenterJni();
std::string getMacAdd();
