/*
 * Listens on a loopback port and gives each accepted connection a detached thread, which reads
 * frames and passes them to a Peer of its own. All these threads share one world, so a thread
 * holds the world's lock while its Peer handles a frame and gives it up while it waits for the
 * next. A conversation ends when reading fails or handling throws.
 */
#include "sandbox/server/wire/SocketFront.h"

#include "sandbox/server/Peer.h"
#include "sandbox/server/World.h"

#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

// Bounds the length that a header may announce, so that a wrong one cannot ask for a body of up to
// 4 GiB.
constexpr std::uint32_t kLongestFrame = 1 << 20;

struct Frame {
    int id;
    std::string body;
};

void switchOn(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

bool readExactly(int descriptor, void* bytes, std::size_t size) {
    // MSG_WAITALL waits for the full size; a closed connection or an error gives less, which
    // counts as failure.
    return recv(descriptor, bytes, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

/// A frame from the game is its length, which counts the id and the body, then those two.
std::optional<Frame> readFrame(int descriptor) {
    std::uint32_t header[2];
    if (!readExactly(descriptor, header, sizeof header)) return std::nullopt;
    const std::uint32_t length = ntohl(header[0]);
    // The length includes the four bytes of the id: 10 announces a body of 6, while 4 or less
    // would leave no body and ends the conversation.
    if (length <= sizeof header[1] || length > kLongestFrame) return std::nullopt;
    Frame frame{static_cast<int>(ntohl(header[1])), std::string(length - sizeof header[1], '\0')};
    if (!readExactly(descriptor, frame.body.data(), frame.body.size())) return std::nullopt;
    return frame;
}

void converse(int descriptor, int peerPort) {
    switchOn(descriptor, IPPROTO_TCP, TCP_NODELAY);
    auto lock = lockWorld();
    Peer peer(descriptor, peerPort);
    try {
        while (true) {
            // Waiting under the lock would halt every other connection. It is taken again before
            // the loop is left, so the Peer, declared after the lock, is also destroyed under it.
            lock.unlock();
            const auto frame = readFrame(descriptor);
            lock = lockWorld();
            if (!frame) break;
            peer.receive(frame->id, frame->body);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: closing a socket: {}\n", error.what());
    }
    close(descriptor);
}

void acceptForever(int listener) {
    while (true) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const int descriptor = accept(listener, reinterpret_cast<sockaddr*>(&from), &size);
        if (descriptor >= 0) std::thread(converse, descriptor, ntohs(from.sin_port)).detach();
    }
}

}  // namespace

SocketFront::SocketFront(int port) : m_descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    switchOn(m_descriptor, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // On failure the descriptor becomes -1, which is how isBound() tells the caller.
    if (bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_descriptor, SOMAXCONN) != 0)
        close(std::exchange(m_descriptor, -1));
}

SocketFront::~SocketFront() {
    if (isBound()) close(m_descriptor);
}

void SocketFront::serve() {
    // The descriptor now belongs to the thread: with -1 left behind, the destructor does not close
    // it, and isBound() is false from here on.
    std::thread(acceptForever, std::exchange(m_descriptor, -1)).detach();
}

}  // namespace server
