/*
 * Shows a map's overview picture with a marker on it. `init` works out the scale between map and
 * picture and places the marker; later moves reuse that scale.
 */
#include "Widget/MiniMap.h"

#include "Manager/Resources/Assets.h"
#include "Widget/Kit/Build.h"

MiniMap* MiniMap::create(const std::string& name, Vec2 position, Size mapSize, bool flag) {
    return make<MiniMap>(name, position, mapSize, flag);
}

MiniMap::MiniMap(const std::string& name, Vec2 position, Size mapSize, bool flag) {
    MiniMap::init(name, position, mapSize, flag);
}

bool MiniMap::init(const std::string& name, Vec2 position, Size mapSize, bool flag) {
    m_flag = flag;
    const std::string file = "image/map/mini_" + name + ".png";
    // Without a picture the marker stays null, and `updateMapPosition` then does nothing.
    if (!SpriteFrame::exists(file)) return true;
    Sprite* picture = ui::sprite(this, file, {}).opacity(217);
    assets::loadArmature("effect/common/mini_map/xiaodituforbiaoji.ExportJson");
    m_marker = ui::armature(picture, "xiaodituforbiaoji", {});
    // Map units per picture unit: 2000 over 200 gives 10, so map x 500 lands at 50.
    m_mapScale = mapSize.width / picture->getWidth();
    updateMapPosition(position);
    return true;
}

void MiniMap::updateMapPosition(Vec2 position) {
    if (m_marker) m_marker->setPosition(position / m_mapScale);
}
