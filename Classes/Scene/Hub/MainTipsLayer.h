#pragma once

#include "Prelude.h"

class BasePic;
class MajorScene;
class MstTipsInfo;

/// A banner that points to something newly opened. A tap leads there, and the close button shows the next hint.
class MainTipsLayer : public Layer {
public:
    explicit MainTipsLayer(MajorScene* scene);
    void setMajorScene(MajorScene* scene) { m_scene = scene; }

    /// The page of the dungeon screen that holds the first dungeon of that opening level.
    static int getDungeonId(int openLevel);
    /// That dungeon's title, or the empty text.
    static std::string getDungeonTitle(int openLevel);
    /// The place in the hero screen's skill list of the castellan skill that opens at that level.
    static int getOffsetId(int level);
    /// A hint's name as shown: each "_" in it breaks the line.
    static std::string getText(std::string name);

    void onEnter() override;
    void onExit() override;
    void update(float) override { keepOutOfTheWay(); }

private:
    void addBanner();
    /// The manor's hall of heroes is drawn over the banner but takes its taps after it, so the banner hides while the
    /// hall is up: hidden under the hall, it would still take the taps meant for the hall and lead elsewhere.
    void keepOutOfTheWay();
    void updateTipsInfo();
    void onClick();
    void onClickClose();
    void follow(const MstTipsInfo& hint);

    MajorScene* m_scene;
    bool m_hasHint = false;
    Node* m_button = nullptr;
    Sprite* m_framePicture = nullptr;
    BasePic* m_filePicture = nullptr;
    TextLabel* m_text = nullptr;
};
