#pragma once

#include "Prelude.h"

/// One downloadable zip of art. It is present once a version is recorded for it; versions are never compared.
class ResourcePack {
public:
    enum class Kind { model, skill, map, city, gamePacket };

    static constexpr int kSkillsPerPack = 100;
    /// The lowest skill id of the pack that holds a skill.
    static constexpr int firstSkillOf(int skillId) { return skillId / kSkillsPerPack * kSkillsPerPack; }

    static ResourcePack model(int modelId);
    /// All skills of one hundred share a pack.
    static ResourcePack skill(int skillId);
    static ResourcePack map(const std::string& name);
    /// A city shares its version with the map of the same name.
    static ResourcePack city(const std::string& name);
    static ResourcePack gamePacket(int number);

    bool isPresent() const;
    void setVersion(float version) const;

    Kind kind() const { return m_kind; }
    /// The model, skill or packet; 0 for a map or city.
    int id() const { return m_id; }
    /// The map or city; empty otherwise.
    const std::string& name() const { return m_name; }

    std::string fileName() const;
    /// Folder and file below the server's resource address.
    std::string remotePath() const;

private:
    ResourcePack(Kind kind, int id, std::string name = {}) : m_kind(kind), m_id(id), m_name(std::move(name)) {}
    float version() const;

    Kind m_kind;
    int m_id;
    std::string m_name;
};
