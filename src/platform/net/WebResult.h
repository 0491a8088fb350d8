#pragma once

namespace engine {

// How a web request ended.
enum class WebResult {
    InProgress,           // not sent yet, or not done
    Success,              // a reply with a status below 400 (file addresses: the file was read)
    ConnectionError,      // no reply: unreachable, refused, time-out, aborted, broken transfer, bad address
    ProtocolError,        // a reply with an HTTP status of 400 or more (see responseCode)
    DataProcessingError,  // the reply arrived but could not be stored or decoded
};

const char* toString(WebResult result);

}  // namespace engine
