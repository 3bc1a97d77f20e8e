#pragma once

#include "Scene/Guide/GuideSpeech.h"
#include "Widget/Overlay/Overlay.h"

struct GuideStep;

/// The tutorial's overlay, which plays the rows of the step table. It takes every touch, and a tap on the marked
/// control does in the player's stead what that control would.
class GuideViewLayer : public Overlay {
public:
    /// Shows the step over the running screen; an unknown step shows nothing.
    static void GuideViewOn(int step);
    static void GuideViewOff();
    /// Hides the overlay and lets no touch through to it; it goes in the next frame.
    void delayRemoveFromParent();
    /// The running screen's topmost overlay, or null.
    static GuideViewLayer* current();

    GuideViewLayer();

    int getStep() const;
    /// Goes on to another step in the same overlay.
    void updateInfo(int step);

    /// The handler of the step's guide: without a touch it lays the step out, with one it answers the tap. One table
    /// holds every guide's steps, so each guide's handler is this one.
    void guideStepUpdate(Touch* touch);
    void guide2StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide2_1StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide3StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide4StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide5StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide6StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide7StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide8StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide9StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide11StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide12StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide13StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide14StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide15StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }
    void guide16StepUpdate(Touch* touch = nullptr) { guideStepUpdate(touch); }

    // ---- What the steps are drawn with

    GuideSpeech* getSpeech() const { return m_speech; }
    GuideArrow* getArrow() const { return m_arrow; }
    void updateLabel(const std::string& text) { m_speech->setText(text); }
    /// The bubble to the guide's left (she faces it), or to her right.
    void setDialogLeft(bool left) { m_speech->setDialogLeft(left); }
    void setMaskVisible(bool visible) { m_mask->setVisible(visible); }
    /// In place of the plain mask, one that leaves a window onto the screen.
    void cutOutMask(Vec2 center, Vec2 scale);
    /// Circles the point, and has the arrow point at it from below or from above.
    void setFlagShowAndArrowBottom(bool below, Vec2 point);
    Vec2 getMark() const { return m_circle->getPosition(); }
    /// Draws a copy of the marked control above the mask, until the next step.
    void addCopy(Node* copy, Vec2 position);

    // ---- The way into the scripted dungeon battle

    /// Makes sure that the packs of the formation's models and skills are here, then `guide12Battle`.
    void guide12CheckResource();
    void guide12Battle();

    // ---- The progress of the step's guide

    void storeProgress(int subStep);
    void sendProgress(int subStep);

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(Touch& touch) override;
    /// Where the tap that is being acted on fell.
    Vec2 getTapPoint() const { return m_tapPoint; }

private:
    void guideStepUpdateSuccessed(const char* body);
    void apiFailed(HttpResponse* response);

    const GuideStep* m_step = nullptr;
    Vec2 m_tapPoint;
    Sprite* m_mask;
    GuideSpeech* m_speech;
    Sprite* m_circle;
    GuideArrow* m_arrow;
};
