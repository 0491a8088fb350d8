/*
 * Starts a game server for one test and gives tests a player whose account calls block until they
 * finish. TestGameServer fills in whatever key or database the options leave empty, mostly from
 * its temp folder, and reads sent mails back from the outbox there. TestPlayer joins an
 * AuthService to a cloud database driver that asks it for ID tokens, so the service must outlive
 * the driver. Its asynchronous calls all go through wait, which turns a completion into a return
 * value.
 */
#include "support/TestGameServer.h"

#include <algorithm>
#include <future>
#include <fstream>
#include <sstream>

#include "platform/cloud/RestCloudBackend.h"
#include "support/PostgresCluster.h"

TestGameServer::TestGameServer() : TestGameServer(Options{}) {}

// A key file or database passed in is used as it is and stays outside this object's folder, so two
// servers can share them. `store` matters only when no database is given.
TestGameServer::TestGameServer(Options options) {
    keyFile_ = options.keyFile;
    if (keyFile_.empty()) {
        keyFile_ = folder_.path() / "signing.key";
        zarnikel::server::TokenSigner::writeNewKeyFile(keyFile_);
    }
    database_ = options.database;
    if (database_.empty())
        database_ = options.store == TestStore::Postgres ? PostgresCluster::shared().freshDatabase() : (folder_.path() / "server.sqlite").string();
    zarnikel::server::ServerConfig config;
    // Port 0 is the usual request for a free port, so a test takes the address from url() and
    // servers can run side by side.
    config.port = 0;
    config.content = options.content.empty() ? sampleContent() : options.content;
    config.database = database_;
    config.keyFile = keyFile_;
    config.outbox = outbox();
    config.idTokenLifetime = options.tokenLifetime;
    config.rankingInterval = std::chrono::seconds(0);
    config.providers = options.providers;
    server_ = std::make_unique<zarnikel::server::GameServer>(config);
    server_->start();
}

TestGameServer::~TestGameServer() { server_->stop(); }

std::filesystem::path TestGameServer::sampleContent() { return std::filesystem::path(ZARNIKEL_SERVER_CONTENT_DIR); }

// Directory order is unspecified, hence the sort; oldest first therefore rests on the file names
// sorting by age. If the outbox cannot be opened, the error code keeps this from throwing and the
// list is empty.
std::vector<std::string> TestGameServer::mails() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(outbox(), ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

TestPlayer::TestPlayer(const std::string& serverUrl) : sessionFile_(folder_.path() / "session.json"), serverUrl_(serverUrl) {
    // Completions run on the service's worker; each call below waits on its own promise.
    auth_ = std::make_unique<engine::AuthService>(engine::makeRestAuthBackend(serverUrl), sessionFile_,
                                                  [](engine::AuthService::Action action) { action(); });
    auto* auth = auth_.get();
    db_ = std::make_unique<CloudDriver>(
        std::make_shared<engine::RestCloudBackend>(serverUrl + "/db", [auth](bool force) { return auth->idToken(force); }));
}

// The driver's token callback holds a bare pointer to the service, so the driver is destroyed
// first.
TestPlayer::~TestPlayer() {
    db_.reset();
    auth_.reset();
}

// The promise is shared with the callback, so a completion that arrives after the 20-second
// timeout still finds it alive. This blocks the calling thread and relies on completions running
// on another one.
engine::AuthService::Result TestPlayer::wait(const std::function<void(engine::AuthService::Done)>& issue) {
    auto promise = std::make_shared<std::promise<engine::AuthService::Result>>();
    auto future = promise->get_future();
    issue([promise](const engine::AuthService::Result& r) { promise->set_value(r); });
    if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) throw std::runtime_error("the account call did not complete");
    return future.get();
}

engine::AuthService::Result TestPlayer::signUp(const std::string& email, const std::string& password, const std::string& name) {
    return wait([&](auto done) { auth_->signUp(email, password, name, done); });
}
engine::AuthService::Result TestPlayer::signIn(const std::string& email, const std::string& password) {
    return wait([&](auto done) { auth_->signIn(email, password, done); });
}
engine::AuthService::Result TestPlayer::updateDisplayName(const std::string& name) {
    return wait([&](auto done) { auth_->updateDisplayName(name, done); });
}
engine::AuthService::Result TestPlayer::sendPasswordReset(const std::string& email) {
    return wait([&](auto done) { auth_->sendPasswordReset(email, done); });
}
engine::AuthService::Result TestPlayer::deleteAccount() {
    return wait([&](auto done) { auth_->deleteAccount(done); });
}
// Empty when nobody is signed in.
std::string TestPlayer::uid() const {
    auto user = auth_->currentUser();
    return user ? user->uid : std::string();
}
