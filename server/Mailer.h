#pragma once

#include <filesystem>
#include <string>

namespace zarnikel::server {

// Sends the server's mails: to an SMTP relay when one is configured,
// otherwise as one file per mail in the outbox folder (readable by the
// server's user only: a reset link is a credential).
class Mailer {
public:
    std::filesystem::path outbox;
    std::string smtpUrl;  // "smtp://relay:25" or "smtps://..."
    std::string from = "noreply@localhost";

    bool configured() const { return !outbox.empty() || !smtpUrl.empty(); }
    // False (logged) when the mail could not be handed over.
    bool send(const std::string& to, const std::string& subject, const std::string& body) const;
};

}  // namespace zarnikel::server
