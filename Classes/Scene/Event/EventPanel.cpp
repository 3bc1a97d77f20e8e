/*
 * Gives the event panels their shared behaviour: loading picture sheets, owning one set of
 * tooltips, and opening dialogs over themselves. A panel either lets icons show their own tips or
 * passes the end of a touch to showTipOver, which searches for the icon itself. The small question
 * dialog and the helpers for the shop and for scrolling serve the same panels.
 */
#include "Scene/Event/EventPanel.h"

#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/TouchLayer.h"

EventPanel::EventPanel(std::initializer_list<std::string_view> sheets, int level, TipSide tipSide)
    : DialogLayer(level), m_tips(IconTips::addTo(this, tipSide)) {
    for (const std::string_view name : sheets) {
        const std::string path = fmt::format("image/ui/{}", name);
        if (name.find("_apl") == std::string_view::npos) {
            assets::loadSheet(path);
        } else {
            assets::loadAplSheet(path);
        }
    }
}

// The extra reference keeps the tips alive between the two parents, as removal gives up the old
// parent's hold on them.
void EventPanel::moveTipsTo(Node* parent, int z) {
    const Ref<IconTips> kept(m_tips);
    m_tips->removeFromParent();
    parent->addChild(m_tips, z);
}

void EventPanel::showTipOver(const Node* icons, Vec2 world) {
    for (Node* child : icons->getChildren()) {
        auto* icon = dynamic_cast<BaseIcon*>(child);
        // Children that are not icons, such as sprites, are passed over, so a whole panel can be
        // searched.
        if (!icon || !TouchLayer::isHit(icon, world)) continue;
        Node* tip = m_tips->show(icon);
        if (!tip) return;
        const Size size = tip->getContentSize();
        const Size iconSize = icon->getContentSize();
        const Rect visible = ui::visibleRect();
        Vec2 at = icon->getParent()->toWorldSpace(icon->getPosition());
        at.y = std::max(std::min(at.y, visible.maxY() - size.height / 2), visible.minY() + size.height / 2);
        // Converted to the space of the tip's own parent, which moveTipsTo may have changed. Half
        // of both widths moves the tip beside the icon: for widths 80 and 300 it goes 190 to the
        // left.
        tip->setPosition(tip->getParent()->toNodeSpace(at) +
                         Vec2(-(iconSize.width + size.width) / 2, (size.height - iconSize.height) / 2));
        return;
    }
}

void EventPanel::showDialog(ActivateLayer* dialog) {
    // The button's menu takes the touch before the panel sees it, and the tip would stay drawn over the dialog.
    m_tips->hide();
    dialog->activate();
}

// The text starts empty and is set through showText before or after opening. The yes button
// reaches the subclass's commitTouched by virtual call.
EventQuestion::EventQuestion(const std::string& yesPicture, Color3 textColor) : DialogLayer(2) {
    addAlertPanel({450, 260});
    m_text = ui::label(panel(), "", 20, {225, 145}, textColor);
    ui::button(menu(), yesPicture, {125, 65}, {this, &EventQuestion::commitTouched});
    ui::button(menu(), "btn_cancel.png", {325, 65}, {this, &EventQuestion::cancelTouched});
}

void events::openShop() {
    AudioManager::playUIOpenEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::shop, SceneIdentifier::hub);
}

// The offset rises towards 0. From -500, two rows of 159 give -182, while four would give 136 and
// stop at 0.
void events::skipRows(ScrollPane* list, int rows, float rowHeight) {
    const Vec2 offset = list->getContentOffset();
    list->setContentOffset({offset.x, std::min(offset.y + rows * rowHeight, 0.0f)});
}
