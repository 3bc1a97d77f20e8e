#pragma once

#include "messages_types.h"
#include "sandbox/server/Area.h"
#include "sandbox/server/wire/Frames.h"

namespace server {

/// One open connection of a game, on the game port or on the league's.
class Peer {
public:
    Peer(int descriptor, int port);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Before the login it refuses with `LoginError`, which makes the game log in again.
    Player& player() const;
    /// Null for nobody.
    void logIn(const Player* player);

    /// A room is any name, such as "guild-7". Logging out or closing the connection leaves all rooms.
    void join(const std::string& room) { m_rooms.insert(room); }
    void leave(const std::string& room) { m_rooms.erase(room); }
    bool isIn(const std::string& room) const { return m_rooms.contains(room); }

    /// Sends a message unasked. While one of this peer's requests is being handled, it follows the answer.
    void push(const Message& message);

    // ---- For the framework ----

    /// Handles one frame from the game. Throws when it has no handler or does not decode.
    void receive(int id, const std::string& body);
    /// The game's port, and the frames handled and sent so far.
    Value traffic() const;

private:
    friend class Area;
    void answer(const Message& question, Message& reply, Response& result, const std::function<void()>& handle);
    void write(const std::string& frame);

    int m_descriptor;
    int m_port;
    int m_playerId = 0;
    std::set<std::string> m_rooms;
    std::optional<std::vector<std::string>> m_heldFrames;
    int m_handled = 0;
    int m_sent = 0;
};

/// Oldest first.
const std::vector<Peer*>& peers();
std::vector<Peer*> peersIn(const std::string& room);
/// Pushes to everyone in the room. HTTP handlers and timed rules may call it too.
void broadcast(const std::string& room, const Message& message);

/// The answer is sent when the handler returns. A `Refusal` puts its code, a `ResCode`, into the answer's `res`.
template <class Question, class Answer>
void Area::message(void (*handler)(Peer&, const Question&, Answer&)) {
    addMessage(idOf(Question()), [handler](Peer& peer, const std::string& body) {
        Question question;
        Answer reply;
        decodeBody(body, question);
        peer.answer(question, reply, reply.res, [&] { handler(peer, question, reply); });
    });
}

}  // namespace server
