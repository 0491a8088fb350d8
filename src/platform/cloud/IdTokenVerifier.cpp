/*
 * Checks a provider's signed ID token and returns the player's claims from it. The token is split,
 * decoded and parsed, its key id is looked up in a key cache shared between threads, and the
 * signature is checked through OpenSSL; the claims are judged after that. The cache answers from
 * memory and downloads the provider's key set when an id is missing. Helpers turn a JWK into an
 * OpenSSL public key and a raw ECDSA signature into DER. They report failure as an empty result,
 * which the verifier turns into an exception.
 */
#include "platform/cloud/IdTokenVerifier.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "platform/cloud/AccountStore.h"
#include "platform/formats/Base64Url.h"
#include "platform/net/HttpCall.h"

namespace engine {

namespace {

// Being noreturn, it ends verify at once, so the lines after a check may rely on what was checked,
// such as dereferencing the decoded parts.
[[noreturn]] void refuse(const std::string& why) { throw AuthFailure(AuthError::of(AuthErrorCode::InvalidToken, "the ID token is refused: " + why)); }

std::optional<std::string> httpGet(const std::string& uri) {
    HttpCallOrder order;
    order.url = uri;
    order.timeout = std::chrono::seconds(10);
    // 256 << 10 is 262144 bytes, the limit set for a key set's reply.
    order.maxReplyBytes = 256 << 10;
    const HttpCallReply reply = performHttpCall(order);
    if (reply.result != WebResult::Success) return std::nullopt;
    return reply.body;
}

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Gives null when a step fails. The OpenSSL free functions used here accept null, so one clean-up
// path serves success and failure; the builder stays the caller's to free.
Pkey keyFromParams(const char* type, OSSL_PARAM_BLD* build) {
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(build);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr);
    EVP_PKEY* key = nullptr;
    if (params && ctx && EVP_PKEY_fromdata_init(ctx) == 1) EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    return Pkey(key);
}

Pkey rsaKey(const Json& jwk) {
    const auto n = base64UrlDecode(jwk.getString("n")), e = base64UrlDecode(jwk.getString("e"));
    if (!n || !e || n->empty() || e->empty()) return nullptr;
    BIGNUM* bn = BN_bin2bn(reinterpret_cast<const unsigned char*>(n->data()), static_cast<int>(n->size()), nullptr);
    BIGNUM* be = BN_bin2bn(reinterpret_cast<const unsigned char*>(e->data()), static_cast<int>(e->size()), nullptr);
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    Pkey key;
    if (bn && be && build && OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, bn) == 1 &&
        OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, be) == 1)
        key = keyFromParams("RSA", build);
    // The builder refers to the two numbers until keyFromParams has turned it into parameters, so
    // they are freed after that and not right after the push.
    OSSL_PARAM_BLD_free(build);
    BN_free(bn);
    BN_free(be);
    return key;
}

Pkey p256Key(const Json& jwk) {
    const auto x = base64UrlDecode(jwk.getString("x")), y = base64UrlDecode(jwk.getString("y"));
    // Both coordinates must have the full 32 bytes, leading zeros included, because the point
    // below is joined by position.
    if (jwk.getString("crv") != "P-256" || !x || !y || x->size() != 32 || y->size() != 32) return nullptr;
    // The byte 4 marks an uncompressed point, x followed by y: 1 + 32 + 32 = 65 bytes.
    const std::string point = std::string(1, '\x04') + *x + *y;
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    Pkey key;
    if (build && OSSL_PARAM_BLD_push_utf8_string(build, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) == 1 &&
        OSSL_PARAM_BLD_push_octet_string(build, OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()) == 1)
        key = keyFromParams("EC", build);
    OSSL_PARAM_BLD_free(build);
    return key;
}

// JWS carries r||s; OpenSSL verifies the DER form.
std::optional<std::string> derOfRawEcdsa(const std::string& raw) {
    // r and s take 32 bytes each, so the halves can be cut at a fixed offset.
    if (raw.size() != 64) return std::nullopt;
    ECDSA_SIG* sig = ECDSA_SIG_new();
    BIGNUM* r = BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()), 32, nullptr);
    BIGNUM* s = BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()) + 32, 32, nullptr);
    // On success set0 hands r and s over to sig, and ECDSA_SIG_free releases them with it. They
    // are freed separately just on this failure path, where they still belong to this function.
    if (!sig || !r || !s || ECDSA_SIG_set0(sig, r, s) != 1) {
        BN_free(r);
        BN_free(s);
        ECDSA_SIG_free(sig);
        return std::nullopt;
    }
    // A null pointer makes i2d_ECDSA_SIG allocate the buffer itself, which is why it goes back
    // through OPENSSL_free after the copy.
    unsigned char* der = nullptr;
    const int length = i2d_ECDSA_SIG(sig, &der);
    ECDSA_SIG_free(sig);
    if (length <= 0) return std::nullopt;
    std::string out(reinterpret_cast<char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
    return out;
}

// A token may name one audience as a string or several in an array; one exact match is enough, and
// array members that are not strings are passed over.
bool audienceHas(const Json& aud, const std::string& audience) {
    if (aud.isString()) return aud.asString() == audience;
    for (const Json& one : aud.elements())
        if (one.isString() && one.asString() == audience) return true;
    return false;
}

}  // namespace

