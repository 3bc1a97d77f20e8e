#pragma once

#include "Prelude.h"

/// Holds what the screens show against what the server answered: while the reply to a request that was refused,
/// arrived broken or never came is handled, nothing may look like a success of that request.
///
/// `WebClient` watches each handler, the envelope's reader gives the verdict, and the places that tell of a success
/// (a worded tip, a gain notice, a dialog or showcase) name themselves. A success shown for a failure is complained of
/// to the listener, by default the error log.
class ReplyWatch {
public:
    enum class Verdict { unread, accepted, refused, broken, lost };

    /// For as long as the handler of one response runs. `delivered` is false for a transfer that failed.
    class Scope {
    public:
        Scope(const std::string& url, bool delivered);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// What the envelope of the reply being handled says.
    static void judge(Verdict verdict);
    /// Something that the player takes for a success is being shown, such as "tip STRING_X".
    static void success(std::string what);
    /// The same for a dialog or overlay, named by its class.
    static void successOf(const Object& shown);

    /// Each complaint names the path, the verdict and what was shown; an empty function restores the log.
    static void setListener(std::function<void(const std::string& complaint)> listener);
};
