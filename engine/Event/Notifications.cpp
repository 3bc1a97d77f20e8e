/*
 * Keeps, for each name, an ordered list of shared observer records and calls them synchronously
 * when that name is posted. A post walks a copy of the list, so callbacks may change the list
 * itself; the flag in the shared record tells the running post which observers have left
 * meanwhile.
 */
#include "engine/Event/Notifications.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Observer {
    Owner owner;
    std::function<void(const std::any&)> callback;
    bool removed = false;
};

using Observers = std::vector<std::shared_ptr<Observer>>;

/// Never destroyed, because singletons remove their observers while the process exits.
std::map<std::string, Observers>& observersByName() {
    static auto* const observers = new std::map<std::string, Observers>;
    return *observers;
}

/// Removes the owner's observer and those of dead owners.
void removeFrom(Observers& observers, const Owner& owner) {
    // The list is rebuilt in its old order from a moved-out copy, so it is complete again before
    // any dropped callback is destroyed.
    for (const auto& observer : std::exchange(observers, {})) {
        observer->removed = observer->owner.is(owner) || !observer->owner.isAlive();
        if (!observer->removed) observers.push_back(observer);
    }
}

}  // namespace

void Notifications::observe(const std::string& name, const Owner& owner, std::function<void()> callback) {
    add(name, owner, [callback = std::move(callback)](const std::any&) { callback(); });
}

void Notifications::add(const std::string& name, const Owner& owner, std::function<void(const std::any&)> callback) {
    Observers& observers = observersByName()[name];
    for (const auto& observer : observers) {
        if (observer->owner.is(owner)) return;
    }
    // No living record of this owner is left here, so this only sweeps out those of dead owners.
    removeFrom(observers, owner);
    observers.push_back(std::make_shared<Observer>(Observer{owner, std::move(callback)}));
}

void Notifications::remove(const std::string& name, const Owner& owner) {
    removeFrom(observersByName()[name], owner);
}

void Notifications::removeAll(const Owner& owner) {
    for (auto& [name, observers] : observersByName()) removeFrom(observers, owner);
}

void Notifications::post(const std::string& name, const std::any& payload) {
    // Observers added by a callback are not in this copy and first hear the next post.
    for (const auto& observer : Observers(observersByName()[name])) {
        if (observer->removed || !observer->owner.isAlive()) continue;
        // Keeps an `Object` owner alive through its own callback, which may release it.
        const Ref<Object> alive = observer->owner.getObject();
        observer->callback(payload);
    }
}

}  // namespace engine
