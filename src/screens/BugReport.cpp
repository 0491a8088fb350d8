/*
 * Reveals a hidden report button after repeated clicks, builds a mail draft as a link and passes
 * it to the system to open, and forwards two save-related requests to the popup manager, if there
 * is one. The draft's subject and body go through EscapeURLFunction, which keeps their own & and =
 * signs from splitting the link.
 */
#include "screens/BugReport.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/app/Application.h"
#include "screens/PopupManager.h"

void BugReport::IncrementBugReportCounter() {
    // The test comes before the increment, so the fifth click shows the button.
    if (clickCounter == 4 && bugButton) bugButton->setActive(true);
    ++clickCounter;
}

void BugReport::onDisable() {
    if (!bugButton) return;
    bugButton->setActive(false);
    clickCounter = 0;
}

void BugReport::launchPopBackup() {
    if (PopupManager* popups = PopupManager::instance()) popups->displayBackup();
}

std::string BugReport::EscapeURLFunction(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string form;
    for (const unsigned char c : text) {
        // Bytes from 0x80 up are always escaped, whatever the locale calls a letter; é in UTF-8
        // becomes %C3%A9.
        if (std::isalnum(c) && c < 0x80) {
            form += static_cast<char>(c);
        } else if (c == '-' || c == '_' || c == '.' || c == '*') {
            form += static_cast<char>(c);
        } else if (c == ' ') {
            form += '+';
        } else {
            form += '%';
            form += hex[c >> 4];
            form += hex[c & 15];
        }
    }
    std::string out;
    // A typed plus is already %2B by now, so each plus left stands for a blank: "a+b c" ends as
    // "a%2Bb%20c".
    for (const char c : form) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

std::string BugReport::mailDraft(const std::string& address, const std::string& version, const std::string& date,
                                 const std::string& deviceModel) {
    const std::string subject = EscapeURLFunction("[BUG REPORT] v" + version);
    const std::string body = EscapeURLFunction("(v" + version + ", date : " + date + ", device model : " + deviceModel +
                                               ") Please describe here your issue : ");
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

bool BugReport::SendEMailToSingleRecipient() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream date;
    date << std::put_time(&local, "%c");
    return engine::Application::openURL(
        mailDraft(supportAddress, engine::Application::version(), date.str(), engine::Application::deviceModel()));
}

void ReimportOldSaveButton::ReimportSave() {
    if (PopupManager* popups = PopupManager::instance()) popups->displayReinitOldSave();
}
