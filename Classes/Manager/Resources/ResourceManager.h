#pragma once

#include "Manager/Resources/ResourcePack.h"
#include "Prelude.h"

/// Fetches the art that the game does not ship with from the chosen server: packs, one after another, and single
/// pictures on demand. Make the callbacks of the checks with `weakCall`.
class ResourceManager : public Object {
public:
    using Ids = std::set<int>;
    using Names = std::set<std::string>;
    using Callback = std::function<void()>;
    using PictureCallback = std::function<void(Texture*)>;

    static ResourceManager* sharedInstance();

    /// On the first start, records the packs that the packaged "version.txt" lists.
    void initResourceVersion();
    /// Records what the "version.txt" of a pack that was just unpacked lists, and deletes it.
    void updateResourceVersion();

    bool isModelResourceExist(int modelId) const;
    bool isSkillResourceExist(int skillId) const;
    /// Also answers for a city.
    bool isMapResourceExist(const std::string& name) const;
    bool isGameResourceExist(int packet) const;

    /// Fetches the missing packs under the download overlay and then calls `onReady`: at once, if none is missing.
    /// A failure gives a tip and calls `onFailed`, or without one an alert.
    void checkGameResource(const Ids& models, const Ids& skills, const Names& maps, Callback onReady,
                           Callback onFailed = {});
    void checkGameResource(const Ids& models, const Ids& skills, const Names& maps, const Names& cities,
                           Callback onReady);
    /// The same, fetching the missing game packets first.
    void checkGameVerySimpleResource(const Ids& models, const Ids& skills, const Names& maps, Callback onReady);
    /// The same for every model, skill and map that the master data names.
    void downloadAllResource(Callback onReady);
    /// Fetches the missing packs in the background, without a word about success or failure.
    void checkGameResourceSecretly(const Ids& models, const Ids& skills, const Names& maps);
    int getSecretlyCount() const;

    /// Loads a picture off the main thread, downloading it first if it is missing; `target` is kept alive during the
    /// download. `onLoaded` is not called if the download fails or the target is gone.
    void addImageAsync(const std::string& path, Object* target, PictureCallback onLoaded);

    /// Notes a sheet or a skill's effects for `clearResource` to unload.
    void addPlist(const std::string& name);
    void addSkillId(int skillId);
    void clearResource();
    /// How `clearResource` unloads a skill's effects: the battle sets it as it loads them.
    using SkillEffectRemover = void (*)(int skillId);
    static void setSkillEffectRemover(SkillEffectRemover remover) { s_removeSkillEffect = remover; }

    /// Hooks of the start sequence; this edition has nothing to do in them.
    void checkCityResource() {}
    void replaceResource() {}

    void addModelResourceVersion(int modelId, float version);
    void addSkillResourceVersion(int skillId, float version);
    void removeMapResourceVersion(const std::string& name);
    void removeSkillResourceVersion(int skillId);
    /// The packaged "resource.plist".
    Plist getResourceInfo() const;

    /// True when the folder exists afterwards.
    static bool createDirectory(const std::string& path);

private:
    using Queue = std::deque<ResourcePack>;

    /// A request that waits for a picture's download.
    struct DownStruct {
        Ref<Object> target;
        PictureCallback onLoaded;
    };

    void queueForeground(const Ids& models, const Ids& skills, const Names& maps);
    void startForeground(std::size_t total, Callback onReady, Callback onFailed,
                         void (ResourceManager::*firstStep)() = &ResourceManager::downloadResource);

    // The foreground chain takes the next pack, and the game-packet chain runs into it once its packets are fetched.
    // Each pack is fetched by the step of its kind; a download's callbacks get its key.
    void downloadResource();
    void downloadGameResource();
    void downloadModelResource(int modelId);
    void downloadSkillResource(int skillId);
    void downloadMapResource(const std::string& name);
    void downloadCityResource(const std::string& name);
    void downloadGamePacketResource(int packet);
    void downloadForeground(const ResourcePack& pack);
    void downloadOnSuccess(const std::string& key);
    void downloadOnProgress(const std::string&) {}
    void downloadOnFailed(const std::string& key);
    void downloadGameOnSuccess(const std::string& key);
    void downloadGameOnProgress(const std::string&) {}
    void downloadGameOnFailed(const std::string& key);

    // The background chain, the same without a word to the player.
    void downloadResourceSecretly();
    void downloadModelResourceSecretly(int modelId);
    void downloadSkillResourceSecretly(int skillId);
    void downloadMapResourceSecretly(const std::string& name);
    void downloadCityResourceSecretly(const std::string& name);
    void downloadSecretly(const ResourcePack& pack);
    void downloadOnSuccessSecretly(const std::string& key);
    void downloadOnProgressSecretly(const std::string&) {}
    void downloadOnFailedSecretly(const std::string& key);

    /// Downloads and unpacks one pack from the chosen server.
    void fetch(const ResourcePack& pack, const Callback& onInstalled, const Callback& onProgress,
               const Callback& onFailed);
    bool install(const std::string& zipPath);

    // A single picture; the key is its path.
    void downloadOnSuccessAsync(const std::string& path);
    void downloadOnProgressAsync(const std::string&) {}
    void downloadOnFailedAsync(const std::string& path);

    /// The foreground chain takes models, then skills, then maps, then cities; the game-packet chain takes its packets
    /// before them.
    Queue m_models;
    Queue m_skills;
    Queue m_maps;
    Queue m_cities;
    Queue m_packets;
    bool m_foregroundBusy = false;
    /// The running chain is the game-packet chain, so its next step takes the packets first.
    bool m_takesPackets = false;
    Callback m_onReady;
    Callback m_onFailed;

    Queue m_background;
    bool m_backgroundRunning = false;

    std::map<std::string, std::vector<DownStruct>> m_pendingImages;
    std::vector<std::string> m_plists;
    std::vector<int> m_skillIds;
    static inline SkillEffectRemover s_removeSkillEffect = nullptr;
};
