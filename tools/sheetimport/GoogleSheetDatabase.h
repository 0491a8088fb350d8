#pragma once

#include <functional>
#include <string>

#include "sheetimport/SheetContent.h"
#include "sheetimport/SheetDataConnector.h"

// The import of both sheets: a reachability probe, then the items and texts
// connectors fetched at the same time. Their rows reach the content only when
// both fetches worked, so a half-failed import leaves the assets as they were.
class GoogleSheetDatabase {
public:
    GoogleSheetDatabase(SheetDataConnector items, SheetDataConnector texts, std::string probeUrl)
        : itemsConnector(std::move(items)), textDatasConnector(std::move(texts)), probeUrl_(std::move(probeUrl)) {}

    SheetDataConnector itemsConnector;
    SheetDataConnector textDatasConnector;

    // One GET of a public page; the reason is logged when it fails.
    void checkInternetConnection(const std::function<void(bool)>& callback) const;
    // Probe, fetch, deliver to `content`. False with the reason otherwise.
    bool SynchroDatabase(SheetContent& content, std::string& error) const;

private:
    std::string probeUrl_;
};
