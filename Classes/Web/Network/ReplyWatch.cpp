/*
 * Keeps a stack of the reply handlers now running, each with its verdict and the successes shown
 * meanwhile. The comparison waits until the handler's scope ends, so a success shown before the
 * verdict is known is caught too. Verdicts and successes go to the innermost handler, and outside
 * any handler they are ignored.
 */
#include "Web/Network/ReplyWatch.h"

#include <cxxabi.h>
#include <fmt/ranges.h>

namespace {

struct Watched {
    std::string path;
    ReplyWatch::Verdict verdict = ReplyWatch::Verdict::unread;
    std::vector<std::string> successes;
};

/// The handlers that run, innermost last; only the main thread touches it.
std::vector<Watched> watched;
std::function<void(const std::string&)> listener;

/// "game/shop/buy" of "http://host:port/game/shop/buy?query".
std::string pathOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (start == std::string::npos) return url;
    return url.substr(start + 1, url.find('?', start) - start - 1);
}

const char* nameOf(ReplyWatch::Verdict verdict) {
    switch (verdict) {
    case ReplyWatch::Verdict::refused: return "refused";
    case ReplyWatch::Verdict::broken: return "broken";
    case ReplyWatch::Verdict::lost: return "lost";
    // Also covers `unread`, but a complaint is made only for the three failures.
    default: return "accepted";
    }
}

bool isFailure(ReplyWatch::Verdict verdict) {
    return verdict == ReplyWatch::Verdict::refused || verdict == ReplyWatch::Verdict::broken ||
           verdict == ReplyWatch::Verdict::lost;
}

}  // namespace

ReplyWatch::Scope::Scope(const std::string& url, bool delivered) {
    watched.push_back({.path = pathOf(url), .verdict = delivered ? Verdict::unread : Verdict::lost});
}

ReplyWatch::Scope::~Scope() {
    // The record is taken off the stack before the listener runs, so anything the listener reports
    // is not added to the handler that has ended.
    const Watched ended = std::move(watched.back());
    watched.pop_back();
    if (!isFailure(ended.verdict) || ended.successes.empty()) return;
    const std::string complaint = fmt::format("the {} reply to {} was met with {}", nameOf(ended.verdict), ended.path,
                                              fmt::join(ended.successes, ", "));
    if (listener) {
        listener(complaint);
    } else {
        logError("{}", complaint);
    }
}

void ReplyWatch::judge(Verdict verdict) {
    // A transfer that failed has no envelope to read; the verdict of one that was read stays.
    if (!watched.empty() && watched.back().verdict == Verdict::unread) watched.back().verdict = verdict;
}

void ReplyWatch::success(std::string what) {
    if (!watched.empty()) watched.back().successes.push_back(std::move(what));
}

void ReplyWatch::successOf(const Object& shown) {
    if (watched.empty()) return;
    const char* mangled = typeid(shown).name();
    // `__cxa_demangle` allocates the name with `malloc`, hence `std::free`; when it returns null,
    // the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    success(name ? name.get() : mangled);
}

void ReplyWatch::setListener(std::function<void(const std::string& complaint)> newListener) {
    listener = std::move(newListener);
}
