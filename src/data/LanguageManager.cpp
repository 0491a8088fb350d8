/*
 * Answers text look-ups from the tables held by the current settings, in the language derived from
 * the system's, and refills those tables from the game server. A look-up that finds no settings,
 * table, row or text gives back its key, so a gap shows on screen instead of failing. A download
 * touches a table only after the reply has parsed and holds a named row, so a failure before that
 * leaves the old texts in use.
 */
#include "data/LanguageManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "board/Constants_quilmar.h"
#include "data/DataContext.h"
#include "data/GameServer.h"
#include "data/LocalInfo.h"
#include "data/TextDataSO.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/formats/JsonRowMapper.h"

LanguageManager::LanguageManager() : local(AffectLocal(engine::Application::systemLanguage())) {}

// Built on first use, which is when the system language is read.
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
    // Names are matched exactly, and whatever the map lacks, such as "English" or "Korean",
    // becomes EN.
    return it == languages.end() ? EN : it->second;
}

std::string LanguageManager::lookUp(const TextDataSO* table, LOCAL language, const std::string& key) {
    if (!table) return key;
    const LanguageStructClass* row = table->find(key);
    if (!row) return key;
    // Starting from English covers the languages without a case below: CH, IT, JP, PO and RU read
    // the En column.
    const std::string* text = &row->En;
    switch (language) {
        case FR: text = &row->Fr; break;
        case GE: text = &row->Ge; break;
        case SP: text = &row->Sp; break;
        case DU: text = &row->Du; break;
        case NO: text = &row->No; break;
        default: break;
    }
    // An empty translation falls back to English, then to the key. With Fr empty and En "Play", a
    // French player sees "Play"; with both empty, the key.
    if (!text->empty()) return *text;
    if (!row->En.empty()) return row->En;
    return key;
}

std::string LanguageManager::getString(const std::string& key) {
    // The settings are read on every call, so a table that was rebuilt or swapped takes effect at
    // the next look-up.
    const LocalInfo* settings = DataContext::current().localInfo;
    return lookUp(settings ? settings->textDataBaseSO.get() : nullptr, Instance().local, key);
}

std::string LanguageManager::getString(const std::string& key, const std::string& parameter) {
    std::string text = getString(key);
    // With an empty parameter the '@' marks stay in the text.
    if (parameter.empty()) return text;
    // Replaces every '@' and resumes after the inserted text; searching from the same place would
    // loop forever on a parameter that itself contains '@'. "@ of @" with "3" becomes "3 of 3".
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + parameter.size()))
        text.replace(at, 1, parameter);
    return text;
}

std::string LanguageManager::getStringArray(const std::string& key, int index) {
    // Key "tip" with index 2 looks up "tip_2".
    return getString(key + "_" + std::to_string(index));
}

std::string LanguageManager::getStoryString(const std::string& key) {
    const LocalInfo* settings = DataContext::current().localInfo;
    return lookUp(settings ? settings->textStoryDataBaseSO.get() : nullptr, Instance().local, key);
}

namespace {

// Downloads one table and rebuilds `pick`'s table from it; true when it did.
engine::Routine downloadTable(engine::Scene& scene, GameServer server, std::string_view path,
                              std::function<std::shared_ptr<TextDataSO>(LocalInfo&)> pick, std::string failure,
                              bool* rebuilt) {
    // The server, pick and failure are held by value across the waits, but scene, rebuilt and the
    // characters behind path are only referred to, so they must outlive this routine.
    co_await engine::waitSeconds(0.5);
    ServerCall call(server, path);
    co_await call.send(scene);
    if (!call.ok()) {
        engine::Log::warning(failure + call.error());
        co_return;
    }
    engine::JsonRows rows = engine::JsonRowMapper::fromText(call.text());
    if (!rows.ok()) {
        engine::Log::error("text table from " + call.url() + " not used: " + rows.error);
        co_return;
    }
    std::vector<LanguageStructClass> texts = TextDataSO::rowsFrom(rows.rows);
    // One row with a name is enough to accept the table; rows without one do not refuse it.
    const bool anyKey = std::any_of(texts.begin(), texts.end(), [](const auto& row) { return !row.Name.empty(); });
    if (!anyKey) {
        // An empty answer would leave every text showing as its key.
        engine::Log::error("text table from " + call.url() + " not used: it holds no keyed row");
        co_return;
    }
    // Fetched after the download rather than before, so the table rebuilt is the one in use when
    // the reply arrives. The shared pointer keeps it alive during the rebuild even if the settings
    // let go of it.
    LocalInfo* settings = DataContext::current().localInfo;
    std::shared_ptr<TextDataSO> table = settings ? pick(*settings) : nullptr;
    if (!table) {
        engine::Log::error("text table from " + call.url() + " not used: no table in use to rebuild");
        co_return;
    }
    table->DoSomethingWithTheData(texts);
    *rebuilt = true;
}

}  // namespace

engine::Routine LanguageManager::UpdateTextDataFromWeb(engine::Scene& scene, GameServer server,
                                                       std::function<void()> saveTextSO) {
    // This flag lives in the waiting routine's own frame, so the pointer passed down stays valid
    // until the download ends.
    bool rebuilt = false;
    co_await downloadTable(scene, server, Constants_quilmar::PATH_TEXT_DATABASE,
                           [](LocalInfo& settings) { return settings.textDataBaseSO; }, "error text : ", &rebuilt);
    // Saving is skipped after a failed download, and an empty hook is allowed.
    if (rebuilt && saveTextSO) saveTextSO();
}

engine::Routine LanguageManager::UpdateStoryTextDataFromWeb(engine::Scene& scene, GameServer server) {
    // The story table has no save hook; the flag only fills downloadTable's last parameter.
    bool rebuilt = false;
    co_await downloadTable(scene, server, Constants_quilmar::PATH_STORY_DATABASE,
                           [](LocalInfo& settings) { return settings.textStoryDataBaseSO; }, "pas de storysuccess: ",
                           &rebuilt);
}
