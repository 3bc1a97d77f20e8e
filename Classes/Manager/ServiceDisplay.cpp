/*
 * Hands out the installed display, or a blank one whose calls show nothing.
 */
#include "Manager/ServiceDisplay.h"

namespace {
ServiceDisplay* installed = nullptr;
}

ServiceDisplay& ServiceDisplay::current() {
    static ServiceDisplay blank;
    return installed ? *installed : blank;
}

void ServiceDisplay::install(ServiceDisplay* display) {
    installed = display;
}
