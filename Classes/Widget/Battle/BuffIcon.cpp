/*
 * Keeps a row of icons in step with the buffs that come and go, matching a buff to its icon by
 * skill id and sub id. The deque holds the order and the row's child nodes hold the pictures, so
 * both must change together, followed by layOut.
 */
#include "Widget/Battle/BuffIcon.h"

#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kShownIcons = 4;

/// Empty for a buff that has none.
std::string pictureOf(int skillId, int subId) {
    // A skill id wins over the sub id, which picks the picture only when the skill id is 0.
    if (skillId != 0) {
        const SkillInfo* skill = masterData()->getSkillInfo(skillId);
        return skill ? pictures::skill(skill->getIconId()) : std::string();
    }
    if (subId == BuffSubId::kHolyShield || subId == BuffSubId::kBloodlust) return pictures::castellanSkill(subId);
    return subId == BuffSubId::kSpeedUp ? "image/skill/jnjiasu.jpg" : "";
}

}  // namespace

BuffIcon* BuffIcon::create(const BuffNode& buff) {
    return make<BuffIcon>(buff);
}

BuffIcon::BuffIcon(const BuffNode& buff)
    : m_superpose(buff.getSuperposeType()), m_skillId(buff.getFromSkillId()), m_subId(buff.getFromSkillIdSub()) {
    ui::remotePicture(this, pictureOf(m_skillId, m_subId), {}).scale(0.35f);
    if (m_superpose != BuffSuperpose::replace) {
        m_layersLabel = ui::bitmapLabel(this, "", {10.5f, -10.5f}).anchor(Anchor::bottomRight).scale(0.6f);
    }
    // Comes after the label is made, or the first layer count would not be written on it.
    setLayers(buff.getBuffLayers());
}

bool BuffIcon::shows(const BuffNode& buff) const {
    return buff.getFromSkillId() == m_skillId && buff.getFromSkillIdSub() == m_subId;
}

void BuffIcon::setLayers(int layers) {
    m_layers = layers;
    if (m_layersLabel) m_layersLabel->setText(std::to_string(layers));
}

void BuffRow::setStep(float step) {
    m_step = step;
    layOut();
}

void BuffRow::addBuff(const BuffNode& buff) {
    BuffIcon* icon = find(buff);
    if (!icon) {
        m_icons.push_front(add(BuffIcon::create(buff)));
        return layOut();
    }
    // Side by side, each buff brings its own layers: 2 and then 3 make 5. With addLayers the
    // buff's count replaces the shown one.
    if (icon->getSuperposeType() == BuffSuperpose::sideBySide)
        icon->setLayers(icon->getLayers() + buff.getBuffLayers());
    if (icon->getSuperposeType() == BuffSuperpose::addLayers) icon->setLayers(buff.getBuffLayers());
}

void BuffRow::removeBuff(const BuffNode& buff) {
    BuffIcon* icon = find(buff);
    if (!icon) return;
    // Taking 2 layers from 5 leaves the icon with 3; taking all 5, or a buff of another type,
    // removes the icon.
    if (icon->getSuperposeType() == BuffSuperpose::sideBySide && buff.getBuffLayers() < icon->getLayers()) {
        return icon->setLayers(icon->getLayers() - buff.getBuffLayers());
    }
    std::erase(m_icons, icon);
    icon->removeFromParent();
    layOut();
}

void BuffRow::clear() {
    m_icons.clear();
    removeAllChildren();
}

BuffIcon* BuffRow::find(const BuffNode& buff) const {
    const auto found = std::ranges::find_if(m_icons, [&buff](const BuffIcon* icon) { return icon->shows(buff); });
    return found == m_icons.end() ? nullptr : *found;
}

// Icons past the fourth are hidden but keep their place, so the fifth appears when an earlier one
// goes. A negative step makes the row run to the left.
void BuffRow::layOut() {
    for (int i = 0; i < std::ssize(m_icons); ++i) {
        m_icons[i]->setPosition({m_step * i, 0});
        m_icons[i]->setVisible(i < kShownIcons);
    }
}
