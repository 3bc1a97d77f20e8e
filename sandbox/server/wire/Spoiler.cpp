/*
 * Damages a reply at one of three stages: as a JSON envelope, as the fields of a Thrift message
 * while they are written, or as finished bytes. The constructors settle the way and the seed, and
 * the place is either given or drawn at the first spoil(). Every choice is drawn from one
 * generator, so an added or reordered draw changes all that follow it. The order of the ways
 * matters too, because comparisons split them: those from "negative" on reach into containers, and
 * those from "cut" on concern the whole reply.
 */
#include "sandbox/server/wire/Spoiler.h"

#include "sandbox/server/Refusal.h"

#include <fmt/format.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolDecorator.h>
#include <thrift/transport/TBufferTransports.h>

namespace server {
namespace {

using Way = Spoiler::Way;
namespace thrift = apache::thrift;

/// In the order of `Spoiler::Way`.
constexpr std::array<std::string_view, 10> kWayNames{"missing", "null",    "mistyped", "empty",   "negative",
                                                     "huge",    "riddled", "cut",      "refused", "unanswered"};
/// What chance chooses from. The ways after which a journey can go on come more often.
constexpr Way kWeightedWays[] = {
    Way::missing,  Way::missing,  Way::null,     Way::mistyped, Way::mistyped, Way::empty,      Way::empty,
    Way::negative, Way::negative, Way::negative, Way::huge,     Way::huge,     Way::huge,       Way::riddled,
    Way::riddled,  Way::riddled,  Way::cut,      Way::refused,  Way::refused,  Way::unanswered, Way::unanswered};
// Has neither "missing", which needs the parent, nor "riddled", which would draw from here again.
constexpr Way kWaysOfAValue[] = {Way::null, Way::mistyped, Way::empty, Way::negative, Way::huge};

constexpr int kHugeNumber = std::numeric_limits<int>::max();
constexpr std::size_t kHugeTextLength = 3000;
constexpr Json::ArrayIndex kHugeArraySize = 60;

bool isContainer(const Value& value) {
    return value.isObject() || value.isArray();
}

/// Records carry lists and whole records as texts, too.
bool holdsJson(const Value& value) {
    return value.isString() && isContainer(parse(value.asString()));
}

// Keeps the content where it can: an object becomes the only element of an array, and an array
// becomes an object with its first element under "0". A text turns into a number, and anything
// else into a text.
Value ofAnotherKind(const Value& value) {
    if (value.isObject()) return arrayOf({value});
    if (value.isArray()) return object({{"0", value[0]}});
    return value.isString() ? Value(7) : Value("seven");
}

/// Writes what `change` makes of each number and text.
class ChangingProtocol : public thrift::protocol::TProtocolDecorator {
public:
    // Only the three overridden kinds pass through the change; other fields reach the binary
    // protocol as they are. The change has to return a number for a number and a text for a text,
    // or the conversions below fail.
    ChangingProtocol(std::shared_ptr<thrift::transport::TTransport> transport, std::function<Value(Value)> change)
        : TProtocolDecorator(std::make_shared<thrift::protocol::TBinaryProtocol>(std::move(transport))),
          m_change(std::move(change)) {}

