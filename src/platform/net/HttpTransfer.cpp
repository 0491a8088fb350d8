/*
 * Fetches one address into memory or into a file, blocking the calling thread, and sorts the many
 * ways it can end into a few results. performTransfer points a Sink at the target, and curl's
 * callbacks fill it during curl_easy_perform: writeBody stores and counts the body, readHeader
 * keeps the status line, onProgress polls for an abort. classify then reads the curl code together
 * with the Sink's flags, and an HTTP status of 400 or more overrides a success. A file is written
 * under a temporary name and renamed over the destination only at the very end.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

namespace engine {

void initialiseHttp() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

struct Sink {
    std::string* memory = nullptr;
    std::FILE* file = nullptr;
    bool writeFailed = false;
    int writeErrno = 0;
    std::uint64_t received = 0;
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    std::string statusLine;  // of the last reply (after redirects)
    const std::function<bool()>* shouldAbort = nullptr;
};

// Takes a chunk whole or, by returning 0, makes curl stop with a write error whose cause is left
// in the Sink.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    // received never passes maxBytes, so the subtraction below cannot wrap, whereas a sum of
    // received and bytes could. With maxBytes 100 and 90 received, a chunk of 10 fits and one of
    // 11 is refused.
    const size_t bytes = size * count;
    // Counted after decoding: curl hands over inflated bytes.
    if (bytes > sink.maxBytes - sink.received) {
        sink.tooLarge = true;
        return 0;
    }
    sink.received += bytes;
    if (sink.file) {
        if (std::fwrite(data, 1, bytes, sink.file) != bytes) {
            sink.writeFailed = true;
            // errno is saved at once, since later calls may change it before the error text is
            // built.
            sink.writeErrno = errno;
            return 0;
        }
        return bytes;
    }
    sink.memory->append(data, bytes);
    return bytes;
}

// curl passes header lines one at a time, and each reply in a redirect chain opens with its own
// "HTTP/" line, so the last one wins. "HTTP/1.1 404 Not Found" is kept without its line end and
// can serve as the error text.
size_t readHeader(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
        sink.statusLine = line;
    }
    return bytes;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK. An order without a shouldAbort
// function runs on.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& sink = *static_cast<Sink*>(user);
    return (*sink.shouldAbort && (*sink.shouldAbort)()) ? 1 : 0;
}

// The twin lies in the destination's own folder, so the final rename stays within one file system.
// The process id separates processes and the atomic counter separates threads: in process 42 the
// first twin of a.zip is a.zip.download42-0.
std::filesystem::path temporaryTwin(const std::filesystem::path& destination) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path twin = destination;
    twin += ".download" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return twin;
}

WebResult classify(CURLcode code, const Sink& sink) {
    switch (code) {
        case CURLE_OK: return WebResult::Success;  // the status is looked at by the caller
        case CURLE_WRITE_ERROR:
            // A write error counts as a data problem only when writeBody recorded a reason for it.
            return sink.writeFailed || sink.tooLarge ? WebResult::DataProcessingError : WebResult::ConnectionError;
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_OUT_OF_MEMORY: return WebResult::DataProcessingError;
        default: return WebResult::ConnectionError;
    }
}

std::string tooLargeError(std::uint64_t maxBytes) {
    return "the reply is larger than the " + std::to_string(maxBytes) + " bytes allowed";
}

}  // namespace

const char* redirectProtocolsFor(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A secure address stays secure: its redirect may not fall back to plain http.
    return scheme == "https" ? "https" : "http,https";
}

TransferOutcome performTransfer(const TransferOrder& order) {
    initialiseHttp();
    TransferOutcome outcome;

    Sink sink;
    sink.memory = &outcome.body;
    sink.shouldAbort = &order.shouldAbort;
    sink.maxBytes = order.limits.maxBytes;

    std::filesystem::path twin;
    if (!order.destination.empty()) {
        std::error_code ec;
        // A failure to make the folders is not reported here; it shows when fopen cannot create
        // the twin.
        if (order.destination.has_parent_path()) std::filesystem::create_directories(order.destination.parent_path(), ec);
        twin = temporaryTwin(order.destination);
        sink.file = std::fopen(twin.c_str(), "wb");
        if (!sink.file) {
            outcome.result = WebResult::DataProcessingError;
            outcome.error = "cannot write " + order.destination.string() + ": " + std::strerror(errno);
            return outcome;
        }
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        if (sink.file) {
            std::fclose(sink.file);
            std::filesystem::remove(twin);
        }
        outcome.error = "cannot start a transfer";
        return outcome;
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, order.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required with time-outs on worker threads
    // Only our own kinds of address; a server's redirect may never reach a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(order.url));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    const TransferLimits& limits = order.limits;
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
    // An announced length past the limit is refused before the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    // curl calls the progress function only when NOPROGRESS is off, so aborting depends on this
    // line.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    // The response code has to be read before the handle is cleaned up.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    curl_easy_cleanup(curl);

    outcome.result = classify(code, sink);
    if (code != CURLE_OK) {
        if (code == CURLE_ABORTED_BY_CALLBACK)
            outcome.error = "request aborted";
        else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            outcome.error = tooLargeError(limits.maxBytes);
            outcome.body = std::string();  // what came is given back, not kept
        }
        else if (sink.writeFailed)
            outcome.error = "cannot write " + order.destination.string() + ": " + std::strerror(sink.writeErrno);
        else
            outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (outcome.responseCode >= 400) {
        // To curl an HTTP error is a completed transfer. A body in memory is kept with the error,
        // while one written to a file is removed with the twin below.
        outcome.result = WebResult::ProtocolError;
        outcome.error = sink.statusLine.empty() ? "HTTP error " + std::to_string(outcome.responseCode) : sink.statusLine;
    }

    if (sink.file) {
        // The destination is replaced only by a whole, flushed file: a broken
        // transfer leaves what was there before.
        int flushError = 0;
        // fflush hands the buffered bytes to the system and fsync asks for them to reach the disk,
        // both before the rename makes the file visible under its real name.
        if (std::fflush(sink.file) != 0 || ::fsync(::fileno(sink.file)) != 0) flushError = errno;
        if (std::fclose(sink.file) != 0 && flushError == 0) flushError = errno;
        std::error_code ec;
        // Only a success is turned into a flush failure, so an earlier error keeps its own
        // message.
        if (outcome.result == WebResult::Success && flushError != 0) {
            outcome.result = WebResult::DataProcessingError;
            outcome.error = "cannot write " + order.destination.string() + ": " + std::strerror(flushError);
        }
        if (outcome.result == WebResult::Success) {
            std::filesystem::rename(twin, order.destination, ec);
            if (ec) {
                outcome.result = WebResult::DataProcessingError;
                outcome.error = "cannot store " + order.destination.string() + ": " + ec.message();
            }
        }
        // This also covers a failed flush or rename, so no failure path skips the attempt to
        // remove the twin.
        if (outcome.result != WebResult::Success) std::filesystem::remove(twin, ec);
    }
    return outcome;
}

}  // namespace engine
