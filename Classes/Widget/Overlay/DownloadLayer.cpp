#include "Widget/Overlay/DownloadLayer.h"

#include "Manager/Resources/Assets.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kCreepPerSecond = 10;

float drawLag() {
    return static_cast<float>(Util::rand(1, 3));
}

/// Set by `downloadOn` and cleared only by `downloadOff`, even when the overlay has gone with its scene.
bool overlayOn = false;

}  // namespace

DownloadLayer* DownloadLayer::shown() {
    const Scene* scene = Director::shared().getRunningScene();
    return scene ? scene->getChildByTag<DownloadLayer>(ZORDER_DOWNLOAD) : nullptr;
}

void DownloadLayer::downloadOn(int total) {
    if (std::exchange(overlayOn, true)) return;
    make<DownloadLayer>(total)->show();
}

void DownloadLayer::downloadOff() {
    if (!std::exchange(overlayOn, false)) return;
    if (DownloadLayer* layer = shown()) layer->removeFromParent();
}

void DownloadLayer::downloadCompleteAdd() {
    if (DownloadLayer* layer = shown()) layer->addProgress();
}

void DownloadLayer::downloadFileName(const std::string& name) {
    if (DownloadLayer* layer = shown()) layer->setFileName(name);
}

DownloadLayer::DownloadLayer(int total) : Overlay(ZORDER_DOWNLOAD), m_sum(total), m_lag(drawLag()) {
    assets::loadSheet("image/ui/resource-0");
    assets::loadArmature("effect/loading/loading.ExportJson");
    ui::sprite(this, "common_mask.png", ui::visibleCenter()).scale(10);
    Sprite* panel = ui::sprite(this, "resources_bg.png", ui::visibleCenter() + Vec2(54, 100));
    addBar(panel);
    addLabels(panel);
    updateProgress();
    scheduleUpdate();
}

void DownloadLayer::addBar(Node* panel) {
    ui::sprite(panel, "resources_load_bg_2.png", {237, 118});
    Sprite* frame = ui::sprite(panel, "resources_load_bg.png", {237, 118}).z(1);
    m_bar = ui::bar(frame, "resources_load_bar.png", {}).z(-1).anchor(Anchor::left);
    m_bar->setPosition({frame->getWidth() / 2 - m_bar->getWidth() / 2, frame->getHeight() / 2});
    m_runner = ui::armature(m_bar, "loading", {0, m_bar->getHeight() / 2});
}

void DownloadLayer::addLabels(Node* panel) {
    const auto addLine = [panel](const std::string& text, Vec2 position, Vec2 anchor) {
        return ui::label(panel, text, 18, position, GAME_DEFAULT_TIPS_COLOR_1).anchor(anchor);
    };
    ui::sprite(panel, "resources_label.png", {170, 166});
    m_percentLabel = ui::bitmapLabel(panel, "0%", {110, 82});
    addLine(tr("STRING_DOWNLOAD_TIPS_1"), {100, 54}, Anchor::right);
    addLine(tr("STRING_DOWNLOAD_TIPS_2"), {100, 27}, Anchor::right);
    m_fileName = addLine("", {105, 54}, Anchor::left);
    m_count = addLine("", {105, 27}, Anchor::left);
}

void DownloadLayer::updateProgress() {
    showPercentage(m_sum > 0 ? m_cur * 100.0f / m_sum : 0);
    m_count->setText(fmt::format("{}/{}", m_cur, m_sum));
}

void DownloadLayer::addProgress() {
    m_cur = std::min(m_cur + 1, m_sum);
    m_lag = drawLag();
    updateProgress();
}

void DownloadLayer::update(float dt) {
    if (m_sum == 0) return;
    const float goal = std::min((m_cur + 1) * 100.0f / m_sum, 100.0f) - m_lag;
    if (m_percentage < goal) showPercentage(std::min(m_percentage + dt * kCreepPerSecond, goal));
}

void DownloadLayer::showPercentage(float percentage) {
    m_percentage = percentage;
    m_bar->setPercentage(percentage);
    m_percentLabel->setText(fmt::format("{:.0f}%", percentage));
    m_runner->setPositionX(std::clamp(percentage, 0.0f, 100.0f) * m_bar->getWidth() / 100);
}
