#pragma once

#include "Scene/Guild/Buildings/GuildBuilding.h"
#include "Widget/Dialog/DialogLayer.h"

class GraySprite;
class GuildBuildLayer;

/// The card of one building. Until it is told otherwise it shows no level, and its picture is grey unless a kind
/// gives it colour.
class GuildBuildBaseItem : public Sprite {
public:
    GuildBuildBaseItem(GuildBuildLayer* screen, GUILD_BUILD_TYPE type);

    /// Redraws from the stored guild.
    virtual void updateInfo() {}
    /// The screen that shows the investment dialog.
    void setGuildBuildLayer(GuildBuildLayer* screen) { m_screen = screen; }

protected:
    void addInvestButton();
    void showInColour();
    /// Shows the building's level and what the next one takes.
    void showProgress();
    /// The same once the hall has reached `hallLevel`. Until then it names that level, as one of `named`.
    void showProgressFrom(int hallLevel, GUILD_BUILD_TYPE named);

    GuildBuildLayer* screen() const { return m_screen; }
    Menu* menu() const { return m_menu; }

private:
    void setOpen(bool open);
    void investTouched();

    GuildBuildLayer* m_screen;
    GUILD_BUILD_TYPE m_type;
    GraySprite* m_picture;
    Label* m_name;
    Label* m_level;
    Node* m_lines;
    Menu* m_menu;
    Node* m_investButton = nullptr;
};

/// The hall.
class GuildBuildGuild : public GuildBuildBaseItem {
public:
    explicit GuildBuildGuild(GuildBuildLayer* screen);
    void updateInfo() override;
};

class GuildBuildShop : public GuildBuildBaseItem {
public:
    explicit GuildBuildShop(GuildBuildLayer* screen);
    void updateInfo() override;
};

/// What the fortress is for. Any touch closes it.
class GuildBuildFortressTipsLayer : public DialogLayer {
public:
    GuildBuildFortressTipsLayer();
};

class GuildBuildFortress : public GuildBuildBaseItem {
public:
    explicit GuildBuildFortress(GuildBuildLayer* screen);
    void updateInfo() override;
    GuildBuildFortressTipsLayer* getGuildBuildFortressTipsLayer();

private:
    void tipsTouched();

    GuildBuildFortressTipsLayer* m_explanation = nullptr;
};

/// The mine never opens.
class GuildBuildMine : public GuildBuildBaseItem {
public:
    explicit GuildBuildMine(GuildBuildLayer* screen);
};
