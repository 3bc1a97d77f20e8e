#include "Web/Socket/FrameCodec.h"

#include "messages_types.h"

#include <boost/endian/conversion.hpp>
#include <boost/make_shared.hpp>
#include <thrift/protocol/TBinaryProtocol.h>
#include <zlib.h>

namespace {

using apache::thrift::TBase;

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kInitialBodyCapacity = 128;
constexpr std::size_t kInflationGuess = 8;
/// A body that does not fit the first buffer above this size is refused.
constexpr std::size_t kInflationLimit = 10 * 1024 * 1024 - 1;
/// An element takes one byte of a body but hundreds in memory, so the body's size alone is too weak a bound.
constexpr int kMostElements = 1 << 16;

/// Thrift's way to a buffer: it appends to one of its own, or reads a borrowed one. A write that does not fit makes
/// the buffer exactly as large as it needs, since requests are small.
class CBufTransport : public apache::thrift::transport::TTransport {
public:
    explicit CBufTransport(std::size_t capacity) { m_written.reserve(capacity); }
    explicit CBufTransport(std::string_view received) : m_unread(received) {}

    std::string_view written() const { return {reinterpret_cast<const char*>(m_written.data()), m_written.size()}; }

    void write_virt(const std::uint8_t* bytes, std::uint32_t length) override {
        if (m_written.capacity() - m_written.size() < length) {
            std::vector<std::uint8_t> larger;
            larger.reserve(m_written.size() + length);
            larger.assign(m_written.begin(), m_written.end());
            m_written.swap(larger);
        }
        m_written.insert(m_written.end(), bytes, bytes + length);
    }

    std::uint32_t read_virt(std::uint8_t* bytes, std::uint32_t length) override {
        const std::size_t count = m_unread.copy(reinterpret_cast<char*>(bytes), length);
        m_unread.remove_prefix(count);
        return static_cast<std::uint32_t>(count);
    }

private:
    std::vector<std::uint8_t> m_written;
    std::string_view m_unread;
};

/// The binary protocol, except that a list or map announcing an element type that Thrift does not know is still read:
/// the game reads its elements as what it expects there, whatever the announcement.
class Protocol : public apache::thrift::protocol::TBinaryProtocolT<CBufTransport> {
public:
    using TBinaryProtocolT::TBinaryProtocolT;

    int getMinSerializedSize(apache::thrift::protocol::TType type) override {
        try {
            return TBinaryProtocolT::getMinSerializedSize(type);
        } catch (const apache::thrift::protocol::TProtocolException&) {
            return 0;
        }
    }
};

std::string bigEndian(std::size_t value) {
    std::string word(kWordSize, '\0');
    boost::endian::store_big_u32(reinterpret_cast<unsigned char*>(word.data()), static_cast<std::uint32_t>(value));
    return word;
}

std::uint32_t wordAt(std::span<const char> bytes, std::size_t index) {
    return boost::endian::load_big_u32(reinterpret_cast<const unsigned char*>(bytes.data()) + index * kWordSize);
}

/// The frame does not say how long the plain body is, so the buffer doubles until it fits.
std::optional<std::string> inflated(std::string_view packed) {
    for (std::size_t capacity = packed.size() * kInflationGuess;; capacity *= 2) {
        std::string plain(capacity, '\0');
        uLongf size = capacity;
        const int outcome = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                       reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        if (outcome == Z_OK) {
            plain.resize(size);
            return plain;
        }
        if (outcome != Z_BUF_ERROR || capacity == 0 || capacity > kInflationLimit) return std::nullopt;
    }
}

MessagePtr<TBase> makeIncoming(int id) {
    switch (id) {
#define MAKE_MESSAGE(Message, handler)                                                                                 \
    case Messages::Message: return boost::make_shared<Message>();
        FOR_EACH_INCOMING_MESSAGE(MAKE_MESSAGE)
#undef MAKE_MESSAGE
    default: return nullptr;
    }
}

/// Thrift bounds the nesting by itself. A size field beyond the body fails the frame: a corrupt or hostile one would
/// otherwise have memory allocated without bound.
bool read(TBase& message, std::string_view body) {
    const int size = static_cast<int>(body.size());
    Protocol protocol(std::make_shared<CBufTransport>(body));
    protocol.setStringSizeLimit(size);
    protocol.setContainerSizeLimit(std::min(size, kMostElements));
    try {
        message.read(&protocol);
        return true;
    } catch (const apache::thrift::TException&) {
        return false;
    }
}

}  // namespace

std::string FrameCodec::encode(const TMessage& request) {
    const auto transport = std::make_shared<CBufTransport>(kInitialBodyCapacity);
    Protocol protocol(transport);
    request.message->write(&protocol);
    const std::string_view body = transport->written();
    return bigEndian(kWordSize + body.size()) + bigEndian(request.id) + std::string(body);
}

std::optional<FrameCodec::Header> FrameCodec::readHeader(std::span<const char, kHeaderSize> bytes) {
    constexpr std::size_t kCountedHeader = kHeaderSize - kWordSize;
    const std::size_t length = wordAt(bytes, 0);
    if (length <= kCountedHeader || length > kFrameLimit) return std::nullopt;
    return Header{length - kCountedHeader, wordAt(bytes, 1) == 1, static_cast<int>(wordAt(bytes, 2))};
}

std::optional<TMessage> FrameCodec::decode(const Header& header, std::string_view body) {
    std::optional<std::string> plain;
    if (header.compressed) {
        plain = inflated(body);
        if (!plain) return std::nullopt;
        body = *plain;
    }
    const TMessage entry{.id = header.id, .message = makeIncoming(header.id)};
    if (entry.message && !read(*entry.message, body)) return std::nullopt;
    return entry;
}
