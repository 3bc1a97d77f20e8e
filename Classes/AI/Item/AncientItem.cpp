/*
 * Shows the defended building through armatures layered as children: a standing pair, short hit
 * effects and an explosion, with a health bar on top. What is drawn depends on the model's row in
 * a fixed table; a model without a row shows neither standing art nor explosion, but still shows
 * hits. Standing layers stay until `explode` or another `showStanding` removes them by tag.
 */
#include "AI/Item/AncientItem.h"

#include "AI/Effect/Art.h"
#include "AI/Effect/Placement.h"
#include "Model/Battle/BuildingInfo.h"
#include "Util/Util.h"

namespace {

/// The building's view is drawn at twice its size, which its armatures undo.
constexpr float kArtScale = 0.5f;
constexpr float kExplosionSpeed = 0.8f;
constexpr int kHitDepth = 100;

/// Standing and explosion each have two movements: the solid layer and the light over it.
struct BuildingArt {
    int modelId;
    const char* standing;
    const char* standingFile;
    const char* explosion;
    const char* explosionFile;
    // The movement of both hit armatures that suits this building: 0 for model 10000, 1 for model
    // 10001.
    int hitMovement;
};

constexpr BuildingArt kBuildings[] = {
    {10000, "renleijidi", "effect/building/renlei_stand/renleijidi.ExportJson", "renleijidiforbaozha",
     "effect/building/renlei_bloom/renleijidiforbaozha.ExportJson", 0},
    {10001, "jinglingjidi", "effect/building/gushu_stand/jinglingjidi.ExportJson", "jinglingjidiforbaozha",
     "effect/building/gushu_bloom/jinglingjidiforbaozha.ExportJson", 1},
};

// Null for a model without a row, which callers must handle.
const BuildingArt* findArt(const BuildingModelInfo& model) {
    const auto* found = std::ranges::find(kBuildings, model.getId(), &BuildingArt::modelId);
    return found == std::end(kBuildings) ? nullptr : found;
}

}  // namespace

// Refusing a null model here lets the other methods dereference it without a check.
AncientItem* AncientItem::createWithData(BuildingModelInfo* model) {
    return model ? make<AncientItem>(model) : nullptr;
}

AncientItem::AncientItem(BuildingModelInfo* model) : m_buildingModelInfo(model) {}

AncientItem::~AncientItem() = default;

void AncientItem::loadArmatures() const {
    if (const BuildingArt* art = findArt(*m_buildingModelInfo)) {
        ArmatureCache::addFile(art->standingFile);
        ArmatureCache::addFile(art->explosionFile);
    }
    // The hit exports are shared and load for every model, since `showHit` plays them even without
    // a row in the table.
    ArmatureCache::addFile("effect/building/renlei_hit/renleijidihit.ExportJson");
    ArmatureCache::addFile("effect/building/renlei_hit/renleijidihit_a.ExportJson");
}

void AncientItem::showStanding() {
    const BuildingArt* art = findArt(*m_buildingModelInfo);
    if (!art) return;
    loadArmatures();
    // Clearing the old pair first keeps a repeated call from stacking a second pair under the same
    // tags.
    removeStanding();
    addChild(Art(art->standing, kBlendSolid).scaled(kArtScale).play(), 0, JIDI_STAND_TAG0);
    addChild(Art(art->standing, kBlendAdditive).scaled(kArtScale).playing(1).play(), 1, JIDI_STAND_TAG1);
}

void AncientItem::showHit() {
    // The exchange raises the flag and tests its old value in one step, so a blow that lands
    // during the effect is dropped, not queued.
    if (std::exchange(m_showingHit, true)) return;
    loadArmatures();
    const BuildingArt* art = findArt(*m_buildingModelInfo);
    const auto layer = [movement = art ? art->hitMovement : 0](const char* name) {
        return Art(name, kBlendAdditive).scaled(kArtScale).playing(movement);
    };
    const int across = Util::rand(-50, 50);
    const Vec2 sparkPoint(static_cast<float>(across), static_cast<float>(Util::rand(0, 100)));
    addChild(layer("renleijidihit_a").at(sparkPoint).playOnce(), kHitDepth);
    // Only this layer lowers the flag when it ends; the spark above, placed at random, has no say
    // in when the next hit may show.
    addChild(layer("renleijidihit").playOnce([this] { m_showingHit = false; }), kHitDepth);
}

void AncientItem::explode(Callback done) {
    removeStanding();
    const BuildingArt* art = findArt(*m_buildingModelInfo);
    // With nothing to play, `done` runs at once, so a caller waiting for the end still goes on.
    if (!art || !getParent()) return done();
    loadArmatures();
    const Art ruin = Art(art->explosion, kBlendSolid).scaled(kArtScale).atSpeed(kExplosionSpeed);
    // The blast hangs in the parent, not in this view, so it takes the view's position and needs
    // no `kArtScale` to undo the view's doubled size.
    const Art blast = Art(art->explosion, kBlendAdditive).playing(1).atSpeed(kExplosionSpeed).at(getPosition());
    addChild(ruin.play(), 0, JIDI_DIE_TAG0);
    getParent()->addChild(blast.playOnce(std::move(done)), Depth::kTop, JIDI_DIE_TAG1);
}

void AncientItem::initBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current) {
    const Vec2 halfWayUp(0, m_buildingModelInfo->getModelHeight() / 2.0f);
    m_bloodBar = add(NormalBloodBar::create(kind, maximum, current), halfWayUp, Anchor::bottom);
}

void AncientItem::changeHpTo(float health) {
    // Health changes before `initBloodBar` are ignored.
    if (m_bloodBar) m_bloodBar->changeHpToValue(health);
}

void AncientItem::changeHpBy(float delta) {
    if (m_bloodBar) m_bloodBar->changeHpByValue(delta);
}

void AncientItem::stopAllShiftAction() {
    stopStand();
    stopDie();
}

void AncientItem::removeStanding() {
    removeChildByTag(JIDI_STAND_TAG0);
    removeChildByTag(JIDI_STAND_TAG1);
}
