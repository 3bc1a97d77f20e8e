/*
 * Downloads zip packs and single pictures from the chosen server, unpacks the packs into the
 * writable folder and records their versions, which is what makes a pack count as present. A
 * foreground chain drives the download overlay and ends in a callback; a background chain works
 * beside it. In both, a step takes a missing pack off a queue, `fetch` downloads it, `install`
 * unpacks it, and the success callback runs the next step. Pictures bypass the packs and wait in
 * `m_pendingImages` under their path.
 */
#include "Manager/Resources/ResourceManager.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Player/AccountRecords.h"
#include "Util/Json.h"
#include "Util/Util.h"
#include "Util/ZipArchive.h"
#include "Web/Network/WebDownload.h"

#include <sys/stat.h>

namespace {

constexpr const char* kVersionList = "version.txt";
constexpr int kGamePackets[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 200};

std::optional<JsonValue> readJson(const std::string& file) {
    return JsonValue::tryParse(FileUtils::read(file).value_or(""));
}

/// Records every entry of a version list but its game packets.
void storeVersions(const JsonValue& list) {
    for (const JsonValue& entry : list["map"])
        ResourcePack::map(entry["mapId"].asString()).setVersion(entry["version"].asFloat());
    // A city and a map of one name write to the same record, so a name in both lists ends up with
    // the version of its city entry.
    for (const JsonValue& entry : list["city"])
        ResourcePack::city(entry["cityId"].asString()).setVersion(entry["version"].asFloat());
    for (const JsonValue& entry : list["skill"])
        ResourcePack::skill(entry["skillId"].asInt()).setVersion(entry["version"].asFloat());
    for (const JsonValue& entry : list["model"])
        ResourcePack::model(entry["modelId"].asInt()).setVersion(entry["version"].asFloat());
}

template <class Keys, class MakePack>
void queueMissing(std::deque<ResourcePack>& queue, const Keys& keys, MakePack packOf) {
    for (const auto& key : keys) {
        if (ResourcePack pack = packOf(key); !pack.isPresent()) queue.push_back(std::move(pack));
    }
}

/// Takes packs off the queue until one is still missing.
std::optional<ResourcePack> takeMissing(std::deque<ResourcePack>& queue) {
    // The test is repeated here because an install may have recorded packs that were queued as
    // missing. Skills 201 and 202 both come in s002.zip: once its list has named both, the second
    // is dropped without a download.
    while (!queue.empty()) {
        ResourcePack pack = std::move(queue.front());
        queue.pop_front();
        if (!pack.isPresent()) return pack;
    }
    return std::nullopt;
}

ServiceDisplay& display() {
    return ServiceDisplay::current();
}

const ServerInfo* currentServer() {
    return playerData()->getCurrentServerInfo();
}

// Needs a current server, as its address is read without a test; the chains and `addImageAsync`
// test for one before they get here. Pictures pass their path as `key`, so that the callbacks can
// find the waiting requests.
void startDownload(const std::string& remotePath, const std::string& localPath, WebDownload::Callback onSaved,
                   WebDownload::Callback onProgress, WebDownload::Callback onFailed, const std::string& key = {}) {
    WebDownload* download = WebDownload::create(currentServer()->getReourceUrl() + remotePath, localPath,
                                                std::move(onSaved), std::move(onProgress), std::move(onFailed), key);
    download->setLoadingOn(false);
    download->download();
}

/// Makes the folders of a file below the writable directory, one level at a time.
bool createFoldersOf(const std::string& file) {
    // mkdir makes one level only, so parents come first: "ResourcesGame/a/b.png" makes
    // "ResourcesGame/" and then "ResourcesGame/a/". What follows the last slash is the file
    // itself.
    for (auto slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        if (!ResourceManager::createDirectory(FileUtils::getWritablePath() + file.substr(0, slash + 1))) return false;
    }
    return true;
}

}  // namespace

ResourceManager* ResourceManager::sharedInstance() {
    static ResourceManager instance;
    return &instance;
}

// ---- Versions

void ResourceManager::initResourceVersion() {
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    // An empty flag means that the packaged list has not been recorded yet. The flag is set after
    // the versions are stored, so a list that cannot be read is tried again at the next call.
    if (settings->getInitResourceFlag().empty()) {
        const auto list = readJson(kVersionList);
        if (!list) return;
        storeVersions(*list);
        settings->setInitResourceFlag();
    }
    replaceResource();
}

