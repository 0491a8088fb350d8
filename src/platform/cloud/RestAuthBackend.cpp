/*
 * Carries account operations to the game server as JSON POST requests. A public method builds a
 * body and hands it to one shared post function, which returns the parsed reply or throws
 * AuthFailure; the reply is then turned into a session or a user where the caller needs one. Calls
 * on behalf of a signed-in player send the session's ID token as a bearer header, the others send
 * none. The object keeps the server's address and no session, so callers hold the tokens
 * themselves.
 */
#include "platform/cloud/AccountStore.h"
#include "platform/cloud/AuthBackend.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"

namespace engine {

namespace {

class RestAuthBackend : public AuthBackend {
public:
    explicit RestAuthBackend(std::string serverUrl) : base_(std::move(serverUrl)) {
        while (!base_.empty() && base_.back() == '/') base_.pop_back();
    }

    AuthSession signUp(const std::string& email, const std::string& password, const std::string& displayName) override {
        Json body = Json::object();
        body.set("email", email);
        body.set("password", password);
        body.set("displayName", displayName);
        return session(post("signUp", body, ""));
    }
    AuthSession signIn(const std::string& email, const std::string& password) override {
        Json body = Json::object();
        body.set("email", email);
        body.set("password", password);
        return session(post("signIn", body, ""));
    }
    AuthSession refresh(const std::string& refreshToken) override {
        Json body = Json::object();
        body.set("refreshToken", refreshToken);
        AuthSession s = session(post("refresh", body, ""));
        // The caller's refresh token stays in use across a refresh, whatever the reply holds in
        // that field.
        s.refreshToken = refreshToken;
        return s;
    }
    // Returns the user alone; the session passed in is not changed, so the caller has to store the
    // new name there.
    AuthUser updateDisplayName(const AuthSession& s, const std::string& displayName) override {
        Json body = Json::object();
        body.set("displayName", displayName);
        return user(post("updateProfile", body, s.idToken));
    }
    void sendPasswordReset(const std::string& email) override {
        Json body = Json::object();
        body.set("email", email);
        // The reply's content is not needed, but a refusal by the server still reaches the caller
        // as an exception from post.
        post("sendReset", body, "");
    }
    void signOut(const std::string& refreshToken) override {
        Json body = Json::object();
        body.set("refreshToken", refreshToken);
        post("signOut", body, "");
    }
    void deleteAccount(const AuthSession& s) override { post("delete", Json::object(), s.idToken); }
    AuthSession signInWithProvider(const std::string& provider, const std::string& idToken, const std::string& nonce) override {
        return session(post("signInWithIdp", idpBody(provider, idToken, nonce), ""));
    }
    AuthUser linkProvider(const AuthSession& s, const std::string& provider, const std::string& idToken, const std::string& nonce) override {
        return user(post("linkIdp", idpBody(provider, idToken, nonce), s.idToken));
    }
    AuthUser linkEmail(const AuthSession& s, const std::string& email, const std::string& password) override {
        Json body = Json::object();
        body.set("email", email);
        body.set("password", password);
        return user(post("linkEmail", body, s.idToken));
    }

private:
    // Returns just when the HTTP call succeeded and its body is JSON. Every other result ends in
    // AuthFailure, so the callers read the reply without checking for errors.
    Json post(const std::string& call, const Json& body, const std::string& idToken) {
        HttpCallOrder order;
        order.method = "POST";
        order.url = base_ + "/auth/" + call;
        order.body = body.dump();
        // An empty token means a call made without a session, and no Authorization header is sent.
        if (!idToken.empty()) order.headers.push_back("Authorization: Bearer " + idToken);
        const HttpCallReply reply = performHttpCall(order);
        auto parsed = Json::parse(reply.body);
        // The value is a member of parsed, which a plain return would copy; the move avoids that.
        if (reply.result == WebResult::Success && parsed.ok()) return std::move(parsed.value);
        const Json error = parsed.value.get("error");
        // The server's own error object comes first, since its name gives a more exact code than
        // the HTTP status does.
        if (error.isObject()) {
            const AuthErrorCode code = authErrorFromName(error.getString("name"));
            AuthError failure = AuthError::of(code, error.getString("message"));
            // Further names the server lists beside the main error are passed on in its order;
            // entries that are not strings are skipped.
            for (const Json& name : error.get("also").elements())
                if (name.isString()) failure.also.push_back(name.asString());
            throw AuthFailure(std::move(failure));
        }
        // Status 0 means that no HTTP answer arrived, hence a network error. A success whose body
        // is not JSON also ends here, as a server error with the fixed text if the call itself
        // reported none.
        throw AuthFailure(AuthError::of(reply.status == 0 ? AuthErrorCode::NetworkError : AuthErrorCode::ServerError,
                                        reply.error.empty() ? "the server's reply cannot be read" : reply.error));
    }

    static Json idpBody(const std::string& provider, const std::string& idToken, const std::string& nonce) {
        Json body = Json::object();
        body.set("provider", provider);
        body.set("idToken", idToken);
        body.set("nonce", nonce);
        return body;
    }

    static AuthUser user(const Json& reply) {
        AuthUser u{reply.getString("uid"), reply.getString("displayName"), reply.getString("email"), {}};
        const Json providers = reply.get("providers");
        // Copies the reply's object of provider names, one map entry for each member.
        for (const std::string& name : providers.keys()) u.providers[name] = providers.getString(name);
        return u;
    }

    static AuthSession session(const Json& reply) {
        AuthSession s;
        s.user = user(reply);
        s.idToken = reply.getString("idToken");
        s.lifetime = std::chrono::milliseconds(reply.getInt64("expiresIn"));
        // The server sends a duration in milliseconds, and the end is counted on the local steady
        // clock, so setting the device's clock does not move it. An expiresIn of 3600000 ends one
        // hour after the reply is read.
        s.expires = std::chrono::steady_clock::now() + s.lifetime;
        s.refreshToken = reply.getString("refreshToken");
        return s;
    }

    std::string base_;
};

}  // namespace

// The class is local to this file, so other code gets it through this function and knows just the
// interface.
std::shared_ptr<AuthBackend> makeRestAuthBackend(std::string serverUrl) { return std::make_shared<RestAuthBackend>(std::move(serverUrl)); }

}  // namespace engine
