/*
 * Asks the save manager on each enable, hiding the button when no manager exists.
 */
#include "madness/MadnessSaveButton.h"

#include "data/SaveManager.h"

void MadnessSaveButton::onEnable() {
    const bool resumable = SaveManager::Instance && SaveManager::Instance->IsManessSaveChargeable();
    if (engine::GameObject* button = ChargeMadnessSaveButton.get()) button->setActive(resumable);
}
