/*
 * Runs queued transfers one by one on a thread and queues one result for each that it finishes,
 * failed or not. A job waits under the mutex, is performed with the mutex released, and its result
 * waits under the mutex again until the owner takes it. Each transfer has a fresh easy handle,
 * while the multi handle is shared by all of them so that a blocked transfer can be woken.
 * Destruction sets the quit flag, wakes the thread wherever it waits and joins it; jobs not yet
 * begun are dropped.
 */
#include "engine/Io/HttpTransport.h"

#include "engine/Base/MainThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long kDefaultConnectSeconds = 5;
constexpr long kDefaultTransferSeconds = 10;
constexpr long kMaxRedirects = 20;
constexpr long kStatusOk = 200;

// Serves both the body and the header. Curl breaks off a transfer when fewer bytes than it passed
// are reported as taken.
std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(data, size * count);
    return size * count;
}

/// One transfer's curl handle and header list.
class CURLRaii {
public:
    /// Each transfer has a connection of its own, so that a server that was restarted is simply reached anew.
    CURLRaii() = default;
    // The handle keeps the address of `m_error`, and both pointers are freed once, so a copy must
    // not exist.
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;
    ~CURLRaii() {
        // The handle goes first because it still refers to the header list. Both calls accept
        // null.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    // Sets every option before anything is sent; the first failure, or a null handle, ends the
    // chain with false. Curl copies the URL and cookie texts but not the body, the header list or
    // the addresses in `result`, so `transfer` and `result` must outlive `perform`. After a
    // redirect `result.header` holds the header lines of each response in turn.
    bool init(const HttpTransfer& transfer, const std::string& cookies, HttpResult& result) {
        for (const std::string& line : transfer.headers) m_headers = curl_slist_append(m_headers, line.c_str());
        // Only http and https: the download addresses are built from what the servers send.
        return m_handle && set(CURLOPT_ERRORBUFFER, m_error.data()) &&
               set(CURLOPT_TIMEOUT,
                   transfer.transferTimeout > 0 ? transfer.transferTimeout : kDefaultTransferSeconds) &&
               set(CURLOPT_CONNECTTIMEOUT,
                   transfer.connectTimeout > 0 ? transfer.connectTimeout : kDefaultConnectSeconds) &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_FORBID_REUSE, 1L) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_HTTPHEADER, m_headers) &&
               set(CURLOPT_URL, transfer.url.c_str()) && set(CURLOPT_WRITEFUNCTION, appendTo) &&
               set(CURLOPT_WRITEDATA, &result.body) && set(CURLOPT_HEADERFUNCTION, appendTo) &&
               set(CURLOPT_HEADERDATA, &result.header) && (cookies.empty() || set(CURLOPT_COOKIE, cookies.c_str())) &&
               set(CURLOPT_COOKIEFILE, "") && setMethod(transfer);
    }

    /// Runs the transfer to its end, or until `quit` is set and `multi` is woken. True when it completed.
    bool perform(CURLM* multi, const std::atomic<bool>& quit) {
        constexpr int kPollMillis = 1000;
        if (curl_multi_add_handle(multi, m_handle) != CURLM_OK) return false;
        int running = 0;
        // A wake-up that arrives between the check of `quit` and the poll is not lost: the next
        // poll returns at once. Without one, the poll waits for network activity or at most 1000
        // ms.
        while (!quit && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, kPollMillis, nullptr);
        }
        int queued = 0;
        // The multi handle carries one transfer at a time, so the first message is this one's.
        // There is none after a break-off, which counts as not completed. The message must be read
        // before the handle is removed, as removal makes it invalid.
        const CURLMsg* message = curl_multi_info_read(multi, &queued);
        const bool completed = message && message->data.result == CURLE_OK;
        curl_multi_remove_handle(multi, m_handle);
        return completed;
    }

    int status() const {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    void handOverCookies(const std::function<void(const std::string&)>& received) const {
        curl_slist* lines = nullptr;
        curl_easy_getinfo(m_handle, CURLINFO_COOKIELIST, &lines);
        // Curl allocates this list for the caller, so `received` gets each line while it is alive
        // and must copy what it keeps.
        for (const curl_slist* line = lines; line; line = line->next) received(line->data);
        curl_slist_free_all(lines);
    }

    const char* error() const { return m_error.data(); }

private:
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(m_handle, option, value) == CURLE_OK;
    }

    bool setBody(const std::string& body) {
        // The explicit size lets a body contain zero bytes, where curl would otherwise measure it
        // as a C string.
        return set(CURLOPT_POSTFIELDS, body.data()) && set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }

    // POST and PUT leave redirects off, curl's default, so a 302 answer ends the transfer with
    // status 302 and counts as failed. For PUT, the body makes curl prepare a POST and the custom
    // word replaces its name. An unknown method fails here, before any connection.
    bool setMethod(const HttpTransfer& transfer) {
        switch (transfer.method) {
        case HttpMethod::get: return set(CURLOPT_FOLLOWLOCATION, 1L);
        case HttpMethod::post: return set(CURLOPT_POST, 1L) && setBody(transfer.body);
        case HttpMethod::put: return set(CURLOPT_CUSTOMREQUEST, "PUT") && setBody(transfer.body);
        case HttpMethod::remove: return set(CURLOPT_CUSTOMREQUEST, "DELETE") && set(CURLOPT_FOLLOWLOCATION, 1L);
        case HttpMethod::unknown: break;
        }
        return false;
    }

    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> m_error{};
};

}  // namespace