// Whatever a pack's own list names becomes present, whichever pack was asked for. Game packets are
// recorded from this list, but not from the packaged one.
void ResourceManager::updateResourceVersion() {
    const std::string file = FileUtils::getWritablePath() + kVersionList;
    const auto list = readJson(file);
    if (!list) return;
    storeVersions(*list);
    for (const JsonValue& entry : (*list)["game"])
        ResourcePack::gamePacket(entry["packetId"].asInt()).setVersion(entry["version"].asFloat());
    Util::deleteFile(file);
}

bool ResourceManager::isModelResourceExist(int modelId) const {
    return ResourcePack::model(modelId).isPresent();
}

bool ResourceManager::isSkillResourceExist(int skillId) const {
    return ResourcePack::skill(skillId).isPresent();
}

bool ResourceManager::isMapResourceExist(const std::string& name) const {
    return ResourcePack::map(name).isPresent();
}

bool ResourceManager::isGameResourceExist(int packet) const {
    return ResourcePack::gamePacket(packet).isPresent();
}

void ResourceManager::addModelResourceVersion(int modelId, float version) {
    ResourcePack::model(modelId).setVersion(version);
}

void ResourceManager::addSkillResourceVersion(int skillId, float version) {
    ResourcePack::skill(skillId).setVersion(version);
}

// Version 0 reads as not present, so the next check that names the map fetches it again. A city of
// the same name goes missing with it.
void ResourceManager::removeMapResourceVersion(const std::string& name) {
    ResourcePack::map(name).setVersion(0);
}

// Only this id goes missing, not the others in its zip; fetching it again still downloads the
// whole zip.
void ResourceManager::removeSkillResourceVersion(int skillId) {
    ResourcePack::skill(skillId).setVersion(0);
}

Plist ResourceManager::getResourceInfo() const {
    return Plist::load("resource.plist").value_or(Plist());
}

// ---- The foreground chain

// The game-packet queue is left alone: a game-packet chain under way still fetches its packets.
void ResourceManager::checkGameResource(const Ids& models, const Ids& skills, const Names& maps, Callback onReady,
                                        Callback onFailed) {
    // A pack already on its way has left its queue, so clearing does not stop it. If it is asked
    // for again it is queued once more, and skipped at its turn if it has been recorded by then.
    m_models.clear();
    m_skills.clear();
    m_maps.clear();
    queueForeground(models, skills, maps);
    startForeground(m_models.size() + m_skills.size() + m_maps.size(), std::move(onReady), std::move(onFailed));
}

void ResourceManager::checkGameResource(const Ids& models, const Ids& skills, const Names& maps, const Names& cities,
                                        Callback onReady) {
    m_models.clear();
    m_skills.clear();
    m_maps.clear();
    m_cities.clear();
    queueForeground(models, skills, maps);
    queueMissing(m_cities, cities, ResourcePack::city);
    startForeground(m_models.size() + m_skills.size() + m_maps.size() + m_cities.size(), std::move(onReady), {});
}

void ResourceManager::checkGameVerySimpleResource(const Ids& models, const Ids& skills, const Names& maps,
                                                  Callback onReady) {
    m_packets.clear();
    m_models.clear();
    m_skills.clear();
    m_maps.clear();
    queueMissing(m_packets, kGamePackets, ResourcePack::gamePacket);
    queueForeground(models, skills, maps);
    startForeground(m_packets.size() + m_models.size() + m_skills.size() + m_maps.size(), std::move(onReady), {},
                    &ResourceManager::downloadGameResource);
}

// Appended behind what an earlier check left queued, kind by kind.
void ResourceManager::downloadAllResource(Callback onReady) {
    queueForeground(masterData()->getAllModelId(), masterData()->getAllSkillId(), masterData()->getAllMapId());
    startForeground(m_models.size() + m_skills.size() + m_maps.size(), std::move(onReady), {});
}

void ResourceManager::queueForeground(const Ids& models, const Ids& skills, const Names& maps) {
    queueMissing(m_models, models, ResourcePack::model);
    queueMissing(m_skills, skills, ResourcePack::skill);
    queueMissing(m_maps, maps, ResourcePack::map);
}

