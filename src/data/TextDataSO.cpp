/*
 * Looks texts up by key and rebuilds the table from two kinds of rows. rowsFrom prepares
 * downloaded rows for the first DoSomethingWithTheData overload, while the second takes
 * spreadsheet rows directly.
 */
#include "data/TextDataSO.h"

const LanguageStructClass* TextDataSO::find(const std::string& key) const {
    for (const LanguageStructClass& row : listOfLanguageStruct)
        if (row.Name == key) return &row;
    return nullptr;
}

void TextDataSO::DoSomethingWithTheData(const std::vector<LanguageStructClass>& rows) {
    // The old rows go first, so the argument must not be this table's own list, and pointers
    // obtained from find are no longer valid.
    listOfLanguageStruct = {};
    for (const LanguageStructClass& row : rows)
        if (!row.Name.empty()) listOfLanguageStruct.push_back(row);
}

void TextDataSO::DoSomethingWithTheData(const std::vector<engine::JsonRow>& sheetRows) {
    listOfLanguageStruct = {};
    for (const engine::JsonRow& row : sheetRows) {
        LanguageStructClass text;
        text.En = getStringValue("En", row);
        text.Fr = getStringValue("Fr", row);
        text.Sp = getStringValue("Sp", row);
        text.Ge = getStringValue("Ge", row);
        text.Du = getStringValue("Du", row);
        text.No = getStringValue("No", row);
        // A row without this column gets getStringValue's marker as its key, not an empty one.
        text.Name = getStringValue("Name", row);
        listOfLanguageStruct.push_back(std::move(text));
    }
}

std::vector<LanguageStructClass> TextDataSO::rowsFrom(const std::vector<engine::JsonRow>& rows) {
    std::vector<LanguageStructClass> texts;
    texts.reserve(rows.size());
    // The braces fill LanguageStructClass by position, so this order must match the order of its
    // members.
    for (const engine::JsonRow& row : rows)
        texts.push_back({row.get("Name"), row.get("Fr"), row.get("En"), row.get("Sp"), row.get("Ge"), row.get("Du"),
                         row.get("No")});
    return texts;
}
