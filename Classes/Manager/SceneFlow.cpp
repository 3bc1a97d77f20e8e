/*
 * Hands out the installed flow, or a do-nothing one without it.
 */
#include "Manager/SceneFlow.h"

namespace {
SceneFlow* installed = nullptr;
}

SceneFlow& SceneFlow::current() {
    static SceneFlow blank;
    return installed ? *installed : blank;
}

void SceneFlow::install(SceneFlow* flow) {
    installed = flow;
}
