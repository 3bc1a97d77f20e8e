/*
 * Shows one announcement in a scrolling dialog with a title above and a button to close it. The
 * constructor leaves the texts empty, so updateInfo has to follow; it fills them and fits the page
 * to their length.
 */
#include "Scene/Start/StartAnnouncementLayer.h"

#include "Model/Activity/ActivityParams.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Size kPageSize{560, 270};
constexpr float kLineWidth = 500;

}  // namespace

StartAnnouncementLayer::StartAnnouncementLayer() : DialogLayer(50) {
    setZOrder(1000);
    addPanel("image/ui/common_bg_3.png", 26);
    ui::sprite(panel(), "icon_decoration_2.png", ui::belowTop(panel(), 20));
    m_title = ui::label(panel(), "", 24, ui::belowTop(panel(), 66), GAME_DEFAULT_TIPS_COLOR_1);
    m_page = ui::scrollView(panel(), {ui::midline(panel(), 85, -kPageSize.width / 2), kPageSize}, controlPriority());
    m_content = ui::paragraph(m_page, "", 20, kLineWidth, {});
    ui::button(menu(), "btn_know.png", ui::midline(panel(), 50), {this, &DialogLayer::closeTouched});
}

void StartAnnouncementLayer::updateInfo(const ActivityAnnouncementParams& announcement) {
    m_title->setText(announcement.getTitle());
    m_content->setText(announcement.getContent());
    // The height is known only once the text is set. The side margin is (560 - 500) / 2 = 30, and
    // y counts upwards, so the text's own height is the top of the container sized below.
    m_content->setPosition({(kPageSize.width - kLineWidth) / 2, m_content->getHeight()});
    m_page->setContainerSize({kPageSize.width, m_content->getHeight()});
    m_page->scrollToTop();
}
