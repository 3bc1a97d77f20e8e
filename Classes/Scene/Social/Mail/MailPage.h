#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class MenuItemScaleImage;
class ScrollView;
class TableView;

/// The mail tab: the list on the left page, and the selected mail with its attachments on the right.
class MailPage : public Node {
public:
    MailPage();
    ~MailPage() override;

    void getAllMessage();
    void clearSelection();
    void updateMessageList();
    void updateMessageInfo();
    void tableCellTouched(int index);
    void getAnnexTouched();
    void deleteTouched();
    void clearRead();

private:
    void addList();
    void addLetter();
    void addButtons();
    Node* makeRow(int index);
    /// The table's rows: one a mail.
    int numberOfCellsInTableView() const { return static_cast<int>(m_messages.size()); }
    Size cellSizeForTable() const;
    Size tableCellSizeForIndex(int) const { return cellSizeForTable(); }
    void showContent(const std::string& content);
    void showAttachments(const PlayerMessage& mail);
    void removeMessage(int messageId);

    void getAllMessageSuccessed(const char* body);
    void readMessageSuccessed(const char* body);
    void getAnnexSuccessed(const char* body);
    void deleteSuccessed(const char* body);
    void clearReadSuccessed(const char* body);

    std::vector<Ref<PlayerMessage>> m_messages;
    Ref<PlayerMessage> m_selected;
    /// The row that carries the arrow.
    int m_markedRow = -1;

    TableView* m_table = nullptr;
    Label* m_sender = nullptr;
    ScrollView* m_contentView = nullptr;
    Label* m_content = nullptr;
    Node* m_attachmentCaption = nullptr;
    Node* m_attachments = nullptr;
    MenuItemScaleImage* m_claimButton = nullptr;
};

/// A row of the list.
class PlayerMessageItem : public Sprite {
public:
    static constexpr Size kSize{378, 63};

    PlayerMessageItem();

    /// Once, on a new row.
    void updateInfo(const PlayerMessage& mail);
    virtual int getMessageId() const { return m_messageId; }

private:
    int m_messageId = 0;
};
