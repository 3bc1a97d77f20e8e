#pragma once

#include "Prelude.h"

/// One of the game's own accounts that has logged in on this device.
struct RememberedLogin {
    static constexpr int kVisitor = 0;
    static constexpr int kNamed = 1;

    int userId = 0;
    int type = kNamed;
    std::string name;
};

/// The list of them in the settings. The platform has no protected storage, so a password is known only until the
/// process ends.
namespace logins {

std::vector<RememberedLogin> all();
/// The default account first, then the others as stored.
std::vector<RememberedLogin> defaultFirst();
/// With no default saved the first entry becomes it. Nothing when the default is not in the list.
std::optional<RememberedLogin> chooseDefault();

bool has(const std::string& name);
void append(int userId, const std::string& name);
/// When the account was the default, the first that remains takes its place.
void remove(int userId);

void keepPassword(const std::string& name, const std::string& password);
/// Empty when it is not known.
std::string passwordOf(const std::string& name);

}  // namespace logins
