#pragma once

#include "Prelude.h"
#include "engine/Io/HttpClient.h"

/// Fetches one file through the game's own HTTP client and writes it whole to a local path. It keeps itself alive
/// from `download` until the outcome, and downloads run one at a time in the order started.
class WebDownload : public Object {
public:
    /// Gets the key that the download was made with.
    using Callback = std::function<void(const std::string& key)>;

    /// Without `success` nothing is written. `progress` is kept but never called: no progress is reported. `failure`
    /// hears of a failed transfer or a failed write; both leave an earlier file as it was.
    static WebDownload* create(std::string url, std::string localPath, Callback success, Callback progress,
                               Callback failure, std::string key = {});

    /// Whether the spinner is shown, as it is by default. Call it before `download`.
    void setLoadingOn(bool on) { m_loadingOn = on; }
    void download();

private:
    void onResponse(HttpResponse* response);

    std::string m_url;
    std::string m_localPath;
    Callback m_success;
    Callback m_progress;
    Callback m_failure;
    std::string m_key;
    bool m_loadingOn = true;
};
