/*
 * Gives network code the installed display, or a blank one while none is.
 */
#include "Web/WebDisplay.h"

namespace {
WebDisplay* installed = nullptr;
}

WebDisplay& WebDisplay::current() {
    static WebDisplay blank;
    return installed ? *installed : blank;
}

void WebDisplay::install(WebDisplay* display) {
    installed = display;
}
