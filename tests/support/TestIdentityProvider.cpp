/*
 * Runs a small OpenID provider on a loopback port, and a browser that follows its redirects, so
 * that a sign-in can be tested from end to end. /authorize checks the request, stores a grant and
 * redirects with its code; /token takes that code back, compares the verifier with the stored
 * challenge and answers with a signed ID token. nextAnswer and nextToken script a deviation for
 * one coming request, after which the defaults return. Handlers run on the HTTP server's threads,
 * so grants, scripts and counters are shared with the test under `lock_`.
 */
#include "support/TestIdentityProvider.h"

#include <httplib.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>

#include <chrono>
#include <stdexcept>

#include "platform/auth/OidcSignIn.h"
#include "platform/formats/Base64Url.h"
#include "platform/formats/Json.h"

using engine::Json;

// Owns both keys. EVP_PKEY_free accepts null, so this also cleans up when one key could not be
// made and the constructor throws.
struct TestIdentityProvider::Keys {
    EVP_PKEY* rsa = nullptr;
    EVP_PKEY* ec = nullptr;
    ~Keys() {
        EVP_PKEY_free(rsa);
        EVP_PKEY_free(ec);
    }
};

namespace {

// Returns a key number as big-endian bytes. Width 0 gives the shortest form, as a JWK wants for n
// and e: 65537 becomes 01 00 01. A given width pads with zeros in front. OpenSSL allocates the
// number, and it is freed here.
std::string bnBytes(EVP_PKEY* key, const char* name, int width = 0) {
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) throw std::runtime_error("cannot read a key parameter");
    std::string out(static_cast<std::size_t>(width ? width : BN_num_bytes(bn)), '\0');
    BN_bn2binpad(bn, reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size()));
    BN_free(bn);
    return out;
}

std::string now64() { return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()); }

}  // namespace

