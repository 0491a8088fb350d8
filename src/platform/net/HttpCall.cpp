/*
 * Runs one HTTP exchange on the calling thread and turns its outcome into a reply value.
 * performHttpCall fills a curl handle from the order and blocks in curl_easy_perform; meanwhile
 * curl calls collect with body bytes and progress to poll for an abort, both working on the same
 * Sink. Afterwards the curl code, the HTTP status and the Sink's flag together decide the result
 * and the error text.
 */
#include "platform/net/HttpCall.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

struct Sink {
    std::string* body;
    std::size_t limit;
    bool tooLarge = false;
    const std::function<bool()>* shouldAbort;
};

// Returning fewer bytes than were handed over makes curl end the transfer with an error; tooLarge
// tells performHttpCall why. With a limit of 10 and 8 bytes held, 2 more are appended, while 3 are
// refused whole.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink.body->size() + bytes > sink.limit) {
        sink.tooLarge = true;
        return 0;
    }
    sink.body->append(data, bytes);
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& sink = *static_cast<Sink*>(user);
    return (*sink.shouldAbort && (*sink.shouldAbort)()) ? 1 : 0;
}

}  // namespace

HttpCallReply performHttpCall(const HttpCallOrder& order) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpCallReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "cannot start a transfer";
        return reply;
    }
    Sink sink{&reply.body, order.maxReplyBytes, false, &order.shouldAbort};
    curl_slist* headers = nullptr;
    for (const auto& header : order.headers) headers = curl_slist_append(headers, header.c_str());
    if (order.method != "GET" && order.method != "DELETE")
        headers = curl_slist_append(headers, ("Content-Type: " + order.contentType).c_str());
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, order.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(order.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
    if (order.method == "POST" || order.method == "PUT") {
        // The size goes in before the body because COPYPOSTFIELDS copies that many bytes; without
        // it the copy would end at the first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(order.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, order.body.c_str());
    }
    // Post fields make curl send a POST, so PUT gets its name back here; DELETE goes out without
    // order.body.
    if (order.method != "GET" && order.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, order.method.c_str());

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // curl does not copy the header list, so it may be freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        reply.result = reply.status >= 400 ? WebResult::ProtocolError : WebResult::Success;
        if (reply.status >= 400) reply.error = "HTTP error " + std::to_string(reply.status);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        // The result stays the ConnectionError that a reply starts with.
        reply.error = "request aborted";
    } else if (sink.tooLarge) {
        reply.result = WebResult::DataProcessingError;
        reply.error = "the reply is larger than " + std::to_string(order.maxReplyBytes) + " bytes";
    } else {
        reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    return reply;
}

}  // namespace engine
