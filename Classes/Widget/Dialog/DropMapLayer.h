#pragma once

#include "Widget/Dialog/DialogLayer.h"

class MissionInfo;
class ScrollView;

/// Tells where an item can be won: the missions that drop it, by chapter, each with a button that goes there.
class DropMapLayer : public DialogLayer {
public:
    static DropMapLayer* create();
    DropMapLayer();

    void updateInfo(int itemId);

private:
    void addChapterTitle(int chapterId, float y);
    void addMission(const MissionInfo& mission, float y);
    void missionTouched(MenuItem* button);

    ScrollView* m_list;
    /// The origin of both is the top left corner of the list's content.
    Node* m_content;
    Menu* m_goButtons;
};

/// Whether the player has come far enough to open a mission.
bool isMissionOpen(const MissionInfo& mission);
