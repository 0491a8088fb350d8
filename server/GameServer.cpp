/*
 * Runs the game's HTTP server: the cloud tree, accounts, password resets, data recovery for staff,
 * the games list and the content folder. The constructor opens the store, creates the tables and
 * ties the routes to the methods of Routes, which check the request first and then open a database
 * connection for the work. start() binds the port and runs the accept loop on one thread and, if
 * an interval is set, the ranking on another; stop() ends both. Requests are handled on the HTTP
 * library's worker threads, so the observer they share is behind a lock.
 */
#include "GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/cloud/AccountRemoval.h"
#include "platform/cloud/AccountStore.h"
#include "platform/cloud/CloudLimits.h"
#include "platform/cloud/CloudRanking.h"
#include "platform/cloud/CloudTree.h"
#include "platform/core/Log.h"
#include "GamesList.h"

namespace zarnikel::server {

using engine::AuthError;
using engine::AuthErrorCode;
using engine::Json;
using engine::Log;

namespace {

// A wrong password shares 401 with the token errors; the client tells them apart by the name in
// the body. Codes without a case, such as InvalidEmail, become 400.
int statusFor(AuthErrorCode code) {
    switch (code) {
        case AuthErrorCode::InvalidToken:
        case AuthErrorCode::TokenExpired:
        case AuthErrorCode::NotSignedIn:
        case AuthErrorCode::WrongPassword: return 401;
        case AuthErrorCode::UserNotFound: return 404;
        case AuthErrorCode::EmailAlreadyInUse: return 409;
        case AuthErrorCode::ServerError:
        case AuthErrorCode::MailUnavailable: return 503;
        default: return 400;
    }
}

void replyJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void replyAuthError(httplib::Response& res, const AuthError& error) {
    Json body = Json::object();
    Json e = Json::object();
    e.set("code", error.code);
    e.set("name", error.name);
    e.set("message", error.message);
    body.set("error", e);
    replyJson(res, statusFor(engine::authErrorFromName(error.name)), body);
}

void replyTreeError(httplib::Response& res, int status, const std::string& error) {
    Log::warning("refused " + std::to_string(status) + ": " + error);
    Json body = Json::object();
    body.set("error", error);
    replyJson(res, status, body);
}

// A missing header or another scheme gives an empty string, which signedIn() answers as not signed
// in. The match is exact: "Bearer abc" gives "abc", "bearer abc" gives nothing.
std::string bearer(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    return header.rfind("Bearer ", 0) == 0 ? header.substr(7) : std::string();
}

std::string contentTypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".xml") return "text/xml; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".pdf") return "application/pdf";
    return "application/octet-stream";
}

// Goes through the text once, character by character, so the ampersands it adds are not escaped
// again. Both quote signs are covered because resetPage() puts the result inside a quoted
// attribute.
std::string htmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// expiresIn is in milliseconds, so one hour is 3600000. An empty refresh token leaves the field
// out instead of sending an empty text.
Json sessionJson(const engine::AuthUser& user, const std::string& idToken, std::chrono::milliseconds lifetime, const std::string& refresh) {
    Json body = Json::object();
    body.set("uid", user.uid);
    body.set("email", user.email);
    body.set("displayName", user.name);
    body.set("idToken", idToken);
    body.set("expiresIn", static_cast<std::int64_t>(lifetime.count()));
    if (!refresh.empty()) body.set("refreshToken", refresh);
    return body;
}

}  // namespace

// The constructor calls this on each start, so a createSchema() has to leave existing tables
// alone, as the one in DataRecovery does with IF NOT EXISTS.
void prepareStore(ServerStore& store) {
    auto db = store.connection();
    engine::CloudTree::createSchema(*db);
    engine::AccountStore::createSchema(*db);
    DataRecovery::createSchema(*db);
}

// A helper here that returns an empty optional has already written the reply, so the caller must
// return at once. The struct holds only a reference to the server, which therefore has to outlive
// the last request; stop() sees to that by joining the listener.
struct GameServer::Routes {
    GameServer& s;