// Takes over the callbacks, then starts the chain or leaves the queues to the one that is running.
// Only the latest pair of callbacks is kept. With nothing queued, it goes straight through the
// first step to `onReady` and never turns the overlay on.
void ResourceManager::startForeground(std::size_t total, Callback onReady, Callback onFailed,
                                      void (ResourceManager::*firstStep)()) {
    m_onReady = std::move(onReady);
    m_onFailed = std::move(onFailed);
    if (total > 0) display().downloadOn(static_cast<int>(total));
    const bool takesPackets = firstStep == &ResourceManager::downloadGameResource;
    // A chain that is under way picks the new queues up at its next step: a second one would end the first early.
    const bool hasWork = !m_models.empty() || !m_skills.empty() || !m_maps.empty() || !m_cities.empty() ||
                         (takesPackets && !m_packets.empty());
    if (m_foregroundBusy && hasWork) {
        // A plain check that joins a game-packet chain must not turn its packets off, while a
        // packet check that joins a plain chain turns them on.
        m_takesPackets = m_takesPackets || takesPackets;
        return;
    }
    m_takesPackets = takesPackets;
    (this->*firstStep)();
}

void ResourceManager::downloadResource() {
    // A queue is opened only when those before it hold nothing missing. The chain comes back here
    // after a pack, so models queued in the meantime go before skills that were already waiting.
    std::optional<ResourcePack> pack = takeMissing(m_models);
    if (!pack) pack = takeMissing(m_skills);
    if (!pack) pack = takeMissing(m_maps);
    if (!pack) pack = takeMissing(m_cities);
    if (!pack) {
        m_takesPackets = false;
        display().downloadOff();
        // The member is emptied before the call: `onReady` may start a new check that stores its
        // own callback, and a later pass through here finds nothing to call twice.
        if (const Callback onReady = std::exchange(m_onReady, nullptr)) onReady();
        return;
    }
    switch (pack->kind()) {
    case ResourcePack::Kind::model: return downloadModelResource(pack->id());
    case ResourcePack::Kind::skill: return downloadSkillResource(pack->id());
    case ResourcePack::Kind::map: return downloadMapResource(pack->name());
    case ResourcePack::Kind::city: return downloadCityResource(pack->name());
    case ResourcePack::Kind::gamePacket: return downloadGamePacketResource(pack->id());
    }
}

// While `m_takesPackets` is set, a finished pack leads here first, so packets queued late still go
// before the remaining models.
void ResourceManager::downloadGameResource() {
    if (const std::optional<ResourcePack> packet = takeMissing(m_packets))
        return downloadGamePacketResource(packet->id());
    downloadResource();
}

void ResourceManager::downloadModelResource(int modelId) {
    downloadForeground(ResourcePack::model(modelId));
}

void ResourceManager::downloadSkillResource(int skillId) {
    downloadForeground(ResourcePack::skill(skillId));
}

void ResourceManager::downloadMapResource(const std::string& name) {
    downloadForeground(ResourcePack::map(name));
}

void ResourceManager::downloadCityResource(const std::string& name) {
    downloadForeground(ResourcePack::city(name));
}

void ResourceManager::downloadGamePacketResource(int packet) {
    const ResourcePack pack = ResourcePack::gamePacket(packet);
    if (pack.isPresent()) return downloadGameResource();
    if (!currentServer()) {
        m_takesPackets = false;
        display().downloadOff();
        return display().showTip(tr("STRING_RESOURCES_TIPS_1"));
    }
    // Set before `fetch`, which can fail at once and clear the flag through
    // `downloadGameOnFailed`; set afterwards, it would stay on with no download under way.
    // `downloadForeground` keeps the same order.
    m_foregroundBusy = true;
    display().downloadFileName(pack.fileName());
    fetch(
        pack, [this] { downloadGameOnSuccess(""); }, [this] { downloadGameOnProgress(""); },
        [this] { downloadGameOnFailed(""); });
}

void ResourceManager::downloadForeground(const ResourcePack& pack) {
    if (pack.isPresent()) return downloadResource();
    if (!currentServer()) {
        m_takesPackets = false;
        display().downloadOff();
        return display().showTip(tr("STRING_RESOURCES_TIPS_1"));
    }
    m_foregroundBusy = true;
    display().downloadFileName(pack.fileName());
    fetch(
        pack, [this] { downloadOnSuccess(""); }, [this] { downloadOnProgress(""); }, [this] { downloadOnFailed(""); });
}