TestIdentityProvider::TestIdentityProvider() : keys_(std::make_unique<Keys>()), http_(std::make_unique<httplib::Server>()) {
    keys_->rsa = EVP_RSA_gen(2048);
    keys_->ec = EVP_EC_gen("P-256");
    if (!keys_->rsa || !keys_->ec) throw std::runtime_error("cannot make the provider's keys");

    // The handlers call issuer() per request, not while being registered, because the port is
    // unknown until the bind below.
    http_->Get("/.well-known/openid-configuration", [this](const httplib::Request&, httplib::Response& res) {
        Json doc = Json::object();
        doc.set("issuer", issuer());
        doc.set("authorization_endpoint", issuer() + "/authorize");
        doc.set("token_endpoint", issuer() + "/token");
        doc.set("jwks_uri", issuer() + "/jwks");
        res.set_content(doc.dump(), "application/json");
    });
    http_->Get("/jwks", [this](const httplib::Request&, httplib::Response& res) {
        {
            // The lock covers just the counter; the keys do not change after construction and are
            // read without it.
            std::lock_guard guard(lock_);
            ++keySets_;
        }
        Json rsa = Json::object();
        rsa.set("kty", "RSA");
        rsa.set("kid", "rsa-1");
        rsa.set("alg", "RS256");
        rsa.set("n", engine::base64UrlEncode(bnBytes(keys_->rsa, OSSL_PKEY_PARAM_RSA_N)));
        rsa.set("e", engine::base64UrlEncode(bnBytes(keys_->rsa, OSSL_PKEY_PARAM_RSA_E)));
        Json ec = Json::object();
        ec.set("kty", "EC");
        ec.set("kid", "ec-1");
        ec.set("crv", "P-256");
        // A P-256 coordinate is always 32 bytes in a JWK. Without the width, one that starts with
        // a zero byte would come out too short.
        ec.set("x", engine::base64UrlEncode(bnBytes(keys_->ec, OSSL_PKEY_PARAM_EC_PUB_X, 32)));
        ec.set("y", engine::base64UrlEncode(bnBytes(keys_->ec, OSSL_PKEY_PARAM_EC_PUB_Y, 32)));
        Json set = Json::object();
        set.set("keys", Json::array().push(rsa).push(ec));
        res.set_content(set.dump(), "application/json");
    });
    http_->Get("/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard guard(lock_);
        // Counted before the checks, so a refused request counts too. A refusal leaves the
        // scripted answer and the last recorded query in place.
        ++authorizations_;
        const std::string redirect = req.get_param_value("redirect_uri");
        if (req.get_param_value("client_id") != CLIENT_ID || req.get_param_value("response_type") != "code" ||
            req.get_param_value("code_challenge_method") != "S256" || req.get_param_value("code_challenge").empty() ||
            redirect.rfind("http://127.0.0.1:", 0) != 0) {
            res.status = 400;
            res.set_content("invalid_request", "text/plain");
            return;
        }
        lastQuery_.clear();
        for (const auto& [name, value] : req.params) lastQuery_ += name + "=" + value + "&";
        // The scripted answer can return a state the client never sent, to see whether the client
        // notices.
        const std::string state = answer_.foreignState ? std::string("state-of-another-attempt") : req.get_param_value("state");
        std::string to = redirect + "?state=" + httplib::detail::encode_query_param(state);
        if (answer_.deny) {
            to += "&error=access_denied";
        } else {
            // The challenge, nonce and redirect are kept with the code because /token compares or
            // repeats them. A denied request stores no grant.
            Grant grant{engine::OidcSignIn::randomToken(16), req.get_param_value("code_challenge"), req.get_param_value("nonce"), redirect};
            to += "&code=" + grant.code;
            grants_.push_back(grant);
        }
        // The script is used up by the first accepted request.
        answer_ = {};
        res.set_redirect(to);
    });
    http_->Post("/token", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard guard(lock_);
        auto refuse = [&](const char* error) {
            res.status = 400;
            res.set_content(std::string("{\"error\":\"") + error + "\"}", "application/json");
        };
        const std::string code = req.get_param_value("code");
        auto grant = std::find_if(grants_.begin(), grants_.end(), [&](const Grant& g) { return g.code == code; });
        if (req.get_param_value("grant_type") != "authorization_code" || grant == grants_.end()) return refuse("invalid_grant");
        // Copied because erasing invalidates the iterator. The code is spent before the verifier
        // is checked, so a wrong verifier uses it up and a second try with the right one is
        // refused.
        const Grant g = *grant;
        grants_.erase(grant);  // a code works once
        if (engine::OidcSignIn::challengeOf(req.get_param_value("code_verifier")) != g.challenge || req.get_param_value("redirect_uri") != g.redirect ||
            req.get_param_value("client_id") != CLIENT_ID)
            return refuse("invalid_grant");
        // Taken only after the checks, so a refused exchange does not use up the scripted token.
        // Its empty fields fall back to the correct values below, and a test sets just the claim
        // it wants wrong.
        const Token t = token_;
        token_ = {};
        Json claims = Json::object();
        claims.set("iss", t.issuer.empty() ? issuer() : t.issuer);
        claims.set("aud", t.audience.empty() ? std::string(CLIENT_ID) : t.audience);
        claims.set("sub", t.subject);
        claims.set("email", t.subject + "@idp.example");
        claims.set("nonce", t.nonce.empty() ? g.nonce : t.nonce);
        const long long now = std::stoll(now64());
        claims.set("iat", now);
        // `expiresIn` counts seconds from now; 0 makes the expiry equal to the issue time.
        claims.set("exp", now + t.expiresIn);
        ++tokens_;
        // The kid normally follows the algorithm. A scripted one changes only the header, as sign
        // picks the key by algorithm, so the two can be made to disagree.
        const std::string kid = !t.kid.empty() ? t.kid : (t.alg == "ES256" ? "ec-1" : "rsa-1");
        Json reply = Json::object();
        const std::string idToken = sign(t.alg, kid, claims.dump(), t.badSignature);
        // Kept so a test can search for these values in places where they must not turn up.
        secrets_ = {code, idToken, req.get_param_value("code_verifier")};
        reply.set("id_token", idToken);
        reply.set("token_type", "Bearer");
        reply.set("access_token", engine::OidcSignIn::randomToken(16));
        res.set_content(reply.dump(), "application/json");
    });
    // Binding comes first and fixes the port, then the thread serves it. The constructor waits
    // until the server is running, so a request can follow at once.
    port_ = http_->bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stop() makes the listening call return; without it the join would wait forever. Handlers use
// this object, so the thread must end before the members go.
TestIdentityProvider::~TestIdentityProvider() {
    http_->stop();
    if (listener_.joinable()) listener_.join();
}

