/*
 * Fills a card from a dungeon's master record and from the player's run of it. The constructor
 * makes the fixed parts once, and updateInfo sets them anew, so one card can be given another
 * dungeon later. The id overload ends in the pointer overload, which does the work and leaves the
 * card untouched when it gets null.
 */
#include "Scene/Dungeon/DungeonCell.h"

#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Util/AplMaker.h"
#include "Widget/GraySprite.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Kit/Build.h"

DungeonCell::DungeonCell() : Sprite("dungeon_top_bg.png") {
    m_title = ui::bitmapLabel(this, "", {315, 165}, "font/dungeon_font.fnt").anchor(Anchor::right).scale(0.5f).z(1);
    m_boss = ui::place(this, GraySprite::create(), {57, 133});
    m_lock = ui::sprite(this, "dungeon_lock.png").hidden();
    m_openLevel = ui::bitmapLabel(this, "", {340, 36}).anchor(Anchor::right).scale(0.85f).color({197, 255, 85});
    m_clearFlag = ui::sprite(this, "dungeon_flag_clear.png", {304, 60}).hidden();
}

void DungeonCell::updateInfo(int dungeonId) {
    updateInfo(masterData()->getDungeonInfo(dungeonId));
}

void DungeonCell::updateInfo(const DungeonInfo* dungeon) {
    if (!dungeon) return;
    const bool locked = dungeonRules::isLocked(*dungeon);
    m_lock->setVisible(locked);
    // The text is emptied for an open dungeon, since the card may have shown a locked one before.
    m_openLevel->setText(locked ? tr("STRING_DUNGEON_TIPS_13", dungeon->getOpenLevel()) : "");
    // The id has to be stored before showPictures and the lookup of the run, which both read it.
    m_dungeonId = dungeon->getId();
    m_title->setText(dungeon->getTitle());
    showPictures(locked);

    PlayerDungeon* run = playerData()->getPlayerDungeonById(m_dungeonId);
    // The run is refreshed before its status is read, so the stamp reflects the refreshed state.
    // Without a run there is no stamp.
    if (run) run->refreshPlayerDungeon();
    m_clearFlag->setVisible(run && run->getClearStatus() == PlayerDungeon::cleared);
}

void DungeonCell::showPictures(bool locked) {
    if (m_picture) m_picture->removeFromParent();
    const std::string view = fmt::format("image/dungeon/icon_dungeon_{}.jpg", m_dungeonId);
    m_picture = ui::remotePicture(this, view, getContentCenter()).z(-1);
    m_picture->setIsGray(locked);

    // This sprite just lends its texture to the boss sprite. When there is none the boss is
    // hidden, so that the portrait of an earlier dungeon does not stay on the card.
    const Sprite* portrait = AplMaker::createAplWith(fmt::format("image/dungeon/dungeon_monster_mini_{}", m_dungeonId));
    m_boss->setVisible(portrait != nullptr);
    // Not flipped: the two-file texture is made upright, and a vertical flip would stand the boss on its head.
    if (portrait) m_boss->setTexture(portrait->getTexture());
    m_boss->setIsGray(locked);
}
