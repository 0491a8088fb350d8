#include "data/LanguageManager.h"

#include <map>

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/TextDataSO.h"
#include "platform/app/Application.h"

LanguageManager::LanguageManager() : local(AffectLocal(engine::Application::systemLanguage())) {}

LanguageManager& LanguageManager::Instance() {
    static LanguageManager instance;
    return instance;
}

LanguageManager::LOCAL LanguageManager::AffectLocal(const std::string& systemLanguage) {
    static const std::map<std::string, LOCAL> languages = {
        {"Chinese", CH}, {"ChineseSimplified", CH}, {"Dutch", DU},     {"French", FR},
        {"German", GE},  {"Italian", IT},           {"Japanese", JP},  {"Norwegian", NO},
        {"Portuguese", PO}, {"Russian", RU},        {"Spanish", SP},
    };
    auto it = languages.find(systemLanguage);
    return it == languages.end() ? EN : it->second;
}

std::string LanguageManager::lookUp(const TextDataSO* table, LOCAL language, const std::string& key) {
    if (!table) return key;
    const LanguageStructClass* row = table->find(key);
    if (!row) return key;
    const std::string* text = &row->En;
    switch (language) {
        case FR: text = &row->Fr; break;
        case GE: text = &row->Ge; break;
        case SP: text = &row->Sp; break;
        case DU: text = &row->Du; break;
        case NO: text = &row->No; break;
        default: break;
    }
    if (!text->empty()) return *text;
    if (!row->En.empty()) return row->En;
    return key;
}

std::string LanguageManager::getString(const std::string& key) {
    const LocalInfo* settings = DataContext::current().localInfo;
    return lookUp(settings ? settings->textDataBaseSO.get() : nullptr, Instance().local, key);
}

std::string LanguageManager::getString(const std::string& key, const std::string& parameter) {
    std::string text = getString(key);
    if (parameter.empty()) return text;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + parameter.size()))
        text.replace(at, 1, parameter);
    return text;
}

std::string LanguageManager::getStringArray(const std::string& key, int index) {
    return getString(key + "_" + std::to_string(index));
}

std::string LanguageManager::getStoryString(const std::string& key) {
    const LocalInfo* settings = DataContext::current().localInfo;
    return lookUp(settings ? settings->textStoryDataBaseSO.get() : nullptr, Instance().local, key);
}
