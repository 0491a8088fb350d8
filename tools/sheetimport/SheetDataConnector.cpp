/*
 * Turns one worksheet's settings into an HTTP GET and its reply into rows. Connect() checks the
 * settings, sends the request and sorts the outcome; each failure becomes an error text that
 * starts with the worksheet's name, and an empty error marks success.
 */
#include "sheetimport/SheetDataConnector.h"

#include "platform/net/HttpCall.h"

namespace {

// Percent-encodes each byte outside the unreserved characters: a space (0x20) becomes %20. The
// loop variable is unsigned because a negative char would make c >> 4 a negative index into hex.
std::string escaped(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Each local prefix includes the ":" or "/" after the host, so a longer host name that merely
// begins with "localhost" does not match.
bool mayCarrySecret(const std::string& address) {
    if (startsWith(address, "https://")) return true;
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (startsWith(address, local)) return true;
    return false;
}

std::optional<std::string> SheetDataConnector::destinationOf(const std::string& worksheet) {
    if (worksheet == "itemsData") return "InitCatCustomisationSOFromData";
    if (worksheet == "TextsData") return "InitTextDataSOFromData";
    return std::nullopt;
}

std::string SheetDataConnector::requestUrl() const {
    return settings_.address + "?ssid=" + escaped(settings_.spreadsheetId) + "&sheet=" + escaped(settings_.worksheet) +
           "&action=GetData";
}

SheetFetch SheetDataConnector::Connect() const {
    const std::string& sheet = settings_.worksheet;
    // Both checks come before the request is built, so the password is not sent when either fails.
    if (settings_.password.empty()) return {{}, sheet + ": no password for the spreadsheet service"};
    if (!mayCarrySecret(settings_.address))
        return {{}, sheet + ": the spreadsheet service must be reached over https"};

    engine::HttpCallOrder order;
    order.url = requestUrl();
    order.headers = {"Authorization: Bearer " + settings_.password};
    order.timeout = settings_.maxWait;
    const engine::HttpCallReply reply = engine::performHttpCall(order);
    // Status 0 means no HTTP response arrived, so it counts as no answer.
    if (reply.result == engine::WebResult::ConnectionError || reply.status == 0)
        return {{}, sheet + ": the spreadsheet service did not answer (" + reply.error + ")"};
    // Must stay ahead of the general status check, which would otherwise report a refused password
    // as a plain status.
    if (reply.status == 401 || reply.status == 403)
        return {{}, sheet + ": the spreadsheet service refused the password (status " + std::to_string(reply.status) + ")"};
    if (reply.status < 200 || reply.status >= 300)
        return {{}, sheet + ": the spreadsheet service answered status " + std::to_string(reply.status)};

    engine::JsonRows rows = engine::JsonRowMapper::fromText(reply.body);
    if (!rows.ok()) return {{}, sheet + ": the reply is not a table of rows: " + rows.error};
    return {std::move(rows.rows), {}};
}
