#include "engine/Base/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<std::size_t> g_liveObjects{0};

/// Never destroyed, because singletons let go of their objects while the process exits.
std::vector<const Object*>& pooledObjects() {
    static auto* const objects = new std::vector<const Object*>;
    return *objects;
}

}  // namespace

Object::Object() {
    ++g_liveObjects;
}

Object::~Object() {
    --g_liveObjects;
}

std::size_t Object::liveCount() {
    return g_liveObjects;
}

void Object::release() const {
    if (--m_references != 0) return;
    // Far below zero, so that a reference taken and dropped by a destructor does not free the object again.
    constexpr int kDying = -1'000'000;
    m_references = kDying;
    m_lifetime.reset();
    delete this;
}

std::weak_ptr<void> Object::lifetime() const {
    if (!m_lifetime && m_references > 0) m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

void ReleasePool::adopt(const Object* object) {
    pooledObjects().push_back(object);
}

void ReleasePool::keep(const Object* object) {
    if (!object || object->m_references <= 0) return;
    object->retain();
    adopt(object);
}

void ReleasePool::drain() {
    // Destructors may hand further objects to the pool.
    while (!pooledObjects().empty()) {
        for (const Object* object : std::exchange(pooledObjects(), {})) object->release();
    }
}

}  // namespace engine
