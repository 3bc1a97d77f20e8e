/*
 * Lays out the building cards and owns the two dialogs through which a member invests. A card's
 * button leads to viewInvestLayer, the chosen option to viewInvestCommitLayer, and a successful
 * investment back to updateInfo, which redraws the cards from the stored guild. Both dialogs are
 * made on first use and then reused.
 */
#include "Scene/Guild/Buildings/GuildBuildLayer.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/Buildings/GuildBuildItems.h"
#include "Scene/Guild/Buildings/GuildInvestLayer.h"
#include "Widget/Kit/Build.h"

GuildBuildLayer::GuildBuildLayer() {
    addBackground();
    addWayBack({this, &GuildBuildLayer::returnGuild});
    addTopBanner(5);
    addTitle("guild_label_build.png");

    m_cards = {make<GuildBuildGuild>(this), make<GuildBuildShop>(this), make<GuildBuildFortress>(this),
               make<GuildBuildMine>(this)};
    // In steps of 220 the cards land at -330, -110, 110 and 330 from the centre, evenly about it.
    Vec2 place = background()->getContentCenter() + Vec2(-330, -65);
    for (Node* card : m_cards) {
        background()->add(card, place);
        place.x += 220;
    }
}

void GuildBuildLayer::updateInfo() {
    for (GuildBuildBaseItem* card : m_cards) card->updateInfo();
}

void GuildBuildLayer::viewInvestLayer(GUILD_BUILD_TYPE type) {
    const PlayerGuildBuild* investments = playerData()->getPlayerGuildBuild();
    if (investments && investments->getInvest(static_cast<int>(type)) > 0) return ui::tip("STRING_GUILD_BUILD_TIPS_4");
    getGuildInvestLayer()->activate();
    // The getter above has filled m_options. The type is set at each opening because the dialog is
    // reused.
    m_options->setGuildType(type);
}

void GuildBuildLayer::viewInvestCommitLayer(GUILD_BUILD_TYPE type, int investId) {
    getGuildInvestCommitLayer()->activate();
    m_confirmation->updateInfo(type, investId);
}

GuildInvestLayer* GuildBuildLayer::getGuildInvestLayer() {
    return ui::lazyChild(this, m_options, this);
}

GuildInvestCommitLayer* GuildBuildLayer::getGuildInvestCommitLayer() {
    return ui::lazyChild(this, m_confirmation, this);
}