class HttpWorker::Thread {
public:
    Thread() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        // Started last, because `run` uses the other members at once.
        m_thread = std::thread(&Thread::run, this);
    }

    ~Thread() {
        {
            // Setting the flag under the mutex keeps the thread from missing it between testing
            // its wait condition and falling asleep.
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        // The thread may be in either wait, for a job or for the network, so both are woken. The
        // multi handle can be freed only after the join.
        curl_multi_wakeup(m_multi);
        m_thread.join();
        curl_multi_cleanup(m_multi);
    }

    void enqueue(HttpTransfer transfer, CookieHooks cookies) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(transfer), std::move(cookies)});
        m_wake.notify_one();
    }

    std::optional<HttpResult> takeResult() {
        const std::lock_guard lock(m_mutex);
        if (m_results.empty()) return std::nullopt;
        HttpResult result = std::move(m_results.front());
        m_results.pop_front();
        return result;
    }

private:
    struct Job {
        HttpTransfer transfer;
        CookieHooks cookies;
        BackgroundWork ticket;
    };

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            // Tested before the jobs, so that quitting does not wait for the rest of the queue.
            if (m_quit) return;
            const Job job = std::move(m_jobs.front());
            m_jobs.pop_front();

            // Released during the transfer, so that `enqueue` and `takeResult` never wait for the
            // network.
            lock.unlock();
            HttpResult result = perform(job);
            lock.lock();
            // A failed job queues a result too; the owner relies on this to match results with
            // requests by order.
            m_results.push_back(std::move(result));
        }
    }

    HttpResult perform(const Job& job) {
        HttpResult result;
        CURLRaii curl;
        // Asked for when the transfer begins, not when it was queued, so it can include cookies
        // that the transfer before it handed over.
        const std::string cookies = job.cookies.header ? job.cookies.header() : "";
        if (curl.init(job.transfer, cookies, result) && curl.perform(m_multi, m_quit)) {
            result.status = curl.status();
            result.succeeded = result.status == kStatusOk;
            // A completed transfer with another status, such as 404, hands over no cookies.
            if (result.succeeded && job.cookies.received) curl.handOverCookies(job.cookies.received);
        }
        // After a 404 curl itself saw no failure, so this text is normally empty and `status`
        // tells the reason.
        if (!result.succeeded) result.error = curl.error();
        return result;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::deque<HttpResult> m_results;
    // Atomic because a running transfer reads it without the mutex.
    std::atomic<bool> m_quit{false};
    CURLM* m_multi = nullptr;
    std::thread m_thread;
};

HttpWorker::HttpWorker() : m_thread(std::make_unique<Thread>()) {}

// Defined here, where `Thread` is a complete type, as `unique_ptr` needs to delete it.
HttpWorker::~HttpWorker() = default;

void HttpWorker::enqueue(HttpTransfer transfer, CookieHooks cookies) {
    m_thread->enqueue(std::move(transfer), std::move(cookies));
}

std::optional<HttpResult> HttpWorker::takeResult() {
    return m_thread->takeResult();
}

}  // namespace engine