    // The uid of a valid ID token, or a reply already made.
    std::optional<std::string> signedIn(const httplib::Request& req, httplib::Response& res) {
        const std::string token = bearer(req);
        if (token.empty()) {
            replyAuthError(res, AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
            return std::nullopt;
        }
        // Expired and invalid tokens both get 401 but under different names, so a client can tell
        // when a refresh may be enough.
        const auto verified = s.signer_.verify(token);
        if (verified.check == TokenSigner::Check::Expired) {
            replyAuthError(res, AuthError::of(AuthErrorCode::TokenExpired, "the ID token has expired"));
            return std::nullopt;
        }
        if (verified.check != TokenSigner::Check::Valid) {
            Log::warning("refused a request with an invalid ID token");
            replyAuthError(res, AuthError::of(AuthErrorCode::InvalidToken, "the ID token is not valid"));
            return std::nullopt;
        }
        return verified.uid;
    }

    // The route's pattern has already cut off /db/ and .json: /db/users/u1.json arrives here as
    // users/u1.
    std::optional<engine::CloudPath> treePath(const httplib::Request& req, httplib::Response& res) {
        std::string error;
        auto path = engine::CloudPath::parse(req.matches[1].str(), &error);
        if (!path) replyTreeError(res, 400, error);
        return path;
    }

    template <class Work>
    void guarded(httplib::Response& res, Work&& work) {
        // AuthFailure has its own handler ahead of the general one so that it keeps its status,
        // such as 401 for a wrong password; other standard exceptions become 500. The work may
        // therefore throw instead of replying.
        try {
            work();
        } catch (const engine::AuthFailure& failure) {
            replyAuthError(res, failure.error);
        } catch (const std::exception& e) {
            Log::error(std::string("server error: ") + e.what());
            replyTreeError(res, 500, std::string("StoreError: ") + e.what());
        }
    }

    void getTree(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        auto path = treePath(req, res);
        if (!path) return;
        if (auto refused = s.config_.rules.checkRead(*uid, *path); !refused.empty()) return replyTreeError(res, 403, std::string(engine::kPermissionDenied) + ": " + refused);
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::CloudTree tree(*db);
            if (!req.has_param("orderBy")) return replyJson(res, 200, tree.get(*path));
            // orderBy is JSON text, so the key must come with its quotes: "score" is accepted,
            // while a bare score does not parse and ends in the 400 below.
            const auto child = Json::parse(req.get_param_value("orderBy"));
            std::optional<Json> startAt;
            if (req.has_param("startAt")) {
                std::string error;
                startAt = engine::parseCloudValue(req.get_param_value("startAt"), error);
                if (!startAt) return replyTreeError(res, 400, error);
            }
            long long limit = static_cast<long long>(engine::CloudLimits::maxLimitToFirst);
            if (req.has_param("limitToFirst")) {
                try {
                    limit = std::stoll(req.get_param_value("limitToFirst"));
                } catch (...) {
                    // Text that is no number, or one too large for a long long, becomes -1 and
                    // fails the range check below with the same message as a limit of 0.
                    limit = -1;
                }
            }
            if (!child.ok() || !child.value.isString() || !engine::CloudPath::isValidSegment(child.value.asString()) || limit < 1 ||
                limit > static_cast<long long>(engine::CloudLimits::maxLimitToFirst))
                return replyTreeError(res, 400, std::string(engine::kBadQueryError) + ": orderBy a quoted key, limitToFirst 1 to " +
                                                    std::to_string(engine::CloudLimits::maxLimitToFirst));
            Json out = Json::object();
            for (auto& [key, value] : tree.query(*path, child.value.asString(), startAt, static_cast<std::size_t>(limit))) out.set(key, value);
            replyJson(res, 200, out);
        });
    }

    void putTree(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        auto path = treePath(req, res);
        if (!path) return;
        std::string error;
        auto value = engine::parseCloudValue(req.body, error);
        // Only the start of the error text tells too large from malformed, so parseCloudValue()
        // must keep kTooLargeError at the front.
        if (!value) return replyTreeError(res, error.rfind(engine::kTooLargeError, 0) == 0 ? 413 : 400, error);
        if (auto refused = s.config_.rules.checkWrite(*uid, *path, *value, false); !refused.empty())
            return replyTreeError(res, 403, std::string(engine::kPermissionDenied) + ": " + refused);
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::CloudTree(*db).put(*path, *value);
            replyJson(res, 200, *value);
        });
    }

    void deleteTree(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        auto path = treePath(req, res);
        if (!path) return;
        // A removal has no value, so null goes in with the removal flag set. The player's own
        // nodes pass; its own board entry is refused with a reason of its own.
        if (auto refused = s.config_.rules.checkWrite(*uid, *path, Json(), true); !refused.empty())
            return replyTreeError(res, 403, std::string(engine::kPermissionDenied) + ": " + refused);
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::CloudTree(*db).remove(*path);
            replyJson(res, 200, Json());
        });
    }

    // Staff only, checked here; the address comes in the body, never in the address.
    void getData(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            const DataRecovery::Answer answer = s.recovery_.answer(*db, *uid, req.body);
            replyJson(res, answer.status, answer.body);
        });
    }

    // Account calls take a JSON object body.
    std::optional<Json> authBody(const httplib::Request& req, httplib::Response& res) {
        auto parsed = Json::parse(req.body);
        if (!parsed.ok() || !parsed.value.isObject() || req.body.size() > 16384) {
            replyAuthError(res, AuthError::of(AuthErrorCode::ServerError, "the request is not a JSON object"));
            // ServerError maps to 503, but here the request is at fault, so the status is changed
            // to 400. This has to come after replyAuthError(), which sets the status itself. A
            // body over 16384 bytes gets the same answer.
            res.status = 400;
            return std::nullopt;
        }
        return std::move(parsed.value);
    }

    // The shared end of signUp() and signIn(). The refresh token is issued first: if the store
    // fails there, the exception leaves before a reply has been made.
    void session(httplib::Response& res, engine::AccountStore& accounts, const engine::AuthUser& user) {
        const std::string refresh = accounts.issueRefreshToken(user.uid, s.config_.refreshTokenLifetime);
        replyJson(res, 200, sessionJson(user, s.signer_.sign(user.uid, s.config_.idTokenLifetime), s.config_.idTokenLifetime, refresh));
    }

    void signUp(const httplib::Request& req, httplib::Response& res) {
        auto body = authBody(req, res);
        if (!body) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::AccountStore accounts(*db);
            session(res, accounts, accounts.signUp(body->getString("email"), body->getString("password"), body->getString("displayName")));
        });
    }

    void signIn(const httplib::Request& req, httplib::Response& res) {
        auto body = authBody(req, res);
        if (!body) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::AccountStore accounts(*db);
            session(res, accounts, accounts.signIn(body->getString("email"), body->getString("password")));
        });
    }

    void refresh(const httplib::Request& req, httplib::Response& res) {
        auto body = authBody(req, res);
        if (!body) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            const auto user = engine::AccountStore(*db).redeemRefreshToken(body->getString("refreshToken"));
            replyJson(res, 200, sessionJson(user, s.signer_.sign(user.uid, s.config_.idTokenLifetime), s.config_.idTokenLifetime, ""));
        });
    }

    // Asks for the refresh token and not for an ID token, so a player whose ID token has expired
    // can still sign out.
    void signOut(const httplib::Request& req, httplib::Response& res) {
        auto body = authBody(req, res);
        if (!body) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::AccountStore(*db).revokeRefreshToken(body->getString("refreshToken"));
            replyJson(res, 200, Json::object());
        });
    }

    void updateProfile(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        auto body = authBody(req, res);
        if (!body) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::AccountStore accounts(*db);
            accounts.setDisplayName(*uid, body->getString("displayName"));
            const auto user = accounts.user(*uid);
            // Returns the ID token the request came with instead of signing a new one. The
            // expiresIn of 0 is not that token's remaining time.
            replyJson(res, 200, sessionJson(*user, bearer(req), std::chrono::milliseconds(0), ""));
        });
    }

    void deleteAccount(const httplib::Request& req, httplib::Response& res) {
        auto uid = signedIn(req, res);
        if (!uid) return;
        guarded(res, [&] {
            auto db = s.store_->connection();
            // The uid comes from the verified token, not from the body, so a player can delete
            // only its own account.
            engine::removeAccountEverywhere(*db, *uid);
            replyJson(res, 200, Json::object());
        });
    }

    void sendReset(const httplib::Request& req, httplib::Response& res) {
        auto body = authBody(req, res);
        if (!body) return;
        if (!s.mailer_.configured()) return replyAuthError(res, AuthError::of(AuthErrorCode::MailUnavailable, "this server sends no mail"));
        guarded(res, [&] {
            const std::string email = body->getString("email");
            if (!engine::AuthRules::plausibleEmail(email)) throw engine::AuthFailure(AuthError::of(AuthErrorCode::InvalidEmail, "this is not an e-mail address"));
            auto db = s.store_->connection();
            // The same answer whether or not an account has the address: nobody learns who plays here.
            if (auto token = engine::AccountStore(*db).startReset(email, s.config_.resetLinkLifetime)) {
                const std::string link = s.url("/auth/reset?token=") + *token;
                // The words "within the hour" are fixed text while the real limit is
                // resetLinkLifetime, so the two have to be changed together.
                if (!s.mailer_.send(email, "Your Zarnikel password",
                                    "Someone asked to reset the password of your Zarnikel account.\r\n"
                                    "To choose a new one, open this link within the hour (it works once):\r\n\r\n" +
                                        link + "\r\n\r\nIf it was not you, ignore this mail."))
                    throw engine::AuthFailure(AuthError::of(AuthErrorCode::MailUnavailable, "the mail could not be sent"));
            }
            replyJson(res, 200, Json::object());
        });
    }

    // Shows the form and does not touch the store, so opening the link, or a mail program fetching
    // it for a preview, does not use up the token. The token reaches the store with the form's
    // POST, in finishReset().
    void resetPage(const httplib::Request& req, httplib::Response& res) {
        const std::string token = req.get_param_value("token");
        res.set_content("<!doctype html><meta charset=utf-8><title>Zarnikel</title><form method=post action=\"/auth/reset\">"
                        "<input type=hidden name=token value=\"" + htmlEscape(token) +
                            "\"><label>New password <input type=password name=password minlength=6 required></label>"
                            "<button>Change the password</button></form>",
                        "text/html; charset=utf-8");
    }

    void finishReset(const httplib::Request& req, httplib::Response& res) {
        guarded(res, [&] {
            auto db = s.store_->connection();
            engine::AccountStore(*db).finishReset(req.get_param_value("token"), req.get_param_value("password"));
            res.set_content("Your password was changed. You can sign in again in the game.", "text/plain; charset=utf-8");
        });
    }

    // The other games, made from the content folder's list; icons named there
    // are this server's own files, addressed as the asking client reached us.
    void gamesList(const httplib::Request& req, httplib::Response& res) {
        const std::string host = req.get_header_value("Host");
        // The host is written into the addresses of the reply, so only the characters of names, IP
        // addresses and ports are let through. A name with a port passes and gets the scheme in
        // front; an empty host or one with a slash ends in the 404.
        const bool plainHost = !host.empty() && host.size() <= 255 &&
                               host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") == std::string::npos;
        const std::string scheme = s.config_.tlsCertificate.empty() ? "http://" : "https://";
        const auto reply = s.config_.content.empty() || !plainHost ? std::nullopt : GamesList::reply(s.config_.content, scheme + host);
        if (!reply) {
            res.status = 404;
            res.set_content("Error: no games list", "text/plain");
            return;
        }
        res.set_content(*reply, "text/plain; charset=utf-8");
    }

    void content(const httplib::Request& req, httplib::Response& res) {
        if (s.config_.content.empty()) {
            res.status = 404;
            return;
        }
        std::filesystem::path relative;
        // relative_path() drops the leading slash. With it, root / relative below would discard
        // root and start at the top of the file system.
        for (const auto& part : std::filesystem::path(req.path).relative_path()) {
            if (part == ".." || part == "." || part.string().find('\0') != std::string::npos) {
                res.status = 404;
                return;
            }
            relative /= part;
        }
        // The level services take their number as ?id=<n>: one file per number in the service's folder.
        if (req.has_param("id")) {
            const std::string id = req.get_param_value("id");
            // One to nine digits: /levels?id=12 becomes levels/12, while id=-1 or id=1/2 is a 404.
            // The text is used as it stands, so 012 and 12 name different files.
            if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos) {
                res.status = 404;
                return;
            }
            relative /= id;
        }
        std::error_code ec;
        const auto root = std::filesystem::canonical(s.config_.content, ec);
        // canonical() follows links and reports a path that does not exist through ec, so a
        // missing file ends in the 404 below. The index page is resolved again because it may
        // itself be a link.
        auto file = std::filesystem::canonical(root / relative, ec);
        if (!ec && std::filesystem::is_directory(file)) file = std::filesystem::canonical(file / "index.html", ec);
        // A link inside the folder may not lead out of it.
        const auto inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
        // `inside` compares whole path parts, not text: with the root /srv/content, a file in
        // /srv/content2 fails because content and content2 differ, though the text starts the
        // same.
        if (ec || !inside || !std::filesystem::is_regular_file(file)) {
            res.status = 404;
            res.set_content("Error: not found", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream data;
        data << in.rdbuf();
        res.set_content(data.str(), contentTypeOf(file));
    }
};

