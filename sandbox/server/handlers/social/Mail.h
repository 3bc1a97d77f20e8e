#pragma once

#include "sandbox/server/Handler.h"

namespace server {

/// A mail from the system. Each attachment is `{type, id, count}`.
void sendMail(Player& player, const std::string& title, const std::string& content,
              const std::vector<Value>& attachments = {});
int unreadMailCount(Player& player);

}  // namespace server
