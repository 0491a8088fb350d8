/*
 * Keeps accounts, their provider identities and their tokens in four SQL tables and turns broken
 * rules into AuthFailure. Accounts are found by a lower-cased address key, by a provider identity
 * or by the digest of a token, and are handed out as AuthUser with their provider links filled in.
 * Operations that check first and then write several rows or depend on the check do so in a
 * transaction, with the password hashed before it begins. The tables have no foreign keys, so the
 * code itself removes dependent rows.
 */
#include "platform/cloud/AccountStore.h"

#include <algorithm>

#include "platform/cloud/PasswordHash.h"

namespace engine {

namespace {

// Lowers ASCII letters only: 'A' (65) becomes 'a' (97), while the bytes of a UTF-8 letter stay as
// they are. Each lookup and write of a real address must go through this, or the same address
// would get two keys.
std::string emailKey(std::string email) {
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return email;
}

[[noreturn]] void fail(AuthErrorCode code, const std::string& message) { throw AuthFailure(AuthError::of(code, message)); }

// Relies on the column order uid, name, email; a query may add further columns only after these.
// The providers stay empty until withProviders() fills them.
AuthUser userOf(const SqlRow& row) { return {sqlText(row[0]), sqlText(row[1]), sqlText(row[2]), {}}; }

}  // namespace

// The UNIQUE email_key is what finally rules out two accounts with one address. Being required as
// well, it needs a distinct value even for an account without an address.
void AccountStore::createSchema(SqlConnection& db_) {
    db_.exec(
        "CREATE TABLE IF NOT EXISTS cloud_account ("
        " uid TEXT PRIMARY KEY, email_key TEXT NOT NULL UNIQUE, email TEXT NOT NULL, name TEXT NOT NULL,"
        " password_hash TEXT NOT NULL, created BIGINT NOT NULL)");
    db_.exec("CREATE TABLE IF NOT EXISTS cloud_refresh_token (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, expires BIGINT NOT NULL)");
    db_.exec("CREATE INDEX IF NOT EXISTS cloud_refresh_token_by_uid ON cloud_refresh_token (uid)");
    db_.exec("CREATE TABLE IF NOT EXISTS cloud_reset_link (digest TEXT PRIMARY KEY, uid TEXT NOT NULL, expires BIGINT NOT NULL)");
    // The key over provider and subject lets an identity belong to one account only.
    db_.exec(
        "CREATE TABLE IF NOT EXISTS cloud_provider_link (provider TEXT NOT NULL, subject TEXT NOT NULL, uid TEXT NOT NULL,"
        " PRIMARY KEY (provider, subject))");
    db_.exec("CREATE INDEX IF NOT EXISTS cloud_provider_link_by_uid ON cloud_provider_link (uid)");
}

// Whole seconds since the epoch, the unit of the `created` and `expires` columns.
std::int64_t AccountStore::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
}

// Both limits are inclusive: a password of exactly the least or the greatest length passes.
// Callers run this before hashing, so a refused password costs no argon2id work.
void AccountStore::checkPassword(const std::string& password) {
    if (password.size() < AuthRules::minPasswordLength)
        fail(AuthErrorCode::WeakPassword, "the password needs at least " + std::to_string(AuthRules::minPasswordLength) + " characters");
    if (password.size() > AuthRules::maxPasswordLength) fail(AuthErrorCode::WeakPassword, "the password is too long");
}

AuthUser AccountStore::signUp(const std::string& email, const std::string& password, const std::string& displayName) {
    if (!AuthRules::plausibleEmail(email)) fail(AuthErrorCode::InvalidEmail, "this is not an e-mail address");
    checkPassword(password);
    // An empty display name is allowed at sign-up and skips the check, while setDisplayName() puts
    // every name through it.
    if (!displayName.empty() && !AuthRules::acceptableDisplayName(displayName))
        fail(AuthErrorCode::InvalidDisplayName, "the display name is empty, too long or has control characters");
    // Argon2id is slow on purpose, so the hash is made before the transaction and does not hold it
    // open.
    const std::string hash = PasswordHash::make(password);
    AuthUser user{PasswordHash::randomHex(14), displayName, email, {}};
    db_.transaction([&] {
        // This query gives a taken address its own error code, which a bare UNIQUE violation from
        // the INSERT would not.
        if (!db_.query("SELECT uid FROM cloud_account WHERE email_key = ?", {emailKey(email)}).empty())
            fail(AuthErrorCode::EmailAlreadyInUse, "an account already uses this address");
        db_.exec("INSERT INTO cloud_account (uid, email_key, email, name, password_hash, created) VALUES (?, ?, ?, ?, ?, ?)",
                 {user.uid, emailKey(email), email, displayName, hash, now()});
    });
    return user;
}

AuthUser AccountStore::signIn(const std::string& email, const std::string& password) {
    const auto rows = db_.query("SELECT uid, name, email, password_hash FROM cloud_account WHERE email_key = ?", {emailKey(email)});
    // An account made through a provider has no password (and no address of its own).
    if (rows.empty() || sqlText(rows[0][3]).empty()) fail(AuthErrorCode::UserNotFound, "no account has this address");
    if (!PasswordHash::matches(sqlText(rows[0][3]), password)) fail(AuthErrorCode::WrongPassword, "the password is wrong");
    return withProviders(userOf(rows[0]));
}

