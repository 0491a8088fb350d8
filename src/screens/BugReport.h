#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The support corner of the options screen: five taps reveal the bug button,
// which offers the backup restore and a mail draft to the support.
class BugReport : public engine::Component {
public:
    static constexpr const char* DEFAULT_SUPPORT_ADDRESS = "support@zarnikel.game";

    engine::Ref<engine::GameObject> bugButton;
    int clickCounter = 0;
    std::string supportAddress = DEFAULT_SUPPORT_ADDRESS;  // a setting

    void IncrementBugReportCounter();
    void launchPopBackup();
    // Opens the mail draft in the desktop's mail client; false when it could not.
    bool SendEMailToSingleRecipient();
    void sendEmail() {}

    // Form escaping (letters, digits and "-_.*" kept, a space as "+", every other
    // byte as %XX), then every "+" as "%20", so a mail client reads spaces.
    static std::string EscapeURLFunction(const std::string& text);
    // The mailto address of the draft for that version, date and device.
    static std::string mailDraft(const std::string& address, const std::string& version, const std::string& date,
                                 const std::string& deviceModel);

protected:
    void onDisable() override;
};

// The options screen's button that offers to import the first version's save again.
class ReimportOldSaveButton : public engine::Component {
public:
    void ReimportSave();
};
