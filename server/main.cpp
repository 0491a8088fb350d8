// The game server: `zarnikel-server --key-file key --content content` serves
// the game on http://127.0.0.1:8080 with its data in zarnikel-server.sqlite.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "GameServer.h"
#include "platform/cloud/CloudRanking.h"
#include "platform/core/Log.h"

namespace {

// A signal handler may portably write only this kind of variable, so it just sets the flag and the
// loop in main does the shutdown.
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

}  // namespace

// Returns 0 on success, 1 when a command or the server fails, and 2 when the command line is
// wrong.
int main(int argc, char** argv) {
    using namespace zarnikel::server;
    std::cout.setf(std::ios::unitbuf);  // a server's log lines appear as they happen, also in a file
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string command = "serve";
    // A first argument without leading dashes is the command, so "keygen --key-file k" runs keygen
    // with two arguments left, while "--key-file k" alone means serve.
    if (!args.empty() && args[0].rfind("--", 0) != 0) {
        command = args[0];
        args.erase(args.begin());
    }
    std::string error;
    auto config = ServerConfig::fromArguments(args, error);
    if (!config || (command != "serve" && command != "keygen" && command != "rank" &&
                    command != "grant-staff")) {
        // An argument error takes precedence over an unknown command, because only a parsed config
        // lets the command be blamed.
        std::cerr << (config ? "unknown command " + command : error) << "\n" << ServerConfig::usage();
        return 2;
    }
    try {
        if (command == "keygen") {
            TokenSigner::writeNewKeyFile(config->keyFile);
            std::cout << "wrote a new signing key to " << config->keyFile << "\n";
            return 0;
        }
        if (command == "rank") {
            auto store = ServerStore::open(config->database);
            prepareStore(*store);
            // Declared after the store, so the lease is destroyed first and can still give its
            // connection back to a living pool.
            auto db = store->connection();
            std::cout << "ranked " << engine::CloudRanking::rankAll(*db) << " board nodes\n";
            return 0;
        }
        if (command == "grant-staff") {
            // The address from the environment: it stays out of the shell history and process list.
            const char* email = std::getenv("ZARNIKEL_STAFF_EMAIL");
            auto store = ServerStore::open(config->database);
            prepareStore(*store);
            auto db = store->connection();
            // The null test comes first, so grantStaff gets an address only when the variable is
            // set.
            if (!email || !DataRecovery::grantStaff(*db, email)) {
                std::cerr << "grant-staff: set ZARNIKEL_STAFF_EMAIL to the address of an existing account\n";
                return 1;
            }
            std::cout << "granted the staff role\n";
            return 0;
        }
        GameServer server(*config);
        server.start();
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Runs on the main thread, at most about 200 ms after the signal, because the loop notices
        // the flag only between sleeps.
        server.stop();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zarnikel-server: " << e.what() << "\n";
        return 1;
    }
}