std::optional<AuthUser> AccountStore::user(const std::string& uid) {
    const auto rows = db_.query("SELECT uid, name, email FROM cloud_account WHERE uid = ?", {uid});
    if (rows.empty()) return std::nullopt;
    return withProviders(userOf(rows[0]));
}

// linkProvider() allows an account one subject per provider, so no row overwrites another here.
AuthUser AccountStore::withProviders(AuthUser user) {
    for (const auto& row : db_.query("SELECT provider, subject FROM cloud_provider_link WHERE uid = ?", {user.uid}))
        user.providers[sqlText(row[0])] = sqlText(row[1]);
    return user;
}

// A known identity leads to its existing account, and the display name passed in is then ignored.
// Otherwise the account and its link are written together, so neither exists without the other.
AuthUser AccountStore::signInWithProvider(const std::string& provider, const std::string& subject, const std::string& displayName) {
    std::string uid;
    db_.transaction([&] {
        const auto rows = db_.query("SELECT uid FROM cloud_provider_link WHERE provider = ? AND subject = ?", {provider, subject});
        if (!rows.empty()) {
            uid = sqlText(rows[0][0]);
            // Leaves only the lambda; the transaction ends normally and the account is read below.
            return;
        }
        // A new player: an account without address or password, known by this identity.
        uid = PasswordHash::randomHex(14);
        // An unacceptable name from the provider is stored as empty, so it does not stop the
        // sign-in.
        const std::string name = AuthRules::acceptableDisplayName(displayName) ? displayName : std::string();
        // '@' plus the uid fills email_key, as a second empty key would break its UNIQUE rule. The
        // empty email column is what linkEmail() later takes as "no address yet".
        db_.exec("INSERT INTO cloud_account (uid, email_key, email, name, password_hash, created) VALUES (?, ?, '', ?, '', ?)",
                 {uid, "@" + uid, name, now()});
        db_.exec("INSERT INTO cloud_provider_link (provider, subject, uid) VALUES (?, ?, ?)", {provider, subject, uid});
    });
    auto found = user(uid);
    if (!found) fail(AuthErrorCode::UserNotFound, "the account is gone");
    return *found;
}

// Linking the same identity again succeeds and changes nothing. With subject 1 linked for a
// provider, subject 2 of that provider gives ProviderAlreadyLinked, unless another account holds
// it, which is tested first.
AuthUser AccountStore::linkProvider(const std::string& uid, const std::string& provider, const std::string& subject) {
    db_.transaction([&] {
        if (db_.query("SELECT uid FROM cloud_account WHERE uid = ?", {uid}).empty()) fail(AuthErrorCode::UserNotFound, "the account is gone");
        const auto holder = db_.query("SELECT uid FROM cloud_provider_link WHERE provider = ? AND subject = ?", {provider, subject});
        if (!holder.empty()) {
            if (sqlText(holder[0][0]) != uid) fail(AuthErrorCode::CredentialAlreadyInUse, "another account already signs in with this " + provider + " account");
            return;
        }
        if (!db_.query("SELECT subject FROM cloud_provider_link WHERE uid = ? AND provider = ?", {uid, provider}).empty())
            fail(AuthErrorCode::ProviderAlreadyLinked, "this account is already linked to another " + provider + " account");
        db_.exec("INSERT INTO cloud_provider_link (provider, subject, uid) VALUES (?, ?, ?)", {provider, subject, uid});
    });
    return *user(uid);
}

AuthUser AccountStore::linkEmail(const std::string& uid, const std::string& email, const std::string& password) {
    if (!AuthRules::plausibleEmail(email)) fail(AuthErrorCode::InvalidEmail, "this is not an e-mail address");
    checkPassword(password);
    const std::string hash = PasswordHash::make(password);
    db_.transaction([&] {
        const auto rows = db_.query("SELECT email FROM cloud_account WHERE uid = ?", {uid});
        if (rows.empty()) fail(AuthErrorCode::UserNotFound, "the account is gone");
        if (!sqlText(rows[0][0]).empty()) fail(AuthErrorCode::ProviderAlreadyLinked, "this account already has an e-mail address");
        if (!db_.query("SELECT uid FROM cloud_account WHERE email_key = ?", {emailKey(email)}).empty())
            fail(AuthErrorCode::EmailAlreadyInUse, "an account already uses this address");
        // Replaces the '@' placeholder key with the real one and sets the first password, so
        // signIn() works from here on.
        db_.exec("UPDATE cloud_account SET email_key = ?, email = ?, password_hash = ? WHERE uid = ?", {emailKey(email), email, hash, uid});
    });
    return *user(uid);
}

