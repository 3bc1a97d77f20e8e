/*
 * Keeps textures by key and fills that store in three ways: at once, through one loader thread
 * that works in order, or from pictures that batches decode side by side. The other threads are
 * given only the decoding; textures are made and the maps changed on the main thread, so the maps
 * have no lock. A direct load looks in the cache first, then among the pictures being decoded, and
 * reads the file itself only when both lack it.
 */
#include "engine/Base/Log.h"
#include "engine/Base/MainThread.h"
#include "engine/Io/FileUtils.h"
#include "engine/Render/Pixels.h"
#include "engine/Render/Texture.h"
#include "engine/Render/TextureBatch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

/// Runs jobs in order on a thread of its own; those still waiting when the process exits are dropped.
class Loader {
public:
    void add(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        // The ticket is taken on the calling thread, before the job is queued, and lives in the
        // closure until the job has run or is dropped.
        m_jobs.push_back([job = std::move(job), ticket = BackgroundWork()] { job(); });
        m_wake.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        // The wait also ends on a stop request, and then still yields true if jobs are queued,
        // hence the second test: without it the whole queue would be worked off before the thread
        // could be joined.
        while (m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            const auto job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Unlocked while the job runs, so that `add` does not block the main thread for the
            // length of a decoding.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    // Declared last, so that the thread starts when the mutex and the queue exist, and is stopped
    // and joined before they are destroyed.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

using Requester = std::function<void(Texture*)>;

struct Decoding {
    std::future<std::optional<Image>> image;
    /// Neither read from a file of that name nor reported as missing.
    bool made = false;
};

struct Cache {
    std::unordered_map<std::string, Ref<Texture>> textures;
    // Callbacks by file. An entry exists from the first request until `finishLoad` takes it out,
    // and so marks a load under way.
    std::unordered_map<std::string, std::vector<Requester>> requesters;
    /// What batches are decoding, by key; the first to want a picture waits for it.
    std::unordered_map<std::string, Decoding> decoding;
    PixelFormat format = PixelFormat::rgba8888;
};

/// Never destroyed, so that it can be used while the process exits.
Cache& cache() {
    static auto* const state = new Cache;
    return *state;
}

Texture* store(const std::string& file, std::optional<Image> image, PixelFormat format) {
    if (!image) {
        reportMissing("picture", file);
        return nullptr;
    }
    // The file is passed both as the name and as the source to read again; `add` passes a name
    // only, so its pixels are kept.
    return cache().textures[file] = make<Texture>(std::move(*image), file, file, format);
}

void finishLoad(const std::string& file, std::optional<Image> image, PixelFormat format) {
    // The file may have been loaded directly in the meantime; that texture then wins and the
    // decoded image is discarded. The `Ref` holds the texture even if a callback removes it from
    // the cache.
    Ref<Texture> texture = TextureCache::find(file);
    if (!texture) texture = store(file, std::move(image), format);
    // Taken out before the calls, so that a callback that asks for the same file again starts a
    // new list and does not alter the one being walked.
    const auto waiting = cache().requesters.extract(file);
    for (const Requester& requester : waiting.mapped()) requester(texture);
}

}  // namespace

void TextureCache::setKey(const std::array<std::uint32_t, 4>& key) {
    setPackedTextureKey(key);
}

void TextureCache::setDefaultPixelFormat(PixelFormat format) {
    cache().format = format;
}

Texture* TextureCache::find(const std::string& key) {
    const auto found = cache().textures.find(key);
    return found == cache().textures.end() ? nullptr : found->second.get();
}

namespace {

/// What a batch has decoded under the key, once it is done, cached; null if none decodes it.
Texture* storeDecoded(const std::string& key) {
    // Extracting hands the picture to one taker; a later call finds nothing and returns null.
    auto decoding = cache().decoding.extract(key);
    if (!decoding) return nullptr;
    // Blocks until the decoding thread is done.
    std::optional<Image> image = decoding.mapped().image.get();
    if (!decoding.mapped().made) return store(key, std::move(image), cache().format);
    return image ? TextureCache::add(key, std::move(*image)) : nullptr;
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    if (cache().decoding.contains(file)) return storeDecoded(file);
    return store(file, Image::load(file), cache().format);
}

Texture* TextureCache::takeMade(const std::string& key) {
    if (Texture* cached = find(key)) return cached;
    return storeDecoded(key);
}

TextureBatch::TextureBatch(const std::vector<std::string>& files, const std::vector<Made>& made) {
    const auto begin = [this](const std::string& key, auto make, bool isMade) {
        if (TextureCache::find(key)) return;
        // One that another batch is decoding is waited for as well.
        if (!cache().decoding.contains(key)) {
            // The explicit policy starts a thread now; a deferred task would run only in `get`, on
            // the main thread.
            cache().decoding.emplace(key, Decoding{std::async(std::launch::async, std::move(make)), isMade});
        }
        m_keys.push_back(key);
    };
    for (const std::string& file : files)
        begin(
            file, [file] { return Image::load(file); }, false);
    for (const auto& [key, make] : made) begin(key, make, true);
}

TextureBatch::~TextureBatch() {
    finish();
}

// The keys are moved out first, so the destructor finds none after an explicit call.
void TextureBatch::finish() {
    // What was taken meanwhile has left the decoding.
    for (const std::string& key : std::exchange(m_keys, {})) storeDecoded(key);
}

void loadTextures(const std::vector<std::string>& files) {
    TextureBatch(files).finish();
}

void TextureCache::loadAsync(const std::string& file, Object* target, std::function<void(Texture*)> callback) {
    if (!callback) callback = [](Texture*) {};
    if (Texture* cached = find(file)) return callback(cached);

    auto& requesters = cache().requesters[file];
    // With a target, the callback is wrapped so that it is skipped once the target has died;
    // without one it is called in any case.
    requesters.push_back(target ? whileAlive(target, std::move(callback)) : std::move(callback));
    // Three requests before the file is ready make one job and three callbacks.
    if (requesters.size() > 1) return;

    static Loader loader;
    // The format is the one in force at the request, so changing the default while the file is
    // decoded does not affect it.
    loader.add([file, format = cache().format] {
        MainThread::post(
            [file, format, image = Image::load(file)]() mutable { finishLoad(file, std::move(image), format); });
    });
}

Texture* TextureCache::add(const std::string& key, Image image) {
    remove(key);
    return cache().textures[key] = make<Texture>(std::move(image), key);
}

void TextureCache::remove(const std::string& key) {
    // Comes before the erase, since the cache may hold the last reference.
    ReleasePool::keep(find(key));
    cache().textures.erase(key);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(cache().textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