// An empty fetch is replaced by the HTTP download, so refresh can call fetch_ without testing it.
JwksCache::JwksCache(Fetch fetch) : fetch_(fetch ? std::move(fetch) : Fetch(httpGet)) {}

int JwksCache::fetches() const {
    std::lock_guard guard(lock_);
    return fetches_;
}

// The caller must hold lock_. An attempt counts in fetches_ even if it fails, and a failed one
// leaves the keys already held for that address in place.
bool JwksCache::refresh(const std::string& jwksUri) {
    ++fetches_;
    const auto body = fetch_(jwksUri);
    if (!body) return false;
    const auto parsed = Json::parse(*body);
    if (!parsed.ok()) return false;
    std::map<std::string, Json> keys;
    // Keys without an id cannot be looked up and are skipped; of two with the same id the later
    // one stays.
    for (const Json& jwk : parsed.value.get("keys").elements())
        if (jwk.isObject() && !jwk.getString("kid").empty()) keys[jwk.getString("kid")] = jwk;
    // The whole set is replaced, so a key the provider has withdrawn disappears at the next
    // successful fetch.
    keys_[jwksUri] = std::move(keys);
    return true;
}

std::optional<Json> JwksCache::key(const std::string& jwksUri, const std::string& kid) {
    // Held through the download too: threads that miss the same key wait, then find it in the map
    // instead of fetching again. Lookups of known keys wait as well meanwhile.
    std::lock_guard guard(lock_);
    auto find = [&]() -> std::optional<Json> {
        auto set = keys_.find(jwksUri);
        if (set == keys_.end()) return std::nullopt;
        auto it = set->second.find(kid);
        if (it == set->second.end()) return std::nullopt;
        return it->second;
    };
    if (auto known = find()) return known;
    if (!refresh(jwksUri)) return std::nullopt;
    return find();
}

bool IdTokenVerifier::signatureMatches(const Json& jwk, const std::string& alg, const std::string& input, const std::string& signature) {
    Pkey key;
    std::string sig = signature;
    // The algorithm and the key type must agree. RS256 with an EC key, for example, leaves key
    // null and the answer is false.
    if (alg == "RS256" && jwk.getString("kty") == "RSA") {
        key = rsaKey(jwk);
    } else if (alg == "ES256" && jwk.getString("kty") == "EC") {
        key = p256Key(jwk);
        auto der = derOfRawEcdsa(signature);
        if (!der) return false;
        sig = *der;
    }
    if (!key) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // OpenSSL reports a mismatch as 0 and some errors as negative values, so the results are
    // compared with 1 and not just tested for nonzero.
    const bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                    EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(sig.data()), sig.size(),
                                     reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

IdTokenClaims IdTokenVerifier::verify(const std::string& token, const std::string& nonce, Clock::time_point now) const {
    if (token.size() > 16384) refuse("too long");
    const auto first = token.find('.');
    // Without a first dot, second becomes npos too, so the next test covers both missing dots. For
    // "aa.bb.cc" the dots are at 2 and 5, and the payload is the 2 characters from position 3.
    const auto second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) refuse("not a signed token");
    const auto headerText = base64UrlDecode(token.substr(0, first));
    const auto payloadText = base64UrlDecode(token.substr(first + 1, second - first - 1));
    const auto signature = base64UrlDecode(token.substr(second + 1));
    if (!headerText || !payloadText || !signature) refuse("not base64url");
    const auto header = Json::parse(*headerText), payload = Json::parse(*payloadText);
    if (!header.ok() || !payload.ok() || !header.value.isObject() || !payload.value.isObject()) refuse("not JSON");
    // Only the two asymmetric algorithms: never "none", never a shared secret.
    const std::string alg = header.value.getString("alg");
    if (alg != "RS256" && alg != "ES256") refuse("algorithm " + alg + " is not accepted");
    const auto jwk = keys_ ? keys_->key(rules_.jwksUri, header.value.getString("kid")) : std::nullopt;
    if (!jwk) refuse("no published key has its key id");
    // The signature covers the encoded header and payload with the dot between them, exactly as
    // received, so the decoded text cannot stand in for it. From here on the claims can be relied
    // on as the key holder's.
    if (!signatureMatches(*jwk, alg, token.substr(0, second), *signature)) refuse("bad signature");

    const Json& claims = payload.value;
    if (claims.getString("iss") != rules_.issuer) refuse("wrong issuer");
    if (!audienceHas(claims.get("aud"), rules_.audience)) refuse("wrong audience");
    if (!claims.get("exp").isNumber()) refuse("no expiry");
    const auto expires = Clock::time_point(std::chrono::seconds(claims.getInt64("exp")));
    // The leeway allows for clocks that differ: with exp 1000, a token still passes at 1060 and is
    // expired at 1061. Expiry has its own error code so that callers can tell it from a refused
    // token.
    if (expires + LEEWAY < now) throw AuthFailure(AuthError::of(AuthErrorCode::TokenExpired, "the ID token has expired"));
    // An empty expected nonce is refused whatever the token holds, so a caller cannot leave this
    // check out by passing none.
    if (nonce.empty() || claims.getString("nonce") != nonce) refuse("wrong nonce");
    IdTokenClaims out{claims.getString("sub"), claims.getString("email"), claims.getString("name")};
    if (out.subject.empty() || out.subject.size() > 255) refuse("no subject");
    return out;
}

}  // namespace engine
