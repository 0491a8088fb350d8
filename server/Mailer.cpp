/*
 * Builds the whole message as one string, then hands it over by one of two paths: through libcurl
 * when a relay is set, otherwise as a new file in the outbox. Both run on the caller's thread, so
 * a slow relay holds the caller up. Calls share nothing but the atomic file counter.
 */
#include "Mailer.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>

#include "platform/cloud/PasswordHash.h"
#include "platform/core/Log.h"

namespace zarnikel::server {

namespace {

struct Upload {
    std::string data;
    std::size_t offset = 0;
};

size_t readMail(char* buffer, size_t size, size_t count, void* user) {
    auto& upload = *static_cast<Upload*>(user);
    // With 10 bytes left and room for 4, the calls return 4, 4, 2 and then 0, which tells libcurl
    // that the mail is complete. The offset never passes the size, so the subtraction cannot wrap.
    const size_t n = std::min(size * count, upload.data.size() - upload.offset);
    std::memcpy(buffer, upload.data.data() + upload.offset, n);
    upload.offset += n;
    return n;
}

bool safeHeader(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

}  // namespace

bool Mailer::send(const std::string& to, const std::string& subject, const std::string& body) const {
    // A line break in one of these would start a header line of its own. The body needs no such
    // check, as it follows the empty line that ends the headers.
    if (!safeHeader(to) || !safeHeader(subject) || !safeHeader(from)) {
        engine::Log::error("mail refused: a header holds a line break");
        return false;
    }
    const std::string message = "From: " + from + "\r\nTo: " + to + "\r\nSubject: " + subject +
                                "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body + "\r\n";
    if (!smtpUrl.empty()) {
        CURL* curl = curl_easy_init();
        if (!curl) return false;
        // libcurl reads from this object and the recipient list during the transfer, so both must
        // live until curl_easy_perform returns.
        Upload upload{message};
        curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
        curl_easy_setopt(curl, CURLOPT_URL, smtpUrl.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMail);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        const CURLcode code = curl_easy_perform(curl);
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) {
            engine::Log::error(std::string("mail to the relay failed: ") + curl_easy_strerror(code));
            return false;
        }
        return true;
    }
    std::error_code ec;
    // An error here is not looked at: without the folder the file cannot be opened, and the check
    // after close() reports it.
    std::filesystem::create_directories(outbox, ec);
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The counter separates mails of the same millisecond; it starts at 0 again with each run,
    // where the random part still keeps names apart.
    const auto file = outbox / (std::to_string(stamp) + "-" + std::to_string(counter++) + "-" + engine::PasswordHash::randomHex(4) + ".eml");
    const mode_t old = ::umask(077);
    std::ofstream out(file, std::ios::binary);
    ::umask(old);
    out << message;
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // it is tested.
    out.close();
    if (!out) {
        engine::Log::error("cannot write a mail to the outbox " + outbox.string());
        return false;
    }
    return true;
}

}  // namespace zarnikel::server
