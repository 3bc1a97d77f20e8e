/*
 * Runs a particle emitter described by a plist file. The constructor reads the settings; if that
 * fails, the node doesn't animate itself and stays without particles. On each tick animate emits
 * what the rate owes, moves the particles and drops those past their life, and draw then works out
 * size, colour and place from each one's age. A birthplace is kept in trail space and mapped back
 * when drawing, so particles stay behind when the emitter moves.
 */
#include "engine/Effect/ParticleSystem.h"

#include "engine/Base/Log.h"
#include "engine/Formats/Reading.h"
#include "engine/Io/Plist.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Tint.h"

#include <random>

namespace engine {

/// A particle file (docs/formats.md).
struct ParticleSettings {
    // A value that vary draws between middle - spread and middle + spread.
    struct Varied {
        float middle = 0;
        float spread = 0;
    };

    Ref<Texture> texture;
    // How long emission lasts; a negative value means without end.
    float duration = 0;
    float rate = 0;
    float maxParticles = 0;
    Varied life;
    Varied angle;
    Varied speed;
    Vec2 startSpread;
    Vec2 gravity;
    float startSize = 0;
    float endSize = 0;
    Color4 startColor;
    Color4 endColor;
    Blend blend;
};

struct ParticleSystem::Particle {
    /// Where the emitter was, in the trail space, and the particle's own way from there, in the emitter's space.
    Vec2 birthplace;
    Vec2 offset;
    Vec2 velocity;
    float life = 0;
    float age = 0;
};

namespace {

// Bounds the work of each tick and draw, whatever the file asks for.
constexpr float kMostParticles = 2000;

Color4 readColor(const Plist& value, Color4 fallback) {
    const std::vector<int> channels = readIntegers(value.asString());
    // Anything but four numbers gives the whole fallback, not a mix of both. Single channels are
    // clamped, so -20 becomes 0.
    if (channels.size() != 4) return fallback;
    const auto channel = [&channels](int index) {
        return static_cast<std::uint8_t>(std::clamp(channels[index], 0, kOpaque));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::unique_ptr<ParticleSettings> readSettings(const std::string& file) {
    const std::optional<Plist> loaded = Plist::load(file);
    // The texture is the one entry a file must have; the others have defaults.
    if (!loaded || !loaded->has("texture")) return nullptr;
    const Plist& plist = *loaded;
    Texture* texture = TextureCache::load(besideFile(file, plist["texture"].asString()));
    if (!texture) return nullptr;

    const auto number = [&plist](const char* key, float fallback) {
        return plist.has(key) ? plist[key].asFloat() : fallback;
    };
    return std::make_unique<ParticleSettings>(ParticleSettings{
        .texture = texture,
        .duration = number("duration", -1),
        .rate = number("rate", 30),
        .maxParticles = std::min(number("maxParticles", 100), kMostParticles),
        .life = {number("life", 1), number("lifeSpread", 0)},
        .angle = {number("angle", 90), number("angleSpread", 180)},
        .speed = {number("speed", 50), number("speedSpread", 0)},
        .startSpread = {number("xSpread", 0), number("ySpread", 0)},
        .gravity = {number("gravityX", 0), number("gravityY", 0)},
        .startSize = number("startSize", 16),
        .endSize = number("endSize", 16),
        .startColor = readColor(plist["startColor"], {255, 255, 255, 255}),
        .endColor = readColor(plist["endColor"], {255, 255, 255, 0}),
        .blend = plist["additive"].asBool() ? kBlendAdditive : kBlendNormal,
    });
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : m_file(file), m_settings(readSettings(file)) {
    if (!m_settings) reportMissing("picture", file);
    setSelfAnimating(m_settings != nullptr);
}

// Defined here because destroying the particles needs Particle as a complete type.
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return make<ParticleSystem>(file);
}

// m_seed is left alone, so the new run draws on from where the last one stopped.
void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_owed = 0;
    m_emitting = true;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(m_particles.size());
}

float ParticleSystem::vary(float middle, float spread) {
    // The generator is rebuilt from m_seed and stepped once, and its result is the next seed. The
    // emitter thus has its own sequence and takes no numbers from Random, which the game's rules
    // use.
    m_seed = static_cast<std::uint32_t>(std::minstd_rand(m_seed)());
    const float fraction = static_cast<float>(m_seed) / static_cast<float>(std::minstd_rand::max());
    // The fraction, above 0 and up to 1, is stretched to run from -1 to 1. With middle 90, spread
    // 180 and a fraction of 0.25 the result is 90 + 180 * -0.5 = 0.
    return middle + spread * (2 * fraction - 1);
}

// Trail space is the space that the parent itself is placed in, so particles also stay behind when
// the parent moves. Without a parent it is the space the emitter is placed in.
Affine ParticleSystem::getTransformToTrailSpace() const {
    return getParent() ? getParent()->getTransformToParent() * getTransformToParent() : getTransformToParent();
}

void ParticleSystem::emit() {
    const ParticleSettings& settings = *m_settings;
    Particle particle;
    particle.birthplace = getTransformToTrailSpace().origin;
    // Braced values are evaluated left to right, so x is drawn before y. Reordering the draws in
    // this method changes the pattern that a seed gives.
    particle.offset = {vary(0, settings.startSpread.x), vary(0, settings.startSpread.y)};
    const Vec2 direction = Vec2::fromAngle(toRadians(vary(settings.angle.middle, settings.angle.spread)));
    particle.velocity = direction * vary(settings.speed.middle, settings.speed.spread);
    // A spread wider than the middle can make this 0 or less; animate then drops the particle in
    // the same tick, before it is drawn.
    particle.life = vary(settings.life.middle, settings.life.spread);
    m_particles.push_back(particle);
}

void ParticleSystem::animate(float dt) {
    const ParticleSettings& settings = *m_settings;
    if (m_emitting) {
        const float room = settings.maxParticles - static_cast<float>(m_particles.size());
        // The fraction left over is carried on: a rate of 30 and a dt of 0.05 owe 1.5, so one
        // particle is emitted and 0.5 stays. Cutting to the room keeps a full emitter from saving
        // up a burst for later.
        for (m_owed = std::min(m_owed + settings.rate * dt, room); m_owed >= 1; --m_owed) emit();
        m_elapsed += dt;
        if (settings.duration >= 0 && m_elapsed >= settings.duration) stop();
    }
    // This also runs once emission has ended, so particles already out live to their end.
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += settings.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    // What remains has an age below its life, so the division in draw has a divisor above 0.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // An emitter that was at x 10 when a particle was born and has since moved to 30, unturned and
    // unscaled, sees that birthplace at -20. The offset is added after the mapping, so it turns
    // and scales with the emitter as it is now.
    const Affine fromTrailSpace = getTransformToTrailSpace().inverted();
    for (const Particle& particle : m_particles) {
        // Taken inside the loop because without settings there are no particles, and the null
        // pointer is then not followed.
        const ParticleSettings& settings = *m_settings;
        const float fraction = particle.age / particle.life;
        // From 16 to 8, a particle of age 0.5 and life 2 has a fraction of 0.25 and a size of 14.
        const Size size = Size(1, 1) * std::lerp(settings.startSize, settings.endSize, fraction);
        const Vec2 center = fromTrailSpace.apply(particle.birthplace) + particle.offset;
        const Color3 color = mixColor(withoutAlpha(settings.startColor), withoutAlpha(settings.endColor), fraction);
        const int opacity = mixChannel(settings.startColor.a, settings.endColor.a, fraction);
        renderer.drawQuad({settings.texture, settings.blend},
                          {state.transform, modulate(state.color, color), modulate(state.opacity, opacity)},
                          {center - size.center(), size}, {Vec2(), settings.texture->getSize()});
    }
}

}  // namespace engine
