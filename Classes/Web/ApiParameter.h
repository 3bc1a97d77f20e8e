#pragma once

#include "Prelude.h"

/// One parameter of a server call. Numbers are written in decimal, and flags as 1 or 0.
struct ApiParameter {
    std::string key;
    std::string value;

    ApiParameter(std::string key, std::string text) : key(std::move(key)), value(std::move(text)) {}
    ApiParameter(std::string key, long number) : key(std::move(key)), value(std::to_string(number)) {}
    ApiParameter(std::string key, int number) : key(std::move(key)), value(std::to_string(number)) {}
};

/// In the order in which they go on the wire.
using ApiParameters = std::vector<ApiParameter>;
