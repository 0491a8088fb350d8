#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "DataRecovery.h"
#include "Mailer.h"
#include "ServerConfig.h"
#include "ServerStore.h"
#include "TokenSigner.h"

namespace httplib {
class Server;
}

namespace zarnikel::server {

// The game server: the game's downloads from the content folder, the JSON
// tree under /db/<path>.json, the accounts under /auth/, and the ranking job
// on a schedule. start() returns once it accepts connections; stop() (also
// the destructor) may come at any moment after that and returns once every
// request in flight has ended.
class GameServer {
public:
    explicit GameServer(ServerConfig config);  // opens the store and the key; throws what fails
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int start();  // the port it listens on; throws when it cannot bind
    void stop();
    int port() const { return port_; }
    std::string url(const std::string& path = "") const;

    // The ranking job, now; returns how many nodes it ranked.
    int rankNow();
    // Told of every answered request as "METHOD target" (path and query, no
    // header or body), from the server's threads; for tests that count calls.
    void observeRequests(std::function<void(const std::string& request)> observer);
    ServerStore& store() { return *store_; }
    const ServerConfig& config() const { return config_; }

private:
    struct Routes;
    void rankingLoop();

    ServerConfig config_;
    std::unique_ptr<ServerStore> store_;
    TokenSigner signer_;
    Mailer mailer_;
    DataRecovery recovery_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::thread ranking_;
    std::mutex rankingLock_;
    std::condition_variable rankingWake_;
    bool stopping_ = false;
    int port_ = 0;
    std::mutex observerLock_;
    std::function<void(const std::string&)> observer_;
};

// Makes the tables and index of a store (safe to run again).
void prepareStore(ServerStore& store);

}  // namespace zarnikel::server
