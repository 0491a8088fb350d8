/*
 * Stops at an empty field before any sign-in starts; otherwise passes both texts on unchanged.
 */
#include "screens/ConnexionModule.h"

#include "online/AuthenticationManager.h"
#include "screens/SignInSpeech.h"

void ConnexionModule::connectWithMailPassword() {
    if (email.empty() || password.empty()) return sayOnCat("complete_allfields", 2);
    if (AuthenticationManager::Instance) AuthenticationManager::Instance->loginIsClicked(email, password);
}
