#pragma once

#include "engine/Nodes/Node.h"

#include <cstdint>

namespace engine {

struct ParticleSettings;

/// An emitter made from a particle file; it starts at once. Particles stay behind in the parent's parent when either
/// moves. A file that is absent or bad is reported and gives an emitter that shows nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;
    static ParticleSystem* create(const std::string& file);

    /// Emits no more; the living particles play out.
    void stop() { m_emitting = false; }
    /// Drops the particles and emits again from the beginning.
    void restart();
    int getParticleCount() const;

    std::string getPictureName() const override { return m_file; }

protected:
    void animate(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle;

    void emit();
    Affine getTransformToTrailSpace() const;
    /// A number within `spread` of `middle`. Emitters have their own generator, so they never disturb the game's.
    float vary(float middle, float spread);

    std::string m_file;
    std::unique_ptr<ParticleSettings> m_settings;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;
    std::uint32_t m_seed = 1;
    bool m_emitting = true;
};

}  // namespace engine
