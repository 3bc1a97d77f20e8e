#pragma once

#include "Widget/Dialog/ActivateLayer.h"

class ServerInfo;
class ServerItem;
class StartScene;
class TableView;

/// The server picker: the last server on top, groups of servers at the left and the chosen group's at the right.
class StartServerLayer : public ActivateLayer {
public:
    StartServerLayer();

    void setStartScene(StartScene* scene);

    /// `onPicked` runs after another server has become the current one.
    void setTarget(std::function<void()> onPicked) { m_onPicked = std::move(onPicked); }
    /// The same, calling the target's member function with no sender.
    template <class T, class Method>
    void setTarget(T* target, Method selector) {
        setTarget([picked = MenuCallback(target, selector)] { picked(nullptr); });
    }

    void onactivatedEnd() override;
    /// A touch beside the three boxes closes the picker and passes on.
    bool onTouchBegan(Touch& touch) override;

private:
    /// The group of the servers on which the account has a character; the blocks count from 0.
    static constexpr int kCharacterGroup = -1;

    void addLastServerBox();
    void addGroupBox();
    void addServerBox();
    void updateInfo();

    /// A remembered server that is no longer on offer is null.
    std::vector<ServerInfo*> shownServers() const;
    Node* makeServerCell(int index) const;
    void groupTouched(int index);
    void serverTouched(Node* cell);
    void selectServer(int serverId);

    Node* m_topBox = nullptr;
    Node* m_leftBox = nullptr;
    Node* m_rightBox = nullptr;
    ServerItem* m_lastServer = nullptr;
    TableView* m_groups = nullptr;
    TableView* m_servers = nullptr;
    int m_selectedGroup = 0;
    std::function<void()> m_onPicked;
    Weak<StartScene> m_scene;
};
