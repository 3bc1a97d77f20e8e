#pragma once

#include "Manager/ReplyKeys.h"
#include "Prelude.h"
#include "Util/Json.h"

namespace engine {
class HttpResponse;
}

/// The "data" of a reply that the server did not refuse.
///
///     const auto reply = Reply::accept(body);
///     if (!reply) return;  // the player has been told why
///     reply->store(keys::playerInfo.withNotices(), keys::playerBagItemArray, keys::annexArray);
class Reply {
public:
    struct Options {
        bool encrypted = true;
        /// Whether the envelope's "currentTime" sets the clock difference.
        bool setsClock = true;
        bool showsRefusal = true;
    };

    /// Opens the envelope. Nothing for a refusal or a garbled body, either of which has then been shown.
    static std::optional<Reply> accept(const char* body);
    static std::optional<Reply> accept(const char* body, Options options);

    // The usual handlers of a failed transfer: `{this, &X::buySuccessed, Reply::failed}`.

    /// The network alert, which only informs.
    static void failed();
    /// The network alert, whose button sends the request again under the spinner.
    static void offerResend(HttpResponse* response);

    explicit Reply(JsonValue data) : m_data(std::move(data)) {}

    const JsonValue& data() const { return m_data; }
    JsonValue get(std::string_view key) const { return m_data[key]; }
    /// Whether the key is there and not null.
    bool has(std::string_view key) const { return !get(key).isNull(); }

    /// Takes each key that is present into the player-state store, in the order given.
    template <class... Keys>
    void store(const Keys&... keys) const {
        (keys.storeFrom(m_data), ...);
    }

    /// For the few calls whose "data" is the player's record itself.
    void storeAsPlayerInfo() const;

    /// The record under a key, for the screen to keep; null when the key holds no object.
    template <class Record>
    Record* record(std::string_view key) const {
        return get(key).isObject() ? Record::create(get(key)) : nullptr;
    }
    /// A record for each object of the array under a key.
    template <class Record>
    std::vector<Ref<Record>> records(std::string_view key) const {
        return recordsOf<Record>(get(key));
    }
    template <class Record>
    static std::vector<Ref<Record>> recordsOf(const JsonValue& array) {
        std::vector<Ref<Record>> result;
        for (const JsonValue& element : array) {
            if (element.isObject()) result.emplace_back(Record::create(element));
        }
        return result;
    }

private:
    JsonValue m_data;
};
