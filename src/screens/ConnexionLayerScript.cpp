/*
 * Opens the connection information popup, if a popup manager exists.
 */
#include "screens/ConnexionLayerScript.h"

#include "screens/PopupManager.h"

void ConnexionLayerScript::popupInfoFunction() {
    if (PopupManager* popups = PopupManager::instance()) popups->displayPopupInfoConnexion();
}