    std::uint32_t writeI32_virt(std::int32_t number) override {
        return TProtocolDecorator::writeI32_virt(m_change(number).asInt());
    }
    std::uint32_t writeI64_virt(std::int64_t number) override {
        return TProtocolDecorator::writeI64_virt(m_change(number).asInt64());
    }
    std::uint32_t writeString_virt(const std::string& text) override {
        return TProtocolDecorator::writeString_virt(m_change(text).asString());
    }

private:
    std::function<Value(Value)> m_change;
};

/// The same text always gives the same chances.
std::mt19937 chanceOf(const std::string& text) {
    std::seed_seq seeds(text.begin(), text.end());
    return std::mt19937(seeds);
}

}  // namespace

// Chance differs from route to route and from way to way, but a script always meets the same.
Spoiler::Spoiler(std::string path, std::string member, const std::string& way)
    : m_path(std::move(path)), m_random(chanceOf(fmt::format("{} {}", m_path, way))),
      m_member(member == "*" ? std::nullopt : std::optional(std::move(member))) {
    const auto name = std::ranges::find(kWayNames, way);
    // Has to come before the cast: an unknown name would give index 10, one past the last way.
    require(name != kWayNames.end(), fmt::format("the ways to spoil a reply are {}", fmt::join(kWayNames, ", ")));
    m_way = static_cast<Way>(name - kWayNames.begin());
}

// The way is the first draw, which works because the class declares m_random before m_way. No
// member is set, so spoil() will choose one.
Spoiler::Spoiler(std::string path, std::mt19937 random)
    : m_path(std::move(path)), m_random(random), m_way(kWeightedWays[m_random() % std::size(kWeightedWays)]) {}

std::optional<Spoiler> Spoiler::atRandom(const std::string& path, int seed, int callNumber) {
    Spoiler spoiler(path, chanceOf(fmt::format("{} {} {}", path, seed, callNumber)));
    return spoiler.oneIn(2) ? std::optional(spoiler) : std::nullopt;
}

void Spoiler::spoil(Value& envelope) {
    // The constant view reads a null when there is no "data", where the plain one would add the
    // member. The choice is kept, so a second call hits the same place.
    if (!m_member) m_member = chooseMember(std::as_const(envelope)["data"]);
    report();
    if (m_way >= Way::cut) return;
    if (m_member->starts_with('/')) return spoilMember(envelope, m_member->substr(1));
    // Given "0.level" the path is "data.0.level", given nothing it is "data" itself, and the
    // branch above turns "/code" into "code".
    spoilMember(envelope, m_member->empty() ? "data" : "data." + *m_member);
}

std::string Spoiler::encode(const Message& message) {
    // A number has to stay a number here and a text a text, so "null", "mistyped", "missing" and
    // "riddled" all act as "empty": 5 becomes 0 and "abc" becomes "". Ways from "cut" on leave the
    // fields alone.
    report();
    // The wire fixes the kind of each field.
    const Way way = m_way == Way::negative || m_way == Way::huge ? m_way : Way::empty;
    const auto buffer = std::make_shared<thrift::transport::TMemoryBuffer>();
    ChangingProtocol protocol(buffer, [&](Value field) {
        if (m_way < Way::cut && oneIn(3)) spoilValue(field, way);
        return field;
    });
    message.write(&protocol);
    return transmit(buffer->getBufferAsString());
}

std::string Spoiler::transmit(std::string bytes) const {
    if (m_way == Way::cut) bytes.resize(bytes.size() / 2);
    return bytes;
}

/// Walks down from the data, and stops sooner when the way reaches what lies within.
std::string Spoiler::chooseMember(const Value& data) {
    // One choice in ten falls on the envelope instead of the data.
    if (oneIn(10)) return oneIn(3) ? "/code" : "/currentTime";
    const bool scatters = m_way >= Way::negative;
    std::vector<std::string> steps;
    for (const Value* value = &data; isContainer(*value) && !value->empty();) {
        // Ways that scatter damage may stop at any depth with a chance of one half. The others
        // would hit the whole of the data if they stopped at the top, so there the chance is only
        // one in six.
        if (oneIn(scatters || !steps.empty() ? 2 : 6)) break;
        // The loop enters only containers that hold something, so the remainder never divides by
        // zero. For an array the key is the index, which makes steps such as "0".
        const auto child = std::next(value->begin(), m_random() % value->size());
        steps.push_back(child.key().asString());
        value = &*child;
    }
    return fmt::to_string(fmt::join(steps, "."));
}

void Spoiler::spoilMember(Value& parent, const std::string& member) {
    // Takes the path apart one step per call: "data.0.level" looks for "data", then goes on in
    // that child with "0.level". Comparing keys as texts serves names and indices alike and adds
    // nothing when the step is not found.
    const std::string step = member.substr(0, member.find('.'));
    auto child = parent.begin();
    while (child != parent.end() && child.key().asString() != step) ++child;

    if (child == parent.end()) {
        const auto names = parent.isObject() ? parent.getMemberNames() : Value::Members();
        fmt::print(stderr, "server: {} has no \"{}\" to spoil, only: {}\n", m_path, step, fmt::join(names, " "));
    } else if (step != member) {
        spoilMember(*child, member.substr(step.size() + 1));
    } else if (m_way == Way::missing && parent.isObject()) {
        parent.removeMember(step);
    } else if (m_way == Way::missing) {
        Value removed;
        // Later elements move up by one, so the array gets shorter and keeps no gap.
        parent.removeIndex(child.index(), &removed);
    } else {
        spoilValue(*child, m_way);
    }
}

// The order of the cases counts. The first three replace a value whole, containers included; the
// remaining ways go inside containers and JSON texts first, so "riddled" draws a way for each
// single value it reaches.
void Spoiler::spoilValue(Value& value, Way way) {
    if (way == Way::null) {
        value = Value();
    } else if (way == Way::mistyped) {
        value = ofAnotherKind(value);
    } else if (way == Way::empty) {
        // A value made from its type alone is that type's empty one: 0, false, "", [] or {}.
        value = Value(value.type());
    } else if (isContainer(value)) {
        spoilSomeWithin(value, way);
    } else if (holdsJson(value)) {
        // The inner record is spoilt and written back as text, so it can still be parsed and the
        // damage shows further in.
        Value inner = parse(value.asString());
        spoilSomeWithin(inner, way);
        value = toText(inner);
    } else if (way == Way::riddled) {
        spoilValue(value, kWaysOfAValue[m_random() % std::size(kWaysOfAValue)]);
    } else if (value.isString()) {
        // The huge text starts with printf conversions, which come to light if a reader uses it as
        // a format. Texts stay texts here, and whatever else arrives becomes a number.
        value = way == Way::huge ? "%s%n" + std::string(kHugeTextLength, '9') : "-1";
    } else {
        value = way == Way::huge ? kHugeNumber : -1;
    }
}

/// Only some, since a record whose id is spoilt too is never looked at.
void Spoiler::spoilSomeWithin(Value& container, Way way) {
    // One array in three is also lengthened. The index runs on into the copies, so [a, b] repeats
    // as a, b, a, b up to 60 elements; an empty array has nothing to repeat, and one of 60 or more
    // keeps its length.
    if (way == Way::huge && container.isArray() && !container.empty() && oneIn(3)) {
        for (Json::ArrayIndex index = 0; container.size() < kHugeArraySize; ++index) {
            container.append(Value(container[index]));
        }
    }
    // Containers are always entered, without a draw; only single values have the chance of one in
    // three.
    for (Value& child : container) {
        if (isContainer(child)) {
            spoilSomeWithin(child, way);
        } else if (oneIn(3)) {
            spoilValue(child, way);
        }
    }
}

// encode() reports without ever choosing a member, so the name can be empty here.
void Spoiler::report() const {
    fmt::print(stderr, "server: spoils {} \"{}\" {}\n", m_path, m_member.value_or(""),
               kWayNames[static_cast<int>(m_way)]);
}

}  // namespace server
