#pragma once

#include "Web/Socket/MessageList.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <thrift/TBase.h>

/// A message of any type, as it waits in a queue.
struct TMessage {
    /// Its value of `Messages`, which tells the type.
    int id = -1;
    /// Whether the interceptor is offered the message.
    bool intercept = true;
    MessagePtr<apache::thrift::TBase> message;
};

/// The frames of the real-time protocol, whose headers are big-endian 32-bit numbers and whose bodies are Thrift
/// binary.
///
///     to the server:    length, id, body
///     from the server:  length, compressed flag, id, body
///
/// A length counts everything after itself.
namespace FrameCodec {

/// Of a frame from the server, and of one to it.
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kRequestHeaderSize = 8;
/// The greatest length that a frame from the server may announce.
inline constexpr std::size_t kFrameLimit = 2 * 1024 * 1024;

struct Header {
    std::size_t bodySize;
    bool compressed;
    int id;
};

std::string encode(const TMessage& request);

/// Nothing when the length leaves no body or passes the limit.
std::optional<Header> readHeader(std::span<const char, kHeaderSize> bytes);
/// Nothing when the body does not inflate or decode. For an id that the game does not receive, the message is null.
std::optional<TMessage> decode(const Header& header, std::string_view body);

}  // namespace FrameCodec
