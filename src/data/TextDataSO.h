#pragma once

#include <string>
#include <vector>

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
class TextDataSO {
public:
    virtual ~TextDataSO() = default;
    std::vector<LanguageStructClass> listOfLanguageStruct;
};
