#include "support/CloudBackends.h"

#include <stdexcept>

#include "platform/cloud/EmbeddedCloudBackend.h"

const char* toString(CloudBackendKind kind) {
    switch (kind) {
        case CloudBackendKind::Embedded: return "Embedded";
        case CloudBackendKind::RestOnSqlite: return "RestOnSqlite";
        case CloudBackendKind::RestOnPostgres: return "RestOnPostgres";
    }
    return "?";
}

std::vector<CloudBackendKind> allCloudBackendKinds() { return {CloudBackendKind::Embedded}; }

struct CloudBackendFixture::Impl {
    TempFolder folder;
    std::shared_ptr<engine::EmbeddedCloudBackend> embedded;
};

CloudBackendFixture::CloudBackendFixture(CloudBackendKind kind) : impl_(std::make_unique<Impl>()) {
    if (kind != CloudBackendKind::Embedded) throw std::runtime_error("not built yet");
    impl_->embedded = std::make_shared<engine::EmbeddedCloudBackend>(impl_->folder.path() / "cloud.sqlite");
    uid_ = "local";
    player_ = std::make_unique<CloudDriver>(impl_->embedded);
}

CloudBackendFixture::~CloudBackendFixture() { player_.reset(); }

engine::CloudOutcome CloudBackendFixture::seed(const std::string& path, const engine::Json& value) {
    auto parsed = engine::CloudPath::parse(path);
    if (!parsed) return engine::CloudOutcome::failed("bad seed path");
    store().put(*parsed, value);
    return {};
}

engine::CloudTree& CloudBackendFixture::store() { return impl_->embedded->tree(); }
