/*
 * Sets up the panel and an empty page on it; the frame must come first, since the page is placed
 * by the panel's size.
 */
#include "Widget/Dialog/RulesDialog.h"

#include "Widget/Kit/Build.h"

RulesDialog::RulesDialog(int level, const std::string& titlePicture, Size pageSize, float pageBottom,
                         const DialogFrame& frame)
    : DialogLayer(level) {
    addFrame(frame, titlePicture);
    m_page = ui::place(panel(), ScrollColumn::create(pageSize, controlPriority()),
                       ui::midline(panel(), pageBottom, -pageSize.width / 2));
    m_page->addGap(20);
}
