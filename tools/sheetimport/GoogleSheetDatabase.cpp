/*
 * Runs one import of both worksheets: a blocking probe, two fetches on their own threads, then
 * delivery into the caller's SheetContent. That changes the content in memory only; nothing here
 * writes the asset files.
 */
#include "sheetimport/GoogleSheetDatabase.h"

#include <future>

#include "platform/core/Log.h"
#include "platform/net/HttpCall.h"

void GoogleSheetDatabase::checkInternetConnection(const std::function<void(bool)>& callback) const {
    engine::HttpCallOrder order;
    order.url = probeUrl_;
    order.timeout = std::chrono::milliseconds(10000);
    const engine::HttpCallReply reply = engine::performHttpCall(order);
    const bool reached = reply.result == engine::WebResult::Success;
    if (!reached)
        engine::Log::error("no internet connection (" + probeUrl_ + "): " +
                           (reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error));
    callback(reached);
}

bool GoogleSheetDatabase::SynchroDatabase(SheetContent& content, std::string& error) const {
    bool connected = false;
    // The callback runs before checkInternetConnection returns, so the local captured by reference
    // is set when the next line reads it.
    checkInternetConnection([&](bool answer) { connected = answer; });
    if (!connected) {
        error = "no internet connection";
        return false;
    }

    auto items = std::async(std::launch::async, [this] { return itemsConnector.Connect(); });
    auto texts = std::async(std::launch::async, [this] { return textDatasConnector.Connect(); });
    // Each get() waits for its thread. The order must match connectors below, because the loop
    // pairs rows and worksheet by index.
    const SheetFetch fetches[] = {items.get(), texts.get()};
    const SheetDataConnector* connectors[] = {&itemsConnector, &textDatasConnector};

    for (const SheetFetch& fetch : fetches)
        if (!fetch.ok()) {
            engine::Log::error(fetch.error);
            error = fetch.error;
            return false;
        }
    for (int i = 0; i < 2; ++i) {
        const std::string& sheet = connectors[i]->settings().worksheet;
        // A worksheet with no destination is skipped with a warning, and the import still returns
        // true.
        const auto operation = SheetDataConnector::destinationOf(sheet);
        if (!operation) {
            engine::Log::warning("the worksheet " + sheet + " feeds no asset; its rows are left");
            continue;
        }
        content.deliver(*operation, fetches[i].rows);
    }
    return true;
}