// The initialisers of store_ and signer_ read config_, so it must stay declared before them in the
// class: members are set up in order of declaration, not in the order written here.
GameServer::GameServer(ServerConfig config)
    : config_(std::move(config)), store_(ServerStore::open(config_.database)), signer_(TokenSigner::fromKeyFile(config_.keyFile)) {
    mailer_.outbox = config_.outbox;
    mailer_.smtpUrl = config_.smtpUrl;
    mailer_.from = config_.mailFrom;
    prepareStore(*store_);
    // Either setting alone already asks for TLS. With only one of them the server object is not
    // valid and the constructor throws, so half a setup does not fall back to plain HTTP.
    if (!config_.tlsCertificate.empty() || !config_.tlsKey.empty())
        http_ = std::make_unique<httplib::SSLServer>(config_.tlsCertificate.c_str(), config_.tlsKey.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    if (!http_->is_valid()) throw std::runtime_error("cannot use the TLS certificate and key");
    http_->set_payload_max_length(engine::CloudLimits::maxBodyBytes);
    http_->set_read_timeout(std::chrono::seconds(10));
    http_->set_write_timeout(std::chrono::seconds(10));
    // The log line has the path without its query, where the reset link carries its token; the
    // observer gets the full target. The observer runs with the lock held, so its calls come one
    // at a time and a slow one holds up other requests.
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        // Never the body or the headers: they carry passwords and tokens.
        if (res.status >= 400) Log::warning(req.method + " " + req.path + " -> " + std::to_string(res.status));
        std::lock_guard lock(observerLock_);
        if (observer_) observer_(req.method + " " + req.target);
    });
    auto routes = std::make_shared<Routes>(Routes{*this});
    const std::string tree = R"(/db/(.*)\.json)";
    http_->Get(tree, [routes](const auto& req, auto& res) { routes->getTree(req, res); });
    http_->Put(tree, [routes](const auto& req, auto& res) { routes->putTree(req, res); });
    http_->Delete(tree, [routes](const auto& req, auto& res) { routes->deleteTree(req, res); });
    http_->Post("/admin/getData", [routes](const auto& req, auto& res) { routes->getData(req, res); });
    http_->Post("/auth/signUp", [routes](const auto& req, auto& res) { routes->signUp(req, res); });
    http_->Post("/auth/signIn", [routes](const auto& req, auto& res) { routes->signIn(req, res); });
    http_->Post("/auth/refresh", [routes](const auto& req, auto& res) { routes->refresh(req, res); });
    http_->Post("/auth/signOut", [routes](const auto& req, auto& res) { routes->signOut(req, res); });
    http_->Post("/auth/updateProfile", [routes](const auto& req, auto& res) { routes->updateProfile(req, res); });
    http_->Post("/auth/delete", [routes](const auto& req, auto& res) { routes->deleteAccount(req, res); });
    http_->Post("/auth/sendReset", [routes](const auto& req, auto& res) { routes->sendReset(req, res); });
    http_->Get("/auth/reset", [routes](const auto& req, auto& res) { routes->resetPage(req, res); });
    http_->Post("/auth/reset", [routes](const auto& req, auto& res) { routes->finishReset(req, res); });
    http_->Get("/games/getAndroidGames.php", [routes](const auto& req, auto& res) { routes->gamesList(req, res); });
    // Has to stay last: the library takes the first pattern that fits, in order of registration,
    // and this one fits the GET requests of the routes above as well.
    http_->Get(R"(/.*)", [routes](const auto& req, auto& res) { routes->content(req, res); });
}