std::string TestIdentityProvider::issuer() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Replaces a token script not yet used; scripts do not queue up.
void TestIdentityProvider::nextToken(Token token) {
    std::lock_guard guard(lock_);
    token_ = std::move(token);
}
void TestIdentityProvider::nextAnswer(Answer answer) {
    std::lock_guard guard(lock_);
    answer_ = answer;
}
int TestIdentityProvider::authorizations() const {
    std::lock_guard guard(lock_);
    return authorizations_;
}
// Counts accepted exchanges only, unlike authorizations().
int TestIdentityProvider::tokensIssued() const {
    std::lock_guard guard(lock_);
    return tokens_;
}
int TestIdentityProvider::keySetFetches() const {
    std::lock_guard guard(lock_);
    return keySets_;
}
std::vector<std::string> TestIdentityProvider::lastSecrets() const {
    std::lock_guard guard(lock_);
    return secrets_;
}
std::string TestIdentityProvider::lastAuthorizationQuery() const {
    std::lock_guard guard(lock_);
    return lastQuery_;
}

// Builds a compact JWT: header and payload in base64url, joined by a dot, signed with SHA-256,
// then the signature. Any algorithm name but ES256 signs with the RSA key, while the header
// carries the name as given.
std::string TestIdentityProvider::sign(const std::string& alg, const std::string& kid, const std::string& payload, bool spoil) const {
    Json header = Json::object();
    header.set("alg", alg);
    header.set("kid", kid);
    header.set("typ", "JWT");
    const std::string input = engine::base64UrlEncode(header.dump()) + "." + engine::base64UrlEncode(payload);
    EVP_PKEY* key = alg == "ES256" ? keys_->ec : keys_->rsa;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t length = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key);
    // The first call only asks for the largest possible size. An ECDSA signature in DER varies in
    // length, so the string is cut to the real length after the second call.
    EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(input.data()), input.size());
    std::string signature(length, '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length, reinterpret_cast<const unsigned char*>(input.data()),
                   input.size());
    EVP_MD_CTX_free(ctx);
    signature.resize(length);
    // OpenSSL returns ECDSA signatures as DER, but a JWT carries r and s as two 32-byte numbers,
    // 64 bytes in all. The padding keeps s at offset 32 even when r is short.
    if (alg == "ES256") {
        const unsigned char* der = reinterpret_cast<const unsigned char*>(signature.data());
        ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &der, static_cast<long>(signature.size()));
        std::string raw(64, '\0');
        BN_bn2binpad(ECDSA_SIG_get0_r(sig), reinterpret_cast<unsigned char*>(raw.data()), 32);
        BN_bn2binpad(ECDSA_SIG_get0_s(sig), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
        ECDSA_SIG_free(sig);
        signature = raw;
    }
    // XOR with a non-zero value always changes the byte and keeps the length, so the token stays
    // well formed and only verification fails. For 64 bytes this is byte 32, the first of s.
    if (spoil) signature[signature.size() / 2] = static_cast<char>(signature[signature.size() / 2] ^ 0x5A);
    return input + "." + engine::base64UrlEncode(signature);
}

// A std::thread destroyed while joinable ends the program, so visits are joined first.
FollowingBrowser::~FollowingBrowser() { settle(); }

// Notes the last argument as the address and visits it on a thread of its own. It returns at once,
// so the caller is free to answer the redirect that comes back to it.
bool FollowingBrowser::launch(const std::vector<std::string>& argv, std::string&) {
    if (argv.empty()) return false;
    const std::string address = argv.back();
    std::lock_guard guard(lock_);
    opened_.push_back(address);
    if (address.rfind("http://", 0) != 0) return true;  // a mail draft or a page: only noted
    visits_.emplace_back([address] {
        std::string at = address;
        // Follows at most five addresses, so a redirect loop ends. An error or a reply that is no
        // redirect ends the visit earlier.
        for (int hop = 0; hop < 5; ++hop) {
            const auto slash = at.find('/', 7);
            httplib::Client client(at.substr(0, slash));
            client.set_connection_timeout(std::chrono::seconds(5));
            client.set_read_timeout(std::chrono::seconds(5));
            auto res = client.Get(slash == std::string::npos ? "/" : at.substr(slash));
            if (!res || res->status < 300 || res->status >= 400 || !res->has_header("Location")) return;
            at = res->get_header_value("Location");
        }
    });
    return true;
}

std::vector<std::string> FollowingBrowser::opened() const {
    std::lock_guard guard(lock_);
    return opened_;
}

// Waits for the visits begun so far. The threads are swapped out under the lock and joined outside
// it, so launch() and opened() are not held up by a slow visit. A second call finds an empty list.
void FollowingBrowser::settle() {
    std::vector<std::thread> visits;
    {
        std::lock_guard guard(lock_);
        visits.swap(visits_);
    }
    for (auto& visit : visits)
        if (visit.joinable()) visit.join();
}
