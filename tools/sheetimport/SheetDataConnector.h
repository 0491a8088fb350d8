#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/JsonRowMapper.h"

// Where one sheet lives on the spreadsheet web service, and the secret that
// opens it. The password goes in a header only: never in the address, never
// in a log line.
struct SheetConnectorSettings {
    std::string address;  // the web service; https, or http on this machine only
    std::string spreadsheetId;
    std::string worksheet;  // "itemsData", "TextsData"
    std::string password;
    std::chrono::milliseconds maxWait{20000};
};

struct SheetFetch {
    std::vector<engine::JsonRow> rows;
    std::string error;  // empty when the rows came
    bool ok() const { return error.empty(); }
};

// Fetches the rows of one worksheet.
class SheetDataConnector {
public:
    explicit SheetDataConnector(SheetConnectorSettings settings) : settings_(std::move(settings)) {}

    // The import operation the worksheet's rows go to; none for another sheet.
    static std::optional<std::string> destinationOf(const std::string& worksheet);

    // The address asked: service + "?ssid=&sheet=&action=GetData", escaped.
    std::string requestUrl() const;
    // One blocking GET, given up after the maximum wait.
    SheetFetch Connect() const;

    const SheetConnectorSettings& settings() const { return settings_; }

private:
    SheetConnectorSettings settings_;
};

// Whether an address may carry the password: https, or plain http to this
// machine (a local test service).
bool mayCarrySecret(const std::string& address);
