#pragma once

#include "Widget/Overlay/Overlay.h"

class MessagePanel;

/// A yes/no question. It is gone before an answer's callback runs. Make the callbacks with `weakCall`.
class CommitLayer : public Overlay {
public:
    using Answer = std::function<void()>;

    static void CommitOn(const std::string& text, Answer onYes, Answer onNo = {});
    /// The same with only the yes button.
    static void CommitOnWithOutCancel(const std::string& text, Answer onYes);

    explicit CommitLayer(const std::string& yesFrame = "btn_commit.png");
    void updateInfo(const std::string& text, Answer onYes, Answer onNo);
    /// Hides the no button and centres the yes button.
    void updateInfo(const std::string& text, Answer onYes);

protected:
    /// Shows a fixed, centred notice whose yes button does `onYes`.
    void showNotice(const std::string& textKey, Answer onYes);

private:
    void commitTouched();
    void cancelTouched();
    void answer(Answer callback);

    MessagePanel* m_panel;
    Node* m_yesButton;
    Node* m_noButton;
    Answer m_onYes;
    Answer m_onNo;
};

/// "Not enough diamonds": yes opens the shop.
class CommitDiamondLayer : public CommitLayer {
public:
    static void CommitDiamondOn();

    CommitDiamondLayer();
};

/// "Not enough energy": yes opens the shop at its energy entry.
class CommitEnergyLayer : public CommitLayer {
public:
    static void CommitEnergyOn();

    CommitEnergyLayer();
};
