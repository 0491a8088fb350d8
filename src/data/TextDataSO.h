#pragma once

#include <string>
#include <vector>

#include "data/SheetDataAsset.h"

// One row of a text table: the key and its text in each of the six languages.
struct LanguageStructClass {
    std::string Name;
    std::string Fr;
    std::string En;
    std::string Sp;
    std::string Ge;
    std::string Du;
    std::string No;
};

// A text table. Keys need not be unique: lookups take the first row.
class TextDataSO : public SheetDataAsset {
public:
    std::vector<LanguageStructClass> listOfLanguageStruct;

    // The first row with that key, or null.
    const LanguageStructClass* find(const std::string& key) const;

    // Rebuilds the table from downloaded rows, dropping those without a key.
    // Saving the UI table afterwards is the caller's.
    void DoSomethingWithTheData(const std::vector<LanguageStructClass>& rows);
    // Rebuilds the table from spreadsheet rows, column by column, every row kept.
    void DoSomethingWithTheData(const std::vector<engine::JsonRow>& sheetRows);

    // Downloaded rows: the members named like the row fields; a missing one
    // reads as empty.
    static std::vector<LanguageStructClass> rowsFrom(const std::vector<engine::JsonRow>& rows);
};
