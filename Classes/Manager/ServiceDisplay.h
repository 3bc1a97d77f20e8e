#pragma once

#include "Manager/NewItemLogManager.h"
#include "Manager/SceneIdentifier.h"
#include "Prelude.h"

/// What the services show over the running screen: tips, alerts, the download overlay, the level-up dialog, the gain
/// notices and the tutorial's views. The screens install the real one at start-up; this base shows nothing.
class ServiceDisplay {
public:
    virtual ~ServiceDisplay() = default;

    /// A short message that fades.
    virtual void showTip(const std::string& /*text*/) {}
    /// A message with an OK button; `onOk` may be empty.
    virtual void showAlert(const std::string& /*text*/, const std::function<void()>& /*onOk*/) {}

    // The download overlay: put up for so many packs, told of each file and each pack done, and taken down.
    virtual void downloadOn(int /*total*/) {}
    virtual void downloadOff() {}
    virtual void downloadCompleteAdd() {}
    virtual void downloadFileName(const std::string& /*name*/) {}

    /// The dialog of a new level.
    virtual void levelUpOn() {}

    /// A gain notice on a panel or on one line, made and added to the scene, where it waits out of sight until it
    /// comes on show. Null where there is none to make.
    virtual GainNotice* addGainPanel(Scene& /*scene*/, NEW_ITEM_TYPE /*type*/, int /*id*/, NEW_ITEM_TATGET /*target*/) {
        return nullptr;
    }
    virtual GainNotice* addGainLine(Scene& /*scene*/, NEW_ITEM_TYPE /*type*/, int /*id*/, int /*count*/) {
        return nullptr;
    }

    // The tutorial's views
    /// Shows a posted step if `screen` is one that the step needs. False while it must wait, true when it was shown or
    /// dropped.
    virtual bool showGuideStep(int /*step*/, std::optional<SceneIdentifier> /*screen*/) { return false; }
    virtual void guideViewOn(int /*step*/) {}
    virtual void guideViewOff() {}
    /// The step of the running screen's topmost tutorial overlay; nothing without one.
    virtual std::optional<int> shownGuideStep() const { return std::nullopt; }
    /// Puts other words in that overlay's speech.
    virtual void setGuideViewText(const std::string& /*text*/) {}

    static ServiceDisplay& current();
    /// The display is borrowed until another is installed; null shows nothing again.
    static void install(ServiceDisplay* display);
};
