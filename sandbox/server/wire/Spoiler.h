#pragma once

#include "sandbox/server/wire/Frames.h"

#include <random>

namespace server {

/// Damages one reply, in a way and at a place that a script has chosen or else at random.
class Spoiler {
public:
    enum class Way { missing, null, mistyped, empty, negative, huge, riddled, cut, refused, unanswered };

    /// `member` leads from the reply's "data" through names and indices, as in "playerHeroArray.0.level"; after a
    /// slash it leads from the envelope, as in "/code". "*" leaves the member to chance.
    /// Refuses a `way` that is not the name of one.
    Spoiler(std::string path, std::string member, const std::string& way);
    /// The same arguments always give the same spoiler, and half of them give none.
    static std::optional<Spoiler> atRandom(const std::string& path, int seed, int callNumber);

    Way way() const { return m_way; }

    /// Changes the data of an envelope, unless the way concerns the whole reply.
    void spoil(Value& envelope);
    /// The body of a socket message, with some of its numbers and texts changed.
    std::string encode(const Message& message);
    /// What is left of the bytes that were to be sent.
    std::string transmit(std::string bytes) const;

private:
    Spoiler(std::string path, std::mt19937 random);

    bool oneIn(unsigned count) { return m_random() % count == 0; }
    std::string chooseMember(const Value& data);
    void spoilMember(Value& parent, const std::string& member);
    void spoilValue(Value& value, Way way);
    void spoilSomeWithin(Value& container, Way way);
    void report() const;

    std::string m_path;
    std::mt19937 m_random;
    /// Nothing leaves the choice to chance.
    std::optional<std::string> m_member;
    Way m_way = Way::missing;
};

}  // namespace server
