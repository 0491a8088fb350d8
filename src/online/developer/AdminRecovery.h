#pragma once

#include <functional>
#include <optional>
#include <string>

// The admin screen's request to the game server's data recovery: the staff
// member's own ID token in the header, the player's address in the body.
// The server decides who is staff; the client holds no key of any kind.
class AdminRecovery {
public:
    struct Reply {
        long status = 0;   // 0: no answer
        std::string body;  // the player's data, or the server's reason
        std::string error;
    };

    AdminRecovery(std::string serverUrl, std::function<std::optional<std::string>()> idToken)
        : serverUrl_(std::move(serverUrl)), idToken_(std::move(idToken)) {}

    // Blocks: call it from a worker.
    Reply ask(const std::string& mail) const;

private:
    std::string serverUrl_;
    std::function<std::optional<std::string>()> idToken_;
};
