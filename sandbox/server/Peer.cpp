/*
 * Carries messages between the server and one connected game. A frame comes in through receive(),
 * whose registered handler decodes it and calls answer(), which runs the game's rule and writes
 * the reply. Messages pushed to the same peer meanwhile wait in m_heldFrames until the reply is
 * out. Scripted faults can change or withhold both replies and pushes.
 */
#include "sandbox/server/Peer.h"

#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"
#include "sandbox/server/wire/Control.h"

#include <sys/socket.h>

namespace server {
namespace {

// Holds plain pointers: the constructor adds a peer and the destructor removes it.
std::vector<Peer*> openPeers;

std::string frameOf(const Message& message, Fault& fault) {
    if (fault.garble) return makeFrame(idOf(message), kGarbage);
    return makeFrame(idOf(message), fault.spoiler ? fault.spoiler->encode(message) : encodeBody(message));
}

}  // namespace

Peer::Peer(int descriptor, int port) : m_descriptor(descriptor), m_port(port) {
    openPeers.push_back(this);
}

Peer::~Peer() {
    std::erase(openPeers, this);
}

Player& Peer::player() const {
    require(m_playerId != 0, "Please log in.", ResCode::LoginError);
    return playerById(m_playerId);
}

// Rooms are cleared on every login, even by the same player, so a handler must join rooms after
// this call.
void Peer::logIn(const Player* player) {
    m_playerId = player ? player->id() : 0;
    m_rooms.clear();
}

void Peer::push(const Message& message) {
    Fault fault = takeFault("socket/" + nameOf(message));
    std::string frame = frameOf(message, fault);
    if (fault.withholdsAnswer()) return;
    if (m_heldFrames) {
        m_heldFrames->push_back(std::move(frame));
    } else {
        write(frame);
    }
}

void Peer::receive(int id, const std::string& body) {
    const auto handler = rules().messages.find(id);
    if (handler == rules().messages.end()) throw std::runtime_error(fmt::format("no handler for message {}", id));
    // Timed rules run first, so that the handler sees their effects.
    runTimedRules();
    handler->second(*this, body);
    ++m_handled;
}

// If a handler broadcasts to a room its own peer is in, the others get the message at once, but
// this peer gets its reply first. A refusal only fills in the result, and the reply still goes
// out.
void Peer::answer(const Message& question, Message& reply, Response& result, const std::function<void()>& handle) {
    const std::string path = "socket/" + nameOf(question);
    Fault fault = takeFault(path);
    m_heldFrames.emplace();
    try {
        if (fault.code) throw Refusal(kScriptedRefusal, *fault.code);
        if (!fault.garble) handle();
    } catch (const Refusal& refusal) {
        result.code = refusal.code();
        result.msg = refusal.what();
    }
    // Recorded after the handler has run, so a successful login is listed under its new account.
    recordRequest(m_playerId != 0 ? player().account() : "", path, fieldsOf(question));

    const std::string replyFrame = frameOf(reply, fault);
    if (!fault.withholdsAnswer()) write(replyFrame);
    // A withheld reply does not hold back the pushes.
    const auto held = std::exchange(m_heldFrames, std::nullopt);
    for (const std::string& frame : *held) write(frame);
}

void Peer::write(const std::string& frame) {
    ++m_sent;
    // A game that has gone is noticed by the thread that reads from it.
    const auto sent = send(m_descriptor, frame.data(), frame.size(), MSG_NOSIGNAL);
    // A partly sent frame would leave the stream out of step, so it ends the connection too.
    // Shutting down, unlike closing, keeps the descriptor valid for the reading thread.
    if (sent != static_cast<ssize_t>(frame.size())) shutdown(m_descriptor, SHUT_RDWR);
}

Value Peer::traffic() const {
    return object({{"port", m_port}, {"handled", m_handled}, {"sent", m_sent}});
}

const std::vector<Peer*>& peers() {
    return openPeers;
}

std::vector<Peer*> peersIn(const std::string& room) {
    std::vector<Peer*> present = openPeers;
    std::erase_if(present, [&](const Peer* peer) { return !peer->isIn(room); });
    return present;
}

void broadcast(const std::string& room, const Message& message) {
    for (Peer* peer : peersIn(room)) peer->push(message);
}

}  // namespace server
