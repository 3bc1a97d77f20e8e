#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildDungeonListLayer;
class TableView;

/// The damage that the members have dealt in a chapter, a page for each boss.
class GuildRecordLayer : public DialogLayer {
public:
    GuildRecordLayer(GuildDungeonListLayer* list, int topDungeonId);
    /// The dungeon list, which closes the records.
    void setGuildDungeonListLayer(GuildDungeonListLayer* list) { m_list = list; }
    /// The chapter whose bosses the pages show.
    void setTopDungeonId(int topDungeonId) { m_topDungeonId = topDungeonId; }

    void updateInfo();
    void onactivatedEnd() override;
    /// Has the list remove the dialog.
    void closeTouched() override { onClickClose(); }
    void onClickClose();

private:
    void showHeader(const std::string& subject);
    Node* makeRow(int index) const;
    void addShare(Node* row, int damage) const;
    void onClickPre();
    void onClickNext();
    void turnPage(int step);

    GuildDungeonListLayer* m_list;
    int m_topDungeonId;
    int m_page = 0;
    int m_pageCount = 0;
    std::optional<int> m_bossId;
    std::vector<Ref<PlayerGuildDungeonRecord>> m_records;
    Label* m_header;
    TableView* m_table;
};
