#pragma once

#include <functional>
#include <string>

#include "platform/core/Routine.h"

#include "data/GameServer.h"
class TextDataSO;

namespace engine {
class Scene;
}

// Texts by key in the player's language. The language is picked once, at
// the first use, from the system language; only French, German, Spanish,
// Dutch and Norwegian have texts of their own, every other language reads
// English. A lookup falls back to English, then to the key itself.
//
// The tables are those of the settings in use: LocalInfo::textDataBaseSO for
// the UI and LocalInfo::textStoryDataBaseSO for the story.
class LanguageManager {
public:
    enum LOCAL { FR = 0, EN = 1, CH = 2, GE = 3, IT = 4, SP = 5, JP = 6, PO = 7, RU = 8, DU = 9, NO = 10 };

    LOCAL local = EN;

    // The one instance, made at the first use.
    static LanguageManager& Instance();
    // The language of a system language name ("French", "ChineseSimplified", ...).
    static LOCAL AffectLocal(const std::string& systemLanguage);

    static std::string getString(const std::string& key);
    // Every "@" of the text replaced by the parameter, unless the parameter is empty.
    static std::string getString(const std::string& key, const std::string& parameter);
    // The text of key + "_" + index.
    static std::string getStringArray(const std::string& key, int index);
    static std::string getStoryString(const std::string& key);

    // The lookup itself, on any table.
    static std::string lookUp(const TextDataSO* table, LOCAL language, const std::string& key);

    // Routines that download a text table from the game server after 0.5 s
    // and rebuild the table in use from it; the UI table is then saved
    // through `saveTextSO`. A failed download, a body that is not a table or
    // a table without any keyed row changes nothing.
    static engine::Routine UpdateTextDataFromWeb(engine::Scene& scene, GameServer server,
                                                 std::function<void()> saveTextSO);
    static engine::Routine UpdateStoryTextDataFromWeb(engine::Scene& scene, GameServer server);

private:
    LanguageManager();
};
