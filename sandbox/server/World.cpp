/*
 * Holds the one world in memory, with its players, shared records, clock and random numbers, and
 * keeps it in a JSON file. openWorld comes first and either loads that file or seeds residents and
 * areas; later players are made when their account is first used. Work on the world happens under
 * the lock from lockWorld, which also marks it for the next saveWorld. Before a handler runs,
 * runTimedRules and catchUp apply what the passing of time has brought.
 */
#include "sandbox/server/World.h"

#include "sandbox/server/Area.h"
#include "sandbox/server/Refusal.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace server {
namespace {

constexpr int kTimeZoneOffset = 8 * 60 * 60;
constexpr int kFirstNewcomerId = 3001;
constexpr int kFirstVeteranId = 4001;

struct World {
    std::string file;
    const std::atomic<std::int64_t>* sharedClock = nullptr;
    std::mt19937 random;
    // A map keeps its elements in place, so pointers and references to players stay good while
    // others are added.
    std::map<int, Player> players;
    Value shared{Json::objectValue};
    int lastRuleTime = 0;
    bool touched = false;
};

World world;
// Kept outside World, because openWorld assigns a whole new World and a mutex cannot be assigned.
std::mutex worldMutex;

const std::atomic<std::int64_t>* mapClock(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Reading a mapping of an empty file would raise SIGBUS, so the size is checked first.
    const bool usable = file >= 0 && std::filesystem::file_size(path) >= sizeof(std::int64_t);
    void* memory = usable ? mmap(nullptr, sizeof(std::int64_t), PROT_READ, MAP_SHARED, file, 0) : MAP_FAILED;
    // The mapping stays valid after its descriptor is closed.
    if (file >= 0) close(file);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot read the time from " + path);
    return static_cast<const std::atomic<std::int64_t>*>(memory);
}

/// A seed that fails is a mistake in its area. It is reported, and does not keep the other areas from working.
template <class Function>
void seedOrReport(Function seed) {
    try {
        seed();
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: cannot seed: {}\n", error.what());
    }
}

Player& addPlayer(int id, PlayerKind kind, const std::string& account) {
    Player& player = world.players.emplace(id, Player(id, kind, account)).first->second;
    // With today noted, catchUp holds back the daily rules until the player's first midnight.
    player.notes()["day"] = startOfToday();
    for (const auto& entry : rules().playerSeeds) seedOrReport([&] { entry.second(player); });
    player.dropEmptyRecords();
    return player;
}

void seedWorld() {
    // Residents come first, so the world seeds can already find them.
    for (int index = 0; index < kResidentCount; ++index) addPlayer(kFirstResidentId + index, PlayerKind::resident, "");
    for (const auto& seed : rules().worldSeeds) seedOrReport(seed);
}

void loadWorld() {
    std::ifstream file(world.file);
    const Value saved = parse({std::istreambuf_iterator<char>(file), {}});
    if (!saved.isObject()) throw std::runtime_error(world.file + " is damaged; delete it to start afresh");
    world.shared = saved["shared"];
    for (const Value& player : saved["players"]) world.players.emplace(player["id"].asInt(), Player(player));
}

/// The 2 of "veteran-2"; 1 for a name without a number.
int numberOf(const std::string& account) {
    constexpr long kHighest = 999;
    const auto dash = account.rfind('-');
    if (dash == std::string::npos) return 1;
    // strtol gives 0 for text without digits, which the clamp turns into 1; "new-5000" becomes
    // 999.
    return static_cast<int>(std::clamp(std::strtol(account.c_str() + dash + 1, nullptr, 10), 1L, kHighest));
}

}  // namespace

int now() {
    return static_cast<int>(world.sharedClock ? world.sharedClock->load() / 1000 : std::time(nullptr));
}

int startOfToday() {
    const int time = now();
    // At time 100000, (100000 + 28800) % 86400 is 42400 seconds into the day, which therefore
    // began at 57600, or 16:00 UTC.
    return time - (time + kTimeZoneOffset) % kSecondsPerDay;
}

int randomInt(int low, int high) {
    // A range of one value, or a reversed one, gives `low` without drawing, so the sequence does
    // not move on.
    return high <= low ? low : low + static_cast<int>(world.random() % static_cast<unsigned>(high - low + 1));
}

int nextId() {
    return add(shared("lastId"), 1);
}

Value& shared(const std::string& key) {
    return world.shared[key];
}

bool isOrderPaid(const std::string& order) {
    return shared("paidOrders").isMember(order);
}

std::vector<Player*> players() {
    std::vector<Player*> all;
    for (auto& [id, player] : world.players) all.push_back(&player);
    return all;
}

std::vector<Player*> residents() {
    std::vector<Player*> found = players();
    std::erase_if(found, [](const Player* player) { return !player->isResident(); });
    return found;
}

Player* findPlayer(int id) {
    const auto found = world.players.find(id);
    return found == world.players.end() ? nullptr : &found->second;
}

Player& playerById(int id) {
    require(findPlayer(id), "There is no such player.");
    return *findPlayer(id);
}

Player& playerOfAccount(const std::string& account) {
    // Residents have an empty account, so an empty name would match one of them below.
    require(!account.empty(), "The account has no name.");
    for (Player* player : players()) {
        if (player->account() == account) return *player;
    }
    const bool veteran = account.starts_with("veteran");
    // "veteran-2" asks for 4001 + 2 - 1 = 4002; if that id is taken, the next free one is used.
    int id = (veteran ? kFirstVeteranId : kFirstNewcomerId) + numberOf(account) - 1;
    while (findPlayer(id)) ++id;
    return addPlayer(id, veteran ? PlayerKind::veteran : PlayerKind::newcomer, account);
}

void openWorld(const WorldOptions& options) {
    std::filesystem::create_directories(options.dataDir);
    world = {.file = options.dataDir + "/server-state.json", .random = std::mt19937(options.seed), .touched = true};
    // Comes before seeding, which already reads the time through now().
    if (!options.clockFile.empty()) world.sharedClock = mapClock(options.clockFile);
    if (std::filesystem::exists(world.file)) {
        loadWorld();
    } else {
        seedWorld();
    }
}

void saveWorld() {
    // Whoever still holds the lock from lockWorld must not call this: the mutex is not recursive.
    const std::lock_guard lock(worldMutex);
    if (!std::exchange(world.touched, false)) return;
    Value saved = object({{"shared", world.shared}});
    for (const Player* player : players()) saved["players"].append(player->save());

    // The state goes to a second file that then replaces the first, so a failed write leaves the
    // last good state in place.
    const std::string draft = world.file + ".new";
    std::ofstream file(draft);
    file << toText(saved);
    // Closing flushes the rest, so the check below also sees errors from the last write.
    file.close();
    if (!file || std::rename(draft.c_str(), world.file.c_str()) != 0)
        fmt::print(stderr, "server: cannot write {}\n", world.file);
}

std::unique_lock<std::mutex> lockWorld() {
    std::unique_lock lock(worldMutex);
    world.touched = true;
    return lock;
}

void runTimedRules() {
    const int time = now();
    if (std::exchange(world.lastRuleTime, time) == time) return;
    for (const auto& rule : rules().timedRules) rule();
}

void catchUp(Player& player) {
    player.regenerateEnergy();
    const int today = startOfToday();
    // After several days away the daily rules run once, not once for each day missed.
    if (player.notes()["day"].asInt() >= today) return;
    player.notes()["day"] = today;
    for (const auto& rule : rules().dailyRules) rule(player);
}

}  // namespace server
