/*
 * Fills the version label and switches the warnings by comparing the app's version with the remote
 * one. The constructor takes the app's version, and remoteVersionNumber has to be set before
 * checkVersion runs to have an effect.
 */
#include "data/versionName.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/VersionNumber.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

versionName::versionName() : appVersion(engine::Application::version()) {}

void versionName::checkVersion() {
    // Leaving here keeps the label, the season and the warnings untouched.
    if (!VersionNumber::isValid(appVersion)) {
        engine::Log::warning("version label left as it is: '" + appVersion + "' is not a version number");
        return;
    }
    // An empty remote number counts as equal, which avoids the warning below when nothing was
    // pushed.
    const std::optional<int> order =
        remoteVersionNumber.empty() ? std::optional<int>(0) : VersionNumber::compare(appVersion, remoteVersionNumber);
    if (!order) engine::Log::warning("remote version '" + remoteVersionNumber + "' is not a version number");
    // An unreadable remote number leaves order empty and so never marks the app outdated. App
    // "1.9" against remote "1.10" gives -1 and does.
    const bool outdated = order && *order < 0;
    if (outdated) {
        if (LocalInfo* settings = DataContext::current().localInfo) settings->currentSeason = "no_season";
        versionNumberText = "<color=#FF5656>v" + appVersion + "</color>";
    } else {
        versionNumberText = "v" + appVersion;
    }
    for (engine::GameObject* warning : {WarningMessage.get(), SmallWarningMessage.get()})
        if (warning) warning->setActive(outdated);
}