// A std::thread destroyed while still joinable ends the program, so both are joined here. After an
// earlier stop() the call finds no thread left to join.
GameServer::~GameServer() { stop(); }

// Waits for a running observer call to end, so the old observer is out of use once this returns.
// An empty function switches observing off.
void GameServer::observeRequests(std::function<void(const std::string& request)> observer) {
    std::lock_guard lock(observerLock_);
    observer_ = std::move(observer);
}

// Without publicUrl the address holds port_, which start() sets; with port 0 in the config the
// real number is known only after that.
std::string GameServer::url(const std::string& path) const {
    if (!config_.publicUrl.empty()) return config_.publicUrl + path;
    const bool tls = !config_.tlsCertificate.empty();
    return std::string(tls ? "https" : "http") + "://" + config_.host + ":" + std::to_string(port_) + path;
}

int GameServer::start() {
    // Port 0 lets the system choose a free port. A failed bind gives -1 either way and ends in the
    // exception below, before a thread is started.
    port_ = config_.port == 0 ? http_->bind_to_any_port(config_.host) : (http_->bind_to_port(config_.host, config_.port) ? config_.port : -1);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + config_.host + ":" + std::to_string(config_.port));
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // Until the accept loop runs, stop() could not reach it: wait for it here.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (config_.rankingInterval.count() > 0) ranking_ = std::thread([this] { rankingLoop(); });
    Log::info("game server listening on " + url());
    return port_;
}

