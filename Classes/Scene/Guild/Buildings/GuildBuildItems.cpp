/*
 * Draws the cards of the guild's four buildings and reacts to their buttons. A card is built
 * closed, with no level and a grey picture, and a kind may then add colour, an invest button or,
 * for the fortress, an explanation. For the hall, the shop and the fortress, updateInfo reads the
 * stored guild, clears the text lines and draws them again. Touching invest hands the building's
 * type back to the screen, which shows the dialogs.
 */
#include "Scene/Guild/Buildings/GuildBuildItems.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Guild/Buildings/GuildBuildLayer.h"
#include "Scene/Guild/GuildRules.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kGuildFont = "font/guild_font.fnt";
constexpr float kNameXAlone = 99;
constexpr float kNameXBesideLevel = 62;
constexpr int kExplanationLevel = 2;
constexpr int kExplanationLines = 3;
}  // namespace

GuildBuildBaseItem::GuildBuildBaseItem(GuildBuildLayer* screen, GUILD_BUILD_TYPE type)
    : Sprite("guild_build_item_bg.png"), m_screen(screen), m_type(type) {
    const std::string picture = fmt::format("image/guild/guild_build_{}.jpg", static_cast<int>(type));
    m_picture = ui::graySprite(this, picture, getContentCenter());
    ui::sprite(this, "icon_decoration_2.png", ui::belowTop(this, 0)).z(10);
    Sprite* header = ui::sprite(this, "guild_build_icon_2.png", ui::belowTop(this, 35)).z(5);
    m_name = ui::bitmapLabel(header, guild::buildingName(type), {kNameXAlone, 25}, kGuildFont);
    m_level = ui::bitmapLabel(header, "", {150, 25}, kGuildFont).scale(0.8f);
    m_lines = ui::node(this, ui::midline(this, 250));
    m_menu = ui::menu(this).z(10);
    // Has to follow the making of the name, level, picture and lines, all of which it uses.
    setOpen(false);
}

void GuildBuildBaseItem::addInvestButton() {
    m_investButton =
        ui::button(m_menu, "guild_btn_invest.png", ui::midline(this, 55), {this, &GuildBuildBaseItem::investTouched});
}

// Must follow the base constructor, whose setOpen(false) greys the picture; a later setOpen
// decides the colour anew.
void GuildBuildBaseItem::showInColour() {
    m_picture->setIsGray(false);
}

void GuildBuildBaseItem::setOpen(bool open) {
    m_name->setPositionX(open ? kNameXBesideLevel : kNameXAlone);
    m_level->setVisible(open);
    m_picture->setIsGray(!open);
    // Null while the base constructor runs, and for good in the mine, which adds no button.
    if (m_investButton) m_investButton->setVisible(open);
    m_lines->removeAllChildren();
}

void GuildBuildBaseItem::showProgress() {
    const GuildInfo* info = playerData()->getGuildInfo();
    // Without a stored guild the card keeps what it last showed.
    if (!info) return;
    const auto progress = guild::BuildingProgress::of(*info, m_type);
    setOpen(true);
    m_level->setText(fmt::format("Lv{}", progress.level));
    if (progress.isTopLevel) {
        ui::label(m_lines, tr("STRING_GUILD_LABEL_BUILD_2"), 18, {0, -60});
        return;
    }
    ui::label(m_lines, tr("STRING_GUILD_LABEL_BUILD_1"), 18, {0, -10});
    // Tests for presence, not for zero: a threshold already reached is still drawn as 0.
    if (progress.missingExp) ui::bitmapLabel(m_lines, std::to_string(*progress.missingExp), {0, -30});
    // Three lines of description stand at -60, -85 and -110.
    float y = -60;
    for (const std::string& line : progress.description) {
        ui::label(m_lines, line, 18, {0, y}, GAME_DEFAULT_TIPS_COLOR_1);
        y -= 25;
    }
}

void GuildBuildBaseItem::showProgressFrom(int hallLevel, GUILD_BUILD_TYPE named) {
    if (!playerData()->getGuildInfo()) return;
    // The hall's level decides, whichever building is drawn. With 3 required, a hall at 2 leaves
    // the card closed and a hall at 3 opens it.
    if (guild::hallLevel() >= hallLevel) return showProgress();
    setOpen(false);
    ui::bitmapLabel(m_lines, guild::buildingName(named) + " " + guild::levelText(hallLevel), {0, -60}, kGuildFont);
    ui::bitmapLabel(m_lines, tr("STRING_GUILD_OPEN"), {0, -90}, kGuildFont);
}

void GuildBuildBaseItem::investTouched() {
    AudioManager::playUIOpenEffect();
    m_screen->viewInvestLayer(m_type);
}

GuildBuildGuild::GuildBuildGuild(GuildBuildLayer* screen) : GuildBuildBaseItem(screen, GUILD_BUILD_TYPE::hall) {
    showInColour();
    addInvestButton();
}

void GuildBuildGuild::updateInfo() {
    showProgress();
}

GuildBuildShop::GuildBuildShop(GuildBuildLayer* screen) : GuildBuildBaseItem(screen, GUILD_BUILD_TYPE::shop) {
    showInColour();
    addInvestButton();
}

void GuildBuildShop::updateInfo() {
    showProgressFrom(gameConstant(KEY_GUILD_SHOP_OPEN_LEVEL), GUILD_BUILD_TYPE::hall);
}

GuildBuildFortress::GuildBuildFortress(GuildBuildLayer* screen)
    : GuildBuildBaseItem(screen, GUILD_BUILD_TYPE::fortress) {
    addInvestButton();
    ui::button(menu(), "image/ui/icon_tips.png", {170, 411}, {this, &GuildBuildFortress::tipsTouched}).scale(0.75f);
}

void GuildBuildFortress::updateInfo() {
    showProgressFrom(gameConstant(KEY_GUILD_FORTRESS_OPEN_LEVEL), GUILD_BUILD_TYPE::fortress);
}

// Hangs on the card's parent, not on the card, so the card must have been added to the screen
// before the first call.
GuildBuildFortressTipsLayer* GuildBuildFortress::getGuildBuildFortressTipsLayer() {
    return ui::lazyChild(getParent(), m_explanation);
}

void GuildBuildFortress::tipsTouched() {
    AudioManager::playUIOpenEffect();
    getGuildBuildFortressTipsLayer()->activate();
}

GuildBuildFortressTipsLayer::GuildBuildFortressTipsLayer() : DialogLayer(kExplanationLevel) {
    addStretchedPanel("image/ui/tips_bg.png", {410, 140}, 0, {15, 15});
    Vec2 topLeft = ui::fromTopLeft(panel(), {22, 26});
    for (int line = 1; line <= kExplanationLines; ++line) {
        const std::string text = tr(fmt::format("STRING_GUILD_LEAGUE_TIPS20_{}", line));
        // Each paragraph moves the next one down by its own height and 5 more, so a text 40 high
        // shifts it by 45.
        topLeft.y -= ui::paragraph(panel(), text, 18, 400, topLeft, GAME_DEFAULT_TIPS_COLOR_1)->getHeight() + 5;
    }
    onAnyTouch([this] { deactivate(); });
}

// Keeps the empty updateInfo, so it stays grey as the base constructor left it.
GuildBuildMine::GuildBuildMine(GuildBuildLayer* screen) : GuildBuildBaseItem(screen, GUILD_BUILD_TYPE::mine) {
    ui::bitmapLabel(this, tr("STRING_DAILY_TIPS_2"), ui::midline(this, 150)).color(GAME_DEFAULT_TIPS_COLOR_1);
}
