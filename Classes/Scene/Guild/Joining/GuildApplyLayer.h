#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildNewLayer;
class GuildScene;
class TableView;

/// The guilds that a player may join, with a search by id.
class GuildApplyLayer : public DialogLayer {
public:
    explicit GuildApplyLayer(GuildNewLayer* screen);
    /// The no-guild screen, which a joined guild leaves for the home of the scene.
    void setGuildNewLayer(GuildNewLayer* screen);
    void setGuildScene(GuildScene* scene);

    void activate(Object* sender = nullptr) override;
    /// Fetches the list.
    void onactivatedEnd() override;
    void applyGuild(int guildId);

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    void addSearchRow();
    Node* makeCell(int index);
    void searchTouched();
    void getGuildListSuccessed(const char* body);
    void searchGuildSuccessed(const char* body);
    void takeGuilds(const char* body, const char* emptyTextKey);
    void applyGuildSuccessed(const char* body);
    /// A failed application is taken back.
    void apiFailed2();

    Weak<GuildNewLayer> m_screen;
    Weak<GuildScene> m_scene;
    std::vector<Ref<GuildInfo>> m_guilds;
    /// The guilds applied to since the list was last filled.
    std::set<int> m_applied;
    int m_lastApplied = 0;
    TextField* m_search = nullptr;
    TableView* m_table = nullptr;
};

/// One guild of the list.
class GuildApplyCell : public Sprite {
public:
    static constexpr Size kSize{800, 92};

    explicit GuildApplyCell(GuildApplyLayer* list);

    /// Once, on a new cell: the guild, and whether the player has applied to it.
    void updateInfo(const GuildInfo& info, bool applied);
    /// The list that sends the application.
    void setGuildApplyLayer(GuildApplyLayer* list) { m_list = list; }
    /// Its button's menu takes one less.
    void setTouchPriority(int priority);

private:
    void addIdentity(const GuildInfo& info);
    void addTerms(const GuildInfo& info);
    void addButton(const GuildInfo& info, bool applied);
    void applyTouched();

    GuildApplyLayer* m_list;
    int m_guildId = 0;
    int m_menuPriority;
    Menu* m_menu = nullptr;
};
