/*
 * Lays out the pieces that suit the hero's occupation in a grid of five columns, marks how each
 * compares with the worn one, and sends the equip and unload calls. The list and m_icons are
 * rebuilt together on each update, so the vector holds just the icons now on the list. Both
 * replies go through one handler, which stores the records and then has the hero screen refresh.
 */
#include "Scene/Hero/Panels/HeroEquipmentPanel.h"

#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/HeroRules.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kColumns = 5;
constexpr int kFewestCells = 20;
constexpr Size kCell{99, 98};

bool suits(const PlayerEquipment& piece, const PlayerHero& hero) {
    return piece.getOccupationContent().contains(hero.getOccupationId());
}

}  // namespace

HeroEquipmentPanel::HeroEquipmentPanel(HeroLayer* heroLayer) : HeroBasePanel(heroLayer) {
    addList({-247.5f, -164, 495, 323});
}

void HeroEquipmentPanel::updateInfo(const PlayerHero* hero) {
    if (!hero) return;
    m_heroId = hero->getId();
    updateEquipment(*hero);
}

void HeroEquipmentPanel::updateEquipment(const PlayerHero& hero) {
    const auto pieces = filtered(playerData()->getPlayerEquipmentSort1Array(),
                                 [&hero](const PlayerEquipment* piece) { return suits(*piece, hero); });
    const int count = static_cast<int>(pieces.size());
    // Rounds up to whole rows and never below four: 3 pieces still give 20 cells, and 23 give (23
    // + 4) / 5 = 5 rows, so 25 cells.
    const int rows = (std::max(count, kFewestCells) + kColumns - 1) / kColumns;
    clearList(rows * kCell.height);
    // clearList has just removed these icons from the list, so their pointers must go too.
    m_icons.clear();

    // Positions count from the list's foot, so the first cell stands in the top row: at 294 when
    // there are four rows.
    const Vec2 first(0, (rows - 1) * kCell.height);
    for (int index = 0; index < rows * kColumns; ++index) {
        EquipmentIcon* icon =
            ui::place(list(), EquipmentIcon::create(), ui::gridPosition(index, kColumns, first, kCell))
                .anchor(Anchor::bottomLeft);
        m_icons.push_back(icon);
        // Empty filler cells answer a tap too: the detail plays its sound and then finds no piece.
        heroLayer()->onTap(icon, [this, icon] { heroLayer()->activeEquipmentDetail(icon); });
        if (index < count) showPiece(icon, *pieces[index], hero);
    }
}

void HeroEquipmentPanel::showPiece(EquipmentIcon* icon, const PlayerEquipment& piece, const PlayerHero& hero) {
    icon->updateInfo(&piece);

    const int worn = wornJudge(hero, piece.getType());
    // Equal judges get no arrow. Against a worn 100, a piece of 120 gets the green arrow and one
    // of 80 the red one, flipped to point the other way.
    if (piece.getJudge() == worn) return;
    const bool better = piece.getJudge() > worn;
    const char* arrow = better ? "icon_arrow_green.png" : "icon_arrow_red.png";
    ui::sprite(icon, arrow, {icon->getWidth() - 20, 20}).scale(0.5f).z(100)->setFlipY(!better);
}

void HeroEquipmentPanel::equip(int pieceId) {
    const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(pieceId);
    // The checks below read both records. They run level first, then occupation, and the first
    // that fails ends the attempt without a call.
    if (!piece || !hero()) return;
    if (!ui::require(hero()->getLevel() >= piece->getRequireLevel(), "STRING_ERROR_HERO_LEVEL_NOT_ENOUGH")) return;
    if (!ui::require(suits(*piece, *hero()), "STRING_ERROR_HERO_EQUIP_NOT_MATCH")) return;
    WebApi::equip(pieceId, m_heroId, replyTo(&HeroEquipmentPanel::equipSuccessed));
}

void HeroEquipmentPanel::unload(int pieceId) {
    // A piece that is taken off needs a free place in the bag, so with none left no call is sent.
    if (playerData()->getPlayerBagLeft() <= 0) return AlertLayer::AlertOn(tr("STRING_ERROR_BAG_NOT_ENOUGH"));
    WebApi::unload(pieceId, replyTo(&HeroEquipmentPanel::unloadSuccessed));
}

void HeroEquipmentPanel::equipSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerHero, keys::playerEquipmentArray, keys::playerBagItemArray);
    heroLayer()->updateHeroInfo();
}