void AccountStore::setDisplayName(const std::string& uid, const std::string& displayName) {
    if (!AuthRules::acceptableDisplayName(displayName))
        fail(AuthErrorCode::InvalidDisplayName, "the display name is empty, too long or has control characters");
    // An UPDATE for an unknown uid would change no row and raise no error, so the account is
    // looked up first.
    if (!user(uid)) fail(AuthErrorCode::UserNotFound, "the account is gone");
    db_.exec("UPDATE cloud_account SET name = ? WHERE uid = ?", {displayName, uid});
}

// The token leaves here once and cannot be read back from its digest. Issuing adds a row and keeps
// earlier ones, so a user can hold several tokens at a time.
std::string AccountStore::issueRefreshToken(const std::string& uid, std::chrono::seconds lifetime) {
    const std::string token = PasswordHash::randomHex(32);
    db_.exec("INSERT INTO cloud_refresh_token (digest, uid, expires) VALUES (?, ?, ?)",
             {PasswordHash::tokenDigest(token), uid, now() + static_cast<std::int64_t>(lifetime.count())});
    return token;
}

// Redeeming does not spend the token; it works until it expires or is revoked. The join drops a
// token whose account is gone, which then counts as invalid.
AuthUser AccountStore::redeemRefreshToken(const std::string& token) {
    const auto rows = db_.query(
        "SELECT a.uid, a.name, a.email, t.expires FROM cloud_refresh_token t JOIN cloud_account a ON a.uid = t.uid WHERE t.digest = ?",
        {PasswordHash::tokenDigest(token)});
    if (rows.empty()) fail(AuthErrorCode::InvalidToken, "this sign-in has ended; sign in again");
    // With a token issued at 1000 for 3600 seconds, 4600 still passes and 4601 is expired. The
    // expired row is deleted, so a second try finds nothing and gets InvalidToken.
    if (sqlInt(rows[0][3]) < now()) {
        revokeRefreshToken(token);
        fail(AuthErrorCode::TokenExpired, "this sign-in has expired; sign in again");
    }
    return withProviders(userOf(rows[0]));
}

// Deleting an unknown token affects no row and is no error, so a repeated sign-out does no harm.
void AccountStore::revokeRefreshToken(const std::string& token) {
    db_.exec("DELETE FROM cloud_refresh_token WHERE digest = ?", {PasswordHash::tokenDigest(token)});
}

// Earlier reset links stay usable until they expire or finishReset() succeeds with one of them.
std::optional<std::string> AccountStore::startReset(const std::string& email, std::chrono::seconds lifetime) {
    const auto rows = db_.query("SELECT uid FROM cloud_account WHERE email_key = ?", {emailKey(email)});
    if (rows.empty()) return std::nullopt;
    const std::string token = PasswordHash::randomHex(32);
    db_.exec("INSERT INTO cloud_reset_link (digest, uid, expires) VALUES (?, ?, ?)",
             {PasswordHash::tokenDigest(token), sqlText(rows[0][0]), now() + static_cast<std::int64_t>(lifetime.count())});
    return token;
}

AuthUser AccountStore::finishReset(const std::string& token, const std::string& newPassword) {
    // Tested before the token is touched, so a password that is too short does not cost the player
    // the link.
    checkPassword(newPassword);
    const std::string hash = PasswordHash::make(newPassword);
    std::string uid;
    db_.transaction([&] {
        const std::string digest = PasswordHash::tokenDigest(token);
        const auto rows = db_.query("SELECT uid, expires FROM cloud_reset_link WHERE digest = ?", {digest});
        db_.exec("DELETE FROM cloud_reset_link WHERE digest = ?", {digest});
        // Returns instead of throwing, so the transaction ends normally and the deletion of an
        // expired link stays. The empty uid then tells the code below to refuse.
        if (rows.empty() || sqlInt(rows[0][1]) < now()) return;
        uid = sqlText(rows[0][0]);
        db_.exec("UPDATE cloud_account SET password_hash = ? WHERE uid = ?", {hash, uid});
        // Ends the sign-ins made with the old password, and the next line drops the user's other
        // reset links, so none of them can change the password again.
        db_.exec("DELETE FROM cloud_refresh_token WHERE uid = ?", {uid});
        db_.exec("DELETE FROM cloud_reset_link WHERE uid = ?", {uid});
    });
    if (uid.empty()) fail(AuthErrorCode::ResetLinkInvalid, "this reset link was used already or has expired");
    auto changed = user(uid);
    if (!changed) fail(AuthErrorCode::UserNotFound, "the account is gone");
    return *changed;
}

// The caller must have a transaction open, as a failure between these deletes would otherwise
// leave a part behind. A new table keyed by uid needs its own line here.
void AccountStore::deleteAccountInTransaction(const std::string& uid) {
    db_.exec("DELETE FROM cloud_refresh_token WHERE uid = ?", {uid});
    db_.exec("DELETE FROM cloud_reset_link WHERE uid = ?", {uid});
    db_.exec("DELETE FROM cloud_provider_link WHERE uid = ?", {uid});
    db_.exec("DELETE FROM cloud_account WHERE uid = ?", {uid});
}

}  // namespace engine
