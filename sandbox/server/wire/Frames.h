#pragma once

#include "sandbox/server/Request.h"

#include <thrift/TBase.h>

namespace server {

/// Any structure of messages.thrift.
using Message = apache::thrift::TBase;

std::string nameOf(const Message& message);
int idOf(const Message& message);
/// The plain fields of a request, as texts by their names.
Parameters fieldsOf(const Message& request);

std::string encodeBody(const Message& message);
/// Throws when the body is malformed.
void decodeBody(const std::string& body, Message& message);
/// A frame for the game: length, compression flag, id and body. A long body is compressed.
std::string makeFrame(int id, std::string body);

}  // namespace server
