/*
 * Converts Thrift messages to the bytes of the game's frames and reads out their names, ids and
 * fields. encodeBody gives the bare body, to which makeFrame adds the header; decodeBody takes a
 * bare body, already unpacked and without its header. idOf relies on a message's C++ type having
 * the same name as its entry in the generated table of ids.
 */
#include "sandbox/server/wire/Frames.h"

#include "messages_types.h"

#include <arpa/inet.h>
#include <boost/core/demangle.hpp>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <zlib.h>

namespace server {
namespace {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

constexpr std::size_t kCompressAbove = 200;

/// A protocol that notes down the fields that a structure writes to it.
class FieldRecorder : public apache::thrift::protocol::TVirtualProtocol<FieldRecorder> {
public:
    // The base class wants a transport, but this buffer stays empty: the overridden methods write
    // no bytes and so return 0.
    FieldRecorder() : TVirtualProtocol(std::make_shared<TMemoryBuffer>()) {}

    std::uint32_t writeStructBegin(const char*) { return 0; }
    std::uint32_t writeStructEnd() { return 0; }
    // The name is kept until the value arrives in the next call. Bools and integers pass through
    // writeI64 to writeString, so true is noted as "1". Types without an override here, such as
    // lists, throw by Thrift's default.
    std::uint32_t writeFieldBegin(const char* name, TType, std::int16_t) {
        m_name = name;
        return 0;
    }
    std::uint32_t writeFieldEnd() { return 0; }
    std::uint32_t writeFieldStop() { return 0; }
    std::uint32_t writeBool(bool value) { return writeI64(value); }
    std::uint32_t writeI32(std::int32_t value) { return writeI64(value); }
    std::uint32_t writeI64(std::int64_t value) { return writeString(std::to_string(value)); }
    std::uint32_t writeString(const std::string& value) {
        fields[m_name] = value;
        return 0;
    }

    Parameters fields;

private:
    std::string m_name;
};

std::string compressed(const std::string& plain) {
    // compressBound gives the worst case, so the output fits; compress then sets size to the real
    // length, to which the string is cut.
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    packed.resize(size);
    return packed;
}

}  // namespace

std::string nameOf(const Message& message) {
    return boost::core::demangle(typeid(message).name());
}

int idOf(const Message& message) {
    const std::string wanted = nameOf(message);
    for (const auto& [id, name] : _Messages_VALUES_TO_NAMES) {
        if (name == wanted) return id;
    }
    throw std::logic_error(wanted + " is no message");
}

Parameters fieldsOf(const Message& request) {
    FieldRecorder recorder;
    request.write(&recorder);
    return recorder.fields;
}

std::string encodeBody(const Message& message) {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    message.write(&protocol);
    return buffer->getBufferAsString();
}

void decodeBody(const std::string& body, Message& message) {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    buffer->write(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    TBinaryProtocol protocol(buffer);
    // No string can be longer than the body around it, so a corrupt length is refused before
    // memory is set aside for it.
    protocol.setStringSizeLimit(static_cast<std::int32_t>(body.size()));
    message.read(&protocol);
}

std::string makeFrame(int id, std::string body) {
    const bool compress = body.size() > kCompressAbove;
    if (compress) body = compressed(body);
    // The length counts the flag, the id and the body as sent, but not itself. A body of 50 bytes
    // gives length 58 and flag 0, in a frame of 62 bytes. The body must be compressed before this
    // line, or the length would be that of the plain one.
    const std::uint32_t header[] = {htonl(body.size() + 2 * sizeof(std::uint32_t)), htonl(compress), htonl(id)};
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + body;
}

}  // namespace server
