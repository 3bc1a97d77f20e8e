#include "Scene/Dungeon/DungeonCell.h"

#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Util/AplMaker.h"
#include "Widget/GraySprite.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Kit/Build.h"

DungeonCell::DungeonCell(const DungeonInfo& dungeon) : Sprite("dungeon_top_bg.png"), m_dungeonId(dungeon.getId()) {
    const bool locked = dungeonRules::isLocked(dungeon);
    addPictures(locked);
    ui::bitmapLabel(this, dungeon.getTitle(), {315, 165}, "font/dungeon_font.fnt")
        .anchor(Anchor::right)
        .scale(0.5f)
        .z(1);
    if (locked) addLock(dungeon.getOpenLevel());
    addClearFlag();
}

void DungeonCell::addPictures(bool locked) {
    const std::string view = fmt::format("image/dungeon/icon_dungeon_{}.jpg", m_dungeonId);
    ui::remotePicture(this, view, getContentCenter()).z(-1)->setIsGray(locked);

    const Sprite* portrait = AplMaker::createAplWith(fmt::format("image/dungeon/dungeon_monster_mini_{}", m_dungeonId));
    if (!portrait) return;
    // Not flipped: the two-file texture is made upright, and a vertical flip would stand the boss on its head.
    GraySprite* boss = ui::place(this, GraySprite::create(), {57, 133});
    boss->setTexture(portrait->getTexture());
    boss->setIsGray(locked);
}

void DungeonCell::addLock(int openLevel) {
    ui::sprite(this, "dungeon_lock.png");
    ui::bitmapLabel(this, tr("STRING_DUNGEON_TIPS_13", openLevel), {340, 36})
        .anchor(Anchor::right)
        .scale(0.85f)
        .color({197, 255, 85});
}

void DungeonCell::addClearFlag() {
    PlayerDungeon* run = playerData()->getPlayerDungeonById(m_dungeonId);
    if (!run) return;
    run->refreshPlayerDungeon();
    if (run->getClearStatus() == PlayerDungeon::cleared) ui::sprite(this, "dungeon_flag_clear.png", {304, 60});
}
