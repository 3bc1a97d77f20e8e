#pragma once

#include "Widget/Dialog/DialogLayer.h"

class ActivityAnnouncementParams;
class ScrollView;

/// The operator's notice that comes with the login.
class StartAnnouncementLayer : public DialogLayer {
public:
    StartAnnouncementLayer();

    void updateInfo(const ActivityAnnouncementParams& announcement);

private:
    Label* m_title;
    ScrollView* m_page;
    Label* m_content;
};
