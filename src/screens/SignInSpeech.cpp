/*
 * Looks the key's text up in the current DataContext; without a cat, nothing happens.
 */
#include "screens/SignInSpeech.h"

#include "cat/CatAvatar.h"
#include "data/DataContext.h"

void sayOnCat(const std::string& key, float seconds) {
    if (CatAvatar::Instance) CatAvatar::Instance->Speak(DataContext::current().text(key), seconds);
}
