/*
 * Hands typed arguments to fmt's printf formatting at run time: each variant is unpacked into the
 * store by its held type, and a format error ends in a report and the raw format.
 */
#include "Util/Format.h"

#include "Prelude.h"

#include <fmt/args.h>
#include <fmt/printf.h>

std::string formatChecked(std::string_view format, std::initializer_list<FormatArg> args, std::string_view name) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) {
        std::visit([&store](auto value) { store.push_back(value); }, arg.value());
    }
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        reportMissing("format", name);
        return std::string(format);
    }
}
