/*
 * Keeps one pointer to the installed context, which Scope swaps and current() reads, falling back
 * to a static context when none is installed. The other methods serve the current records and
 * hooks, creating the random source and experience table on first need.
 */
#include "data/DataContext.h"

#include "data/ConstantsDataSO.h"
#include "platform/core/RandomSource.h"

namespace {
DataContext*& installed() {
    static DataContext* context = nullptr;
    return context;
}
}  // namespace

// Defined here because destroying ownRandom_ needs the full RandomSource type, which the header
// only declares.
DataContext::DataContext() = default;
DataContext::~DataContext() = default;

DataContext& DataContext::current() {
    static DataContext game;
    DataContext* context = installed();
    return context ? *context : game;
}

// The old pointer is saved before it is replaced, so nested scopes must end in reverse order.
DataContext::Scope::Scope(DataContext& context) : previous_(installed()) { installed() = &context; }
DataContext::Scope::~Scope() { installed() = previous_; }

engine::RandomSource& DataContext::randomSource() {
    if (random) return *random;
    if (!ownRandom_) ownRandom_ = std::make_unique<engine::SeededRandom>(engine::SeededRandom::fromClock());
    return *ownRandom_;
}

const ExperienceTable& DataContext::experienceTable() {
    std::array<int, 5> caps{};
    if (constants) caps = {constants->xpLevel1, constants->xpLevel2, constants->xpLevel3, constants->xpLevel4,
                           constants->xpLevel5};
    // A change of caps replaces the table, so a reference returned earlier must not be kept.
    if (!experienceTable_ || experienceTable_->firstCaps() != caps) experienceTable_ = std::make_unique<ExperienceTable>(caps);
    return *experienceTable_;
}

std::string DataContext::text(const std::string& key) const {
    return events.getString ? events.getString(key) : key;
}

std::string DataContext::text(const std::string& key, const std::string& parameter) const {
    return events.getStringWithParameter ? events.getStringWithParameter(key, parameter) : key;
}

void DataContext::save() const {
    if (events.save) events.save();
}