void GameServer::stop() {
    {
        // Set under the lock so that the ranking thread cannot miss it. Otherwise the flag could
        // change between that thread's test and its wait, and the wake-up would be lost until the
        // interval ran out.
        std::lock_guard guard(rankingLock_);
        stopping_ = true;
    }
    rankingWake_.notify_all();
    // A ranking pass already running is finished, not cut short, so stop() can take as long as one
    // pass.
    if (ranking_.joinable()) ranking_.join();
    if (listener_.joinable()) {
        http_->stop();
        listener_.join();
    }
}

int GameServer::rankNow() {
    auto db = store_->connection();
    return engine::CloudRanking::rankAll(*db);
}

void GameServer::rankingLoop() {
    std::unique_lock guard(rankingLock_);
    while (!stopping_) {
        // Gives true only when stopping; after a full interval without that it gives false and a
        // pass runs. The first pass thus comes one interval after the start, not at once.
        if (rankingWake_.wait_for(guard, config_.rankingInterval, [this] { return stopping_; })) break;
        // Released during the pass so that stop() can set its flag without waiting for the lock.
        guard.unlock();
        try {
            rankNow();
        } catch (const std::exception& e) {
            // An exception that leaves a thread ends the program, so a failed pass is logged and
            // the next interval tries again.
            Log::error(std::string("ranking failed: ") + e.what());
        }
        guard.lock();
    }
}

}  // namespace zarnikel::server
