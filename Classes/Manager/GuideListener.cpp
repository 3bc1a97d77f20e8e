/*
 * Hands out the installed listener, or a silent default, so that callers need no null check.
 */
#include "Manager/GuideListener.h"

namespace {
GuideListener* installedListener = nullptr;
}

GuideListener& GuideListener::current() {
    static GuideListener silent;
    return installedListener ? *installedListener : silent;
}

void GuideListener::install(GuideListener* listener) {
    installedListener = listener;
}
