#include "support/BuildPaths.h"

std::string BuildPaths::sourceDir() {
    return SOURCE_DIR;
}

std::string BuildPaths::contentDir() {
    return BUILD_DIR "/content";
}

std::string BuildPaths::program(const std::string& name) {
    return BUILD_DIR "/bin/" + name;
}