void ResourceManager::downloadOnSuccess(const std::string&) {
    m_foregroundBusy = false;
    display().downloadCompleteAdd();
    // A game-packet check that came while this pack was on its way has packets for this chain to take first.
    if (m_takesPackets) return downloadGameResource();
    downloadResource();
}

// Ends the chain at the first failure. The failed pack has left its queue, while the rest stays
// queued until a later check clears or extends the queues. With the busy flag off, that check
// starts a chain of its own.
void ResourceManager::downloadOnFailed(const std::string&) {
    m_foregroundBusy = false;
    m_takesPackets = false;
    display().downloadOff();
    // Emptied before the call, since `onFailed` may start another check, whose callback must not
    // be lost.
    if (const Callback onFailed = std::exchange(m_onFailed, nullptr)) {
        display().showTip(tr("STRING_RESOURCES_TIPS_2"));
        onFailed();
    } else {
        display().showAlert(tr("STRING_RESOURCES_TIPS_2"), {});
    }
}

void ResourceManager::downloadGameOnSuccess(const std::string&) {
    m_foregroundBusy = false;
    display().downloadCompleteAdd();
    downloadGameResource();
}

void ResourceManager::downloadGameOnFailed(const std::string& key) {
    downloadOnFailed(key);
}

// ---- The background chain

void ResourceManager::checkGameResourceSecretly(const Ids& models, const Ids& skills, const Names& maps) {
    // Only the packs still waiting are replaced. One on its way goes on, and its callbacks
    // continue with the new queue, so a running chain is not started a second time.
    m_background.clear();
    queueMissing(m_background, models, ResourcePack::model);
    queueMissing(m_background, maps, ResourcePack::map);
    queueMissing(m_background, skills, ResourcePack::skill);
    if (!m_backgroundRunning) downloadResourceSecretly();
}

// Leaves out the pack under way, which has been taken off the queue.
int ResourceManager::getSecretlyCount() const {
    return static_cast<int>(m_background.size());
}

void ResourceManager::downloadResourceSecretly() {
    const std::optional<ResourcePack> pack = takeMissing(m_background);
    // Also clear when it stops for want of a server: left set, no later check could start the chain again.
    m_backgroundRunning = pack && currentServer();
    if (!m_backgroundRunning) return;
    switch (pack->kind()) {
    case ResourcePack::Kind::model: return downloadModelResourceSecretly(pack->id());
    case ResourcePack::Kind::skill: return downloadSkillResourceSecretly(pack->id());
    case ResourcePack::Kind::map: return downloadMapResourceSecretly(pack->name());
    case ResourcePack::Kind::city: return downloadCityResourceSecretly(pack->name());
    case ResourcePack::Kind::gamePacket: return downloadSecretly(*pack);
    }
}

void ResourceManager::downloadModelResourceSecretly(int modelId) {
    downloadSecretly(ResourcePack::model(modelId));
}

void ResourceManager::downloadSkillResourceSecretly(int skillId) {
    downloadSecretly(ResourcePack::skill(skillId));
}

void ResourceManager::downloadMapResourceSecretly(const std::string& name) {
    downloadSecretly(ResourcePack::map(name));
}

void ResourceManager::downloadCityResourceSecretly(const std::string& name) {
    downloadSecretly(ResourcePack::city(name));
}

void ResourceManager::downloadSecretly(const ResourcePack& pack) {
    if (pack.isPresent()) return downloadResourceSecretly();
    fetch(
        pack, [this] { downloadOnSuccessSecretly(""); }, [this] { downloadOnProgressSecretly(""); },
        [this] { downloadOnFailedSecretly(""); });
}

void ResourceManager::downloadOnSuccessSecretly(const std::string&) {
    downloadResourceSecretly();
}

// A failure moves on just as a success does. The failed pack is off the queue, so each entry is
// tried once and the chain comes to an end.
void ResourceManager::downloadOnFailedSecretly(const std::string&) {
    downloadResourceSecretly();
}

// ---- One pack

