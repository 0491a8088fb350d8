/*
 * Runs the same cloud tests against an embedded database file or a game server over one of two
 * stores. The constructor prepares the chosen kind and its player, and from then on the accessors
 * pick their object by which members were filled. Seeding bypasses the player and writes to the
 * underlying tree.
 */
#include "support/CloudBackends.h"

#include <stdexcept>

#include "platform/cloud/EmbeddedCloudBackend.h"
#include "support/TestGameServer.h"

const char* toString(CloudBackendKind kind) {
    switch (kind) {
        case CloudBackendKind::Embedded: return "Embedded";
        case CloudBackendKind::RestOnSqlite: return "RestOnSqlite";
        case CloudBackendKind::RestOnPostgres: return "RestOnPostgres";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new kind is left out.
    return "?";
}

std::vector<CloudBackendKind> allCloudBackendKinds() {
    return {CloudBackendKind::Embedded, CloudBackendKind::RestOnSqlite, CloudBackendKind::RestOnPostgres};
}

struct CloudBackendFixture::Impl {
    // Declared first so that it is destroyed last, after the objects that may still use files in
    // it.
    TempFolder folder;
    std::shared_ptr<engine::EmbeddedCloudBackend> embedded;
    std::unique_ptr<TestGameServer> server;
    std::unique_ptr<TestPlayer> player;
    std::optional<zarnikel::server::ServerStore::Lease> lease;
    std::unique_ptr<engine::CloudTree> tree;
};

CloudBackendFixture::CloudBackendFixture(CloudBackendKind kind) : impl_(std::make_unique<Impl>()) {
    if (kind == CloudBackendKind::Embedded) {
        impl_->embedded = std::make_shared<engine::EmbeddedCloudBackend>(engine::EmbeddedCloudBackend::openFile(impl_->folder.path() / "cloud.sqlite"));
        uid_ = "local";
        player_ = std::make_unique<CloudDriver>(impl_->embedded);
        // Server, player, lease and tree stay empty for this kind, which is what player() and
        // store() test for.
        return;
    }
    TestGameServer::Options options;
    options.store = kind == CloudBackendKind::RestOnPostgres ? TestStore::Postgres : TestStore::Sqlite;
    impl_->server = std::make_unique<TestGameServer>(options);
    impl_->player = std::make_unique<TestPlayer>(impl_->server->url());
    const auto signedUp = impl_->player->signUp("player@example.com", "a good password");
    if (!signedUp.ok()) throw std::runtime_error("cannot sign the player up: " + signedUp.error.message);
    uid_ = signedUp.user.uid;
    // The tree works on the leased connection, so the lease must be taken first and outlive it.
    impl_->lease.emplace(impl_->server->server().store().connection());
    impl_->tree = std::make_unique<engine::CloudTree>(**impl_->lease);
}

CloudBackendFixture::~CloudBackendFixture() {
    // Users go before what they use: the tree before its lease, and the lease and player before
    // the server.
    player_.reset();
    impl_->tree.reset();
    impl_->lease.reset();
    impl_->player.reset();
    impl_->server.reset();
}

CloudDriver& CloudBackendFixture::player() { return impl_->player ? impl_->player->db() : *player_; }

engine::CloudOutcome CloudBackendFixture::seed(const std::string& path, const engine::Json& value) {
    // A path that does not parse gives a failed outcome and writes nothing.
    auto parsed = engine::CloudPath::parse(path);
    if (!parsed) return engine::CloudOutcome::failed("bad seed path");
    store().put(*parsed, value);
    return {};
}

engine::CloudTree& CloudBackendFixture::store() { return impl_->embedded ? impl_->embedded->tree() : *impl_->tree; }
