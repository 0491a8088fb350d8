#pragma once

#include <filesystem>

class PopupInfo;
class UiBuild;

namespace engine {
class GameObject;
}

// The content of the popup's sign-in sub-panels: the choice of sign-in
// (e-mail or a new account), the e-mail sign-in form and the account
// creation form, with their fields wired to the forms' components.
void buildSignInPanels(UiBuild& ui, PopupInfo& info);

// Shows the sign-in choice's group for the player's state (the account card
// when signed in, the ways to sign in otherwise) and hides the other.
void showSignInChoiceFor(engine::GameObject& choice);

// The connect button's action: the popup with the sign-in choice, unless a popup is open.
void openSignInPanel();
