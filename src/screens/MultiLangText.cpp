/*
 * Start uses the label's own text as the key and overwrites it only with a non-empty result, once
 * per component.
 */
#include "screens/MultiLangText.h"

#include "data/LanguageManager.h"
#include "platform/core/GameObject.h"

void MultiLangText::awake() { text = gameObject().getComponent<engine::Label>(); }

void MultiLangText::start() {
    engine::Label* label = text.get();
    if (!label) return;
    const std::string translated = LanguageManager::getString(label->text);
    if (!translated.empty()) label->text = translated;
}
