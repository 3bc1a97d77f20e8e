/*
 * Answers the game's HTTP calls and the scripts' control calls. The handler set up by serveHttp
 * passes each request to answer, which locks the world and chooses by path and query between
 * control, downloads, clear calls and encrypted calls. Both kinds of game call end in answerCall,
 * which applies any fault, runs the route and seals the reply if there is a cipher. Failures
 * travel as exceptions and become a status only in the handler, after the lock is released.
 */
#include "sandbox/server/wire/HttpFront.h"

#include "sandbox/server/Area.h"
#include "sandbox/server/Master.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"
#include "sandbox/server/wire/Control.h"
#include "sandbox/server/wire/Listeners.h"
#include "sandbox/server/wire/SessionCipher.h"

#include <filesystem>

#include <httplib.h>

namespace server {
namespace {

namespace fs = std::filesystem;

// These paths have no leading slash because answer strips it before comparing.
constexpr std::string_view kControlPath = "sandbox/";
constexpr std::string_view kSilentPath = "sandbox/silence";
constexpr std::string_view kCookiePrefix = "session=";
constexpr std::string_view kClearMark = "debug=1&";
// A call that sleeps, be it on the silent path or withheld, occupies one of these threads for the
// whole time.
constexpr std::size_t kThreadCount = 16;

enum Status { badRequest = 400, unauthorised = 401, notFound = 404, internalError = 500, gatewayTimeout = 504 };

/// A request that does not even get an envelope.
struct HttpError {
    int status;
    std::string reason;
};

/// A call that is left unanswered for longer than the game waits for any, which is 15 s at most; the world is not
/// held meanwhile.
struct Withheld {
    static constexpr std::chrono::seconds kSilence{30};
};

// Taken from the raw target and not from the library's parsed parameters, because an encrypted
// query is no list of pairs until it is opened.
std::string queryOf(const httplib::Request& http) {
    const auto mark = http.target.find('?');
    return mark == std::string::npos ? "" : http.target.substr(mark + 1);
}

std::string cookieOf(const httplib::Request& http) {
    const std::string header = http.get_header_value("Cookie");
    const auto prefix = header.find(kCookiePrefix);
    if (prefix == std::string::npos) return "";
    const auto start = prefix + kCookiePrefix.size();
    // From "a=1; session=abc; b=2" this takes "abc". If no semicolon follows, find gives npos and
    // the count is so large that substr runs to the end.
    return header.substr(start, header.find(';', start) - start);
}

std::string accountOf(const std::string& cookie) {
    // The const view keeps a lookup from creating a session; an unknown cookie gives an empty
    // account.
    return std::as_const(shared("sessions"))[cookie]["account"].asString();
}

ControlArguments splitPairs(const std::string& query) {
    ControlArguments pairs;
    std::istringstream stream(query);
    for (std::string pair; std::getline(stream, pair, '&');) {
        // Only the first "=" separates, so "a=b=c" gives "a" and "b=c". The parts are left
        // escaped, since unescaping before the split would turn an escaped "&" into a separator.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) throw HttpError{badRequest, "a parameter has no value"};
        pairs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

/// The game escapes "&" as "%26" and "%" as "%25", and nothing else.
std::string unescaped(const std::string& text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view next = std::string_view(text).substr(at, 3);
        if (next == "%26" || next == "%25") {
            result += next == "%26" ? '&' : '%';
            // Skipping the whole escape means that its result is not read again: "%2526" becomes
            // "%26", not "&".
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

Parameters parseParameters(const std::string& query) {
    Parameters parameters;
    for (const auto& [key, value] : splitPairs(query)) parameters[unescaped(key)] = unescaped(value);
    return parameters;
}

/// What reaches the game of a body.
std::string transmit(const std::string& body, const Fault& fault) {
    // By now a served call has already changed the world; only its answer is lost.
    if (fault.withholdsAnswer()) throw Withheld();
    return fault.spoiler ? fault.spoiler->transmit(body) : body;
}

/// The body of the reply to a call whose query has been read; in the clear without a cipher.
std::string answerCall(const std::string& path, const Parameters& parameters, const std::string& cookie,
                       const SessionCipher* cipher) {
    const auto seal = [cipher](const std::string& text) { return cipher ? cipher->seal(text) : text; };
    // An unknown session is turned away before takeFault, so it uses up no waiting fault and is
    // not recorded.
    if (!shared("sessions").isMember(cookie))
        return seal(toText(envelope(kSessionExpired, "Your session has expired.")));
    Fault fault = takeFault(path);
    const bool handled = rules().routes.contains(path);
    Request request(path, parameters, shared("sessions")[cookie]);
    Value reply;
    // A scripted code or a garbled reply takes the place of the handler, so such a call leaves the
    // route's work undone. Other spoilt calls are served first and spoilt afterwards.
    if (fault.code) {
        reply = envelope(*fault.code, kScriptedRefusal);
    } else if (handled && !fault.garble) {
        reply = serve(request);
    }
    recordRequest(request.account(), path, parameters);
    // Thrown only after recording, so scripts can see calls that have no handler. A path without a
    // handler can still be given a refusal or garbage.
    if (!handled && !fault.code && !fault.garble) throw HttpError{notFound, "no handler"};
    // The spoiler gets two turns: here on the reply as JSON, then in transmit on the finished
    // bytes, after sealing.
    if (fault.spoiler) fault.spoiler->spoil(reply);
    return transmit(seal(fault.garble ? kGarbage : toText(reply)), fault);
}

std::string answerClearCall(const std::string& path, const httplib::Request& http, httplib::Response& response) {
    std::string cookie = cookieOf(http);
    // A clear call without a known session is given a new one, whereas an encrypted call must
    // bring a cookie of its own, as its cipher is built from it.
    if (!shared("sessions").isMember(cookie)) {
        cookie = newCookie();
        shared("sessions")[cookie] = Value(Json::objectValue);
        response.set_header("Set-Cookie", fmt::format("{}{}; Path=/", kCookiePrefix, cookie));
    }
    // The caller has checked that the query starts with the mark, so cutting its length is valid:
    // "debug=1&id=5" leaves "id=5".
    return answerCall(path, parseParameters(queryOf(http).substr(kClearMark.size())), cookie, nullptr);
}

std::string answerEncryptedCall(const std::string& path, const httplib::Request& http) {
    const std::string cookie = cookieOf(http);
    if (cookie.empty()) throw HttpError{unauthorised, "no session cookie"};
    const SessionCipher cipher(cookie, configuration("KEY_AES_IV"));
    const bool post = http.method == "POST";
    const auto query = cipher.open(post ? http.body : queryOf(http));
    if (!query) throw HttpError{badRequest, "the query does not decrypt"};
    const Parameters parameters = parseParameters(*query);
    // Only a GET that carries parameters must name a version; a POST or an empty query passes
    // without.
    if (!post && !parameters.empty() && !parameters.contains("version")) throw HttpError{badRequest, "no version"};
    const auto route = rules().routes.find(path);
    // Such a route still takes an encrypted query; just its reply goes out in the clear.
    const bool inClear = route != rules().routes.end() && route->second.answersInClear;
    return answerCall(path, parameters, cookie, inClear ? nullptr : &cipher);
}

std::string answerDownload(const std::string& path, const httplib::Request& http, const fs::path& folder) {
    recordRequest(accountOf(cookieOf(http)), path, {});
    const Fault fault = takeFault(path);
    // A code below 400 is no HTTP error and would not look like a failure, so 2 is sent as 404,
    // while 503 stays 503.
    if (fault.code) throw HttpError{*fault.code >= badRequest ? *fault.code : notFound, kScriptedRefusal};
    if (fault.garble) return kGarbage;

    // Resolving ".." and links first makes the prefix test apply to the real location, and the
    // added slash keeps "/data/res-old" from counting as inside "/data/res". A path that does not
    // exist is tolerated here and ends as a 404 below.
    const fs::path file = fs::weakly_canonical(folder / path.substr(std::strlen(kDownloadPath)));
    const bool inside = file.string().starts_with(folder.string() + "/");
    if (!inside || !fs::is_regular_file(file)) throw HttpError{notFound, "no such file"};
    // A download waits two minutes for its answer, which is too long for a script: a gateway reports it at once.
    if (fault.withholdsAnswer()) throw HttpError{gatewayTimeout, "the answer is withheld"};
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return transmit(bytes.str(), fault);
}

std::string answerControl(const std::string& path, const httplib::Request& http) {
    ControlArguments arguments = splitPairs(queryOf(http));
    for (auto& [key, value] : arguments) {
        // Scripts use ordinary URL escapes, in which "+" is a space, unlike the game's own two
        // escapes. Decoding follows the split, so an escaped "&" or "=" stays within its value.
        key = httplib::detail::decode_url(key, true);
        value = httplib::detail::decode_url(value, true);
    }
    try {
        return toText(control(path.substr(kControlPath.size()), arguments));
    } catch (const Refusal& refusal) {
        throw HttpError{badRequest, refusal.what()};
    }
}

std::string answer(const httplib::Request& http, httplib::Response& response, const fs::path& downloads) {
    const std::string path = http.path.substr(1);
    // The sleep comes before the lock; the other way round, one silent call would halt the whole
    // server for an hour.
    if (path == kSilentPath) std::this_thread::sleep_for(std::chrono::hours(1));
    // Held until this function returns or throws, so the calls below run one at a time.
    const auto lock = lockWorld();
    if (path.starts_with(kControlPath)) return answerControl(path, http);
    if (path.starts_with(kDownloadPath)) return answerDownload(path, http, downloads);
    if (queryOf(http).starts_with(kClearMark)) return answerClearCall(path, http, response);
    return answerEncryptedCall(path, http);
}

void fail(const httplib::Request& http, httplib::Response& response, const HttpError& error) {
    fmt::print(stderr, "server: {} fails with {}: {}\n", http.path, error.status, error.reason);
    response.status = error.status;
    response.set_content(error.reason, "text/plain");
}

}  // namespace

bool serveHttp(int port, const std::string& downloadDir) {
    const auto http = std::make_shared<httplib::Server>();
    const auto handler = [downloads = fs::weakly_canonical(downloadDir)](const auto& request, auto& response) {
        try {
            response.set_content(answer(request, response, downloads), "application/octet-stream");
        } catch (const HttpError& error) {
            fail(request, response, error);
        } catch (const Withheld&) {
            // The exception has left answer by now and so released the world, which other threads
            // can use during this wait.
            std::this_thread::sleep_for(Withheld::kSilence);
            fail(request, response, {gatewayTimeout, "the answer was withheld"});
        } catch (const std::exception& error) {
            fail(request, response, {internalError, error.what()});
        }
    };
    http->Get("/.*", handler).Post("/.*", handler);
    // The library takes ownership of the pool and deletes it.
    http->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    // The library's default would let two servers share one port.
    http->set_socket_options([](int descriptor) {
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Binding happens in the caller's thread, so a taken port is reported at once and listenOn can
    // try the next candidate.
    if (!http->bind_to_port(kLoopback, port)) return false;
    // The thread's copy of the pointer keeps the server alive after this function returns.
    std::thread([http] { http->listen_after_bind(); }).detach();
    return true;
}

}  // namespace server
