#pragma once

#include "Widget/Overlay/Overlay.h"

/// Covers the running screen while resource packs are fetched. At most one is shown; without one, only `downloadOn`
/// does anything. One that went with its scene still counts as shown until `downloadOff`.
class DownloadLayer : public Overlay {
public:
    static void downloadOn(int total);
    static void downloadOff();
    static void downloadCompleteAdd();
    static void downloadFileName(const std::string& name);
    explicit DownloadLayer(int total);

    virtual int getSum() const { return m_sum; }
    virtual void setSum(int sum) { m_sum = sum; }
    virtual int getCur() const { return m_cur; }
    virtual void setCur(int cur) { m_cur = cur; }

    void updateProgress();
    void addProgress();
    void setFileName(const std::string& name) { m_fileName->setText(name); }
    /// Lets the bar creep towards the end of the present file's share.
    void update(float dt) override;

private:
    static DownloadLayer* shown();
    void addBar(Node* panel);
    void addLabels(Node* panel);
    void showPercentage(float percentage);

    int m_sum;
    int m_cur = 0;
    float m_percentage = 0;
    /// How many percent the creeping bar stays short of its goal.
    float m_lag;
    ProgressTimer* m_bar = nullptr;
    Node* m_runner = nullptr;
    Label* m_percentLabel = nullptr;
    Label* m_fileName = nullptr;
    Label* m_count = nullptr;
};
