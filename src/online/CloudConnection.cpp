/*
 * Decides once per run between the embedded and the remote services, and builds accounts and
 * database from that one decision so that both sit on the same side. Both get the same poster, and
 * the session file has the same place either way.
 */
#include "online/CloudConnection.h"

#include "board/Constants_quilmar.h"
#include "platform/cloud/EmbeddedCloudBackend.h"
#include "platform/cloud/RestCloudBackend.h"
#include "platform/storage/Storage.h"

bool CloudConnection::isRealServer(const std::string& serverHost) {
    return !serverHost.empty() && serverHost != Constants_quilmar::DEFAULT_SERVER_HOST;
}

CloudConnection CloudConnection::open(const engine::Storage& storage, const std::string& serverHost, engine::CloudDb::Poster poster) {
    CloudConnection connection;
    const auto sessionFile = storage.root() / SESSION_FILE;
    if (!isRealServer(serverHost)) {
        // Made at the first account or save: a player who never signs in leaves no database behind.
        auto file = engine::EmbeddedCloudBackend::openFile(storage.root() / DATABASE_FILE,
                                                           engine::SqliteConnection::Creation::OnFirstWrite);
        // The poster is copied here and moved only into the database service, its last user;
        // moving it earlier would leave that one without it.
        connection.auth = std::make_unique<engine::AuthService>(engine::makeEmbeddedAuthBackend(file), sessionFile, poster);
        connection.db = std::make_unique<engine::CloudDb>(std::make_shared<engine::EmbeddedCloudBackend>(file), std::move(poster));
        return connection;
    }
    connection.embedded = false;
    connection.auth = std::make_unique<engine::AuthService>(engine::makeRestAuthBackend(serverHost), sessionFile, poster);
    // The database's token callback keeps this bare pointer, so the auth service must outlive the
    // database's use of it. Moving the connection is no problem: the unique_ptr hands over the
    // same object.
    engine::AuthService* auth = connection.auth.get();
    connection.db = std::make_unique<engine::CloudDb>(
        std::make_shared<engine::RestCloudBackend>(serverHost + "/db", [auth](bool force) { return auth->idToken(force); }), std::move(poster));
    return connection;
}
