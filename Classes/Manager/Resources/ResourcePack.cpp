/*
 * Identifies one zip of art by its kind and an id or name, and derives from these its file name,
 * its path on the server and its recorded version. The object itself holds no version: reading and
 * writing go to the `PreferenceManager`, so two packs built from the same key see the same state.
 */
#include "Manager/Resources/ResourcePack.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Util/Util.h"

ResourcePack ResourcePack::model(int modelId) {
    return {Kind::model, modelId};
}

ResourcePack ResourcePack::skill(int skillId) {
    return {Kind::skill, skillId};
}

ResourcePack ResourcePack::map(const std::string& name) {
    return {Kind::map, 0, name};
}

ResourcePack ResourcePack::city(const std::string& name) {
    return {Kind::city, 0, name};
}

ResourcePack ResourcePack::gamePacket(int number) {
    return {Kind::gamePacket, number};
}

bool ResourcePack::isPresent() const {
    return !Util::isFloatZero(version());
}

float ResourcePack::version() const {
    const PreferenceManager* settings = PreferenceManager::sharedInstance();
    switch (m_kind) {
    case Kind::model: return settings->getModelVersion(m_id);
    case Kind::skill: return settings->getSkillVersion(m_id);
    case Kind::gamePacket: return settings->getGameResourceVersion(m_id);
    default: return settings->getMapVersion(m_name);
    }
}

void ResourcePack::setVersion(float version) const {
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    switch (m_kind) {
    case Kind::model: return settings->setModelVersion(m_id, version);
    case Kind::skill: return settings->setSkillVersion(m_id, version);
    case Kind::gamePacket: return settings->setGameResourceVersion(m_id, version);
    default: return settings->setMapVersion(m_name, version);
    }
}

std::string ResourcePack::fileName() const {
    switch (m_kind) {
    case Kind::model: return fmt::format("m{:03}.zip", m_id);
    // Integer division picks the pack: skill 250 gives 250 / 100 = 2 and so s002.zip. The width of
    // 3 is a minimum: model 1234 gives m1234.zip.
    case Kind::skill: return fmt::format("s{:03}.zip", m_id / kSkillsPerPack);
    case Kind::gamePacket: return fmt::format("g{:03}.zip", m_id);
    default: return m_name + ".zip";
    }
}

std::string ResourcePack::remotePath() const {
    // Each kind needs an entry, since `at` throws for one that is not in the table. A map and a
    // city of one name differ only by folder: map/x.zip and city/x.zip.
    static const std::map<Kind, std::string> folders{{Kind::model, "model/"},
                                                     {Kind::skill, "skill/"},
                                                     {Kind::map, "map/"},
                                                     {Kind::city, "city/"},
                                                     {Kind::gamePacket, "game/"}};
    return folders.at(m_kind) + fileName();
}