void ResourceManager::fetch(const ResourcePack& pack, const Callback& onInstalled, const Callback& onProgress,
                            const Callback& onFailed) {
    // A map or city name that climbs out of the writable folder is never written.
    if (ZipArchive::leavesFolder(pack.fileName())) return onFailed();
    const std::string zipPath = FileUtils::getWritablePath() + pack.fileName();
    // A pack that does not unpack fails like its download: counted as done, it would let the screen open without it.
    const auto onSaved = [=, this](const std::string&) { install(zipPath) ? onInstalled() : onFailed(); };
    // The lambdas hold copies of the callbacks, not references: the download may end after the
    // caller's temporaries are gone.
    startDownload(
        pack.remotePath(), zipPath, onSaved, [onProgress](const std::string&) { onProgress(); },
        [onFailed](const std::string&) { onFailed(); });
}

// The zip is deleted whether or not it unpacks. Versions are recorded only after a full unpack, so
// a broken zip does not make its pack present.
bool ResourceManager::install(const std::string& zipPath) {
    ZipArchive archive;
    const bool unpacked =
        archive.unzipOpenFile(zipPath) && archive.unzipFileToAndOverWrite(FileUtils::getWritablePath(), true);
    Util::deleteFile(zipPath);
    if (unpacked) {
        updateResourceVersion();
    } else {
        // Left in place, the list of a half-unpacked pack could be taken for that of the next one.
        Util::deleteFile(FileUtils::getWritablePath() + kVersionList);
    }
    return unpacked;
}

bool ResourceManager::createDirectory(const std::string& path) {
    // With the mask at 0, mkdir applies the full 0777. The mask belongs to the whole process, so
    // the old one is put back straight after. A folder that is already there counts as success,
    // which lets `createFoldersOf` walk through existing levels.
    const mode_t mask = umask(0);
    const bool exists = mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
    umask(mask);
    return exists;
}

// ---- Single pictures

void ResourceManager::addImageAsync(const std::string& path, Object* target, PictureCallback onLoaded) {
    // A path that climbs out of the writable folder is neither looked up nor downloaded.
    if (ZipArchive::leavesFolder(path)) return;
    if (FileUtils::exists(path)) return TextureCache::loadAsync(path, target, std::move(onLoaded));

    const std::string localFile = "ResourcesGame/" + path;
    if (!currentServer() || !createFoldersOf(localFile)) return;
    // The first request for a path starts the download and later ones only join the list: three
    // requests before it ends make one download and three loads. The request is stored before the
    // start, so that the callbacks find it.
    std::vector<DownStruct>& waiting = m_pendingImages[path];
    waiting.push_back({target, std::move(onLoaded)});
    if (waiting.size() > 1) return;
    startDownload(
        path, FileUtils::getWritablePath() + localFile, [this](const std::string& key) { downloadOnSuccessAsync(key); },
        [this](const std::string& key) { downloadOnProgressAsync(key); },
        [this](const std::string& key) { downloadOnFailedAsync(key); }, path);
}

void ResourceManager::downloadOnSuccessAsync(const std::string& path) {
    // Taken out of the map before the loads, so a callback that asks for the same path again
    // cannot change the list being walked.
    auto entry = m_pendingImages.extract(path);
    if (!entry) return;
    for (DownStruct& request : entry.mapped())
        TextureCache::loadAsync(path, request.target, std::move(request.onLoaded));
}

// Drops the waiting requests without calling them. With the entry gone, the next request for the
// path starts a new download.
void ResourceManager::downloadOnFailedAsync(const std::string& path) {
    m_pendingImages.erase(path);
}

// ---- What a round of the team campaign loaded

void ResourceManager::addPlist(const std::string& name) {
    if (!name.empty()) m_plists.push_back(name);
}

void ResourceManager::addSkillId(int skillId) {
    // An id of 0 stands for no skill.
    if (skillId != 0) m_skillIds.push_back(skillId);
}

void ResourceManager::clearResource() {
    // Each list is emptied before it is walked, so a second call finds nothing to unload. The
    // skill ids are dropped even if no remover has been set.
    for (const std::string& plist : std::exchange(m_plists, {})) SpriteFrameCache::removeSheet(plist);
    for (const int skillId : std::exchange(m_skillIds, {})) {
        if (s_removeSkillEffect) s_removeSkillEffect(skillId);
    }
}
