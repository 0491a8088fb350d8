// Accounts on the game server, through the game's AuthService over REST.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/HttpCall.h"
#include "support/TestGameServer.h"

using engine::AuthErrorCode;
using engine::Json;

namespace {

// Reads in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// text.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The type defaults to JSON for the account calls. The reset page takes a form, so its callers
// pass the type themselves.
engine::HttpCallReply post(const std::string& url, const std::string& body, const std::string& type = "application/json") {
    engine::HttpCallOrder order;
    order.method = "POST";
    order.url = url;
    order.body = body;
    order.contentType = type;
    return engine::performHttpCall(order);
}

TEST(GameServerAccounts, SignUpAndSignInRefuseWhatTheyMust) {
    TestGameServer server;
    TestPlayer player(server.url());
    ASSERT_TRUE(player.signUp("cat@example.com", "whiskers1", "Minou").ok());
    EXPECT_EQ(player.auth().currentUser()->name, "Minou");
    EXPECT_EQ(player.auth().currentUser()->email, "cat@example.com");

    struct Case {
        const char* what;
        const char* email;
        const char* password;
        bool signUp;
        AuthErrorCode expected;
    };
    // The duplicate differs from the first address in case alone and brings another password, so
    // it is the address that gets it refused.
    const Case cases[] = {
        {"duplicate address, other case", "Cat@Example.com", "whiskers2", true, AuthErrorCode::EmailAlreadyInUse},
        {"weak password", "new@example.com", "12345", true, AuthErrorCode::WeakPassword},
        {"not an address", "no-at-sign", "whiskers1", true, AuthErrorCode::InvalidEmail},
        {"wrong password", "cat@example.com", "whiskers2", false, AuthErrorCode::WrongPassword},
        {"unknown address", "dog@example.com", "whiskers1", false, AuthErrorCode::UserNotFound},
    };
    // A second client makes the refused attempts. It has no user of its own, so the check that
    // currentUser stays empty shows that a refusal signs nobody in.
    TestPlayer other(server.url());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = c.signUp ? other.signUp(c.email, c.password) : other.signIn(c.email, c.password);
        EXPECT_EQ(result.error.code, static_cast<int>(c.expected)) << result.error.name;
        EXPECT_EQ(result.error.name, engine::authErrorName(c.expected));
        EXPECT_FALSE(other.auth().currentUser());
    }

    EXPECT_EQ(player.updateDisplayName("").error.name, "InvalidDisplayName");
    ASSERT_TRUE(player.updateDisplayName("Minou le Chat").ok());
    // A fresh client has no copy of the profile, so the new name it shows must have come from the
    // server. Its address in capitals also has to match.
    TestPlayer again(server.url());
    ASSERT_TRUE(again.signIn("CAT@example.com", "whiskers1").ok());
    EXPECT_EQ(again.auth().currentUser()->name, "Minou le Chat");
}

TEST(GameServerAccounts, TheSignInIsKeptAcrossStartsAndEndsAtSignOut) {
    TestGameServer server;
    std::filesystem::path sessionFile;
    std::string refresh;
    {
        TestPlayer player(server.url());
        ASSERT_TRUE(player.signUp("kept@example.com", "whiskers1").ok());
        sessionFile = player.sessionFile();
        const auto perms = std::filesystem::status(sessionFile).permissions();
        // The mask keeps the bits of group and others. With 0600 the result is none, while 0644
        // would leave the read bits and fail.
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all), std::filesystem::perms::none);
        refresh = Json::parse(fileText(sessionFile)).value.getString("refreshToken");
        ASSERT_FALSE(refresh.empty());
        // The restart below works on this copy, which lies in the server's folder and does not
        // depend on the player that ends with this block.
        std::filesystem::copy_file(sessionFile, server.folder() / "kept.json");
    }
    // A new start on the same file: the user is there, and its token works.
    engine::AuthService restarted(engine::makeRestAuthBackend(server.url()), server.folder() / "kept.json", [](auto a) { a(); });
    ASSERT_TRUE(restarted.currentUser());
    EXPECT_EQ(restarted.currentUser()->email, "kept@example.com");
    ASSERT_TRUE(restarted.idToken(false));

    restarted.signOut();
    EXPECT_FALSE(restarted.currentUser());
    // Signing out must remove the file too, or the next start would bring the user back.
    EXPECT_FALSE(std::filesystem::exists(server.folder() / "kept.json"));
    restarted.shutdown();  // the revocation has reached the server
    Json body = Json::object();
    body.set("refreshToken", refresh);
    // The token read from the file before the sign-out is tried once more. Deleting the local copy
    // is not enough, the server has to refuse it as well.
    const auto reply = post(server.url("/auth/refresh"), body.dump());
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(Json::parse(reply.body).value.get("error").getString("name"), "InvalidToken");
}

TEST(GameServerAccounts, ShortLivedIdTokensRefreshSilently) {
    TestGameServer::Options options;
    // With tokens of two seconds and ten seconds of calls, the token runs out several times during
    // the loop, and no call may fail because of it.
    options.tokenLifetime = std::chrono::seconds(2);
    TestGameServer server(options);
    TestPlayer player(server.url());
    ASSERT_TRUE(player.signUp("short@example.com", "whiskers1").ok());
    const std::string node = "users/" + player.uid() + "/count";
    int calls = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        ASSERT_TRUE(player.db().put(node, Json(calls)).ok());
        // The fallback of -1 is no possible count, so a missing value cannot pass for the one just
        // written.
        ASSERT_EQ(player.db().get(node).asInt64(-1), calls);
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The pause of 200 ms allows about 50 rounds. More than 20 means that a round took under half
    // a second on average, refreshes included.
    EXPECT_GT(calls, 20);
}

TEST(GameServerAccounts, AResetLinkSetsANewPasswordOnce) {
    TestGameServer server;
    TestPlayer player(server.url());
    ASSERT_TRUE(player.signUp("forgot@example.com", "old-password").ok());
    ASSERT_TRUE(player.sendPasswordReset("forgot@example.com").ok());
    ASSERT_TRUE(player.sendPasswordReset("nobody@example.com").ok());  // the same answer: nobody learns who plays
    const auto mails = server.mails();
    // Two requests succeeded but one mail was written, so the unknown address got an answer and no
    // mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("To: forgot@example.com"), std::string::npos);
    std::smatch link;
    // The first group is the whole link, the second its token in hex digits.
    ASSERT_TRUE(std::regex_search(mails[0], link, std::regex(R"((http://[^\s]+/auth/reset\?token=([0-9a-f]+)))")));

    engine::HttpCallOrder page;
    page.url = link[1];
    // Opening the page must not use up the token, because the form sent next still needs it.
    EXPECT_NE(engine::performHttpCall(page).body.find("name=password"), std::string::npos);
    const std::string form = "token=" + link[2].str() + "&password=new-password";
    EXPECT_EQ(post(server.url("/auth/reset"), form, "application/x-www-form-urlencoded").status, 200);
    const auto twice = post(server.url("/auth/reset"), "token=" + link[2].str() + "&password=third-password", "application/x-www-form-urlencoded");
    EXPECT_EQ(twice.status, 400);
    EXPECT_NE(twice.body.find("ResetLinkInvalid"), std::string::npos);

    TestPlayer later(server.url());
    EXPECT_EQ(later.signIn("forgot@example.com", "old-password").error.name, "WrongPassword");
    // The third password is refused too, so the second use of the link changed nothing although it
    // came with a valid form.
    EXPECT_EQ(later.signIn("forgot@example.com", "third-password").error.name, "WrongPassword");
    EXPECT_TRUE(later.signIn("forgot@example.com", "new-password").ok());
    // The password change ended the sign-in made with the old one.
    EXPECT_FALSE(player.auth().idToken(true));
}

TEST(GameServerAccounts, APasswordIsNeverStoredMailedOrLogged) {
    // The capture starts before the server, so the lines of its start are searched as well.
    engine::LogCapture log;
    TestGameServer server;
    {
        TestPlayer player(server.url());
        ASSERT_TRUE(player.signUp("canary@example.com", "Pw_Canary_123").ok());
        // The wrong password contains the right one, so the searches below would find this failed
        // attempt too.
        EXPECT_FALSE(player.signIn("canary@example.com", "Pw_Canary_123x").ok());
        ASSERT_TRUE(player.signIn("canary@example.com", "Pw_Canary_123").ok());
        ASSERT_TRUE(player.sendPasswordReset("canary@example.com").ok());
        EXPECT_FALSE(player.signUp("canary@example.com", "Pw_Canary_123").ok());
        // The player's folder is searched while the player is still signed in, when its session
        // file is in use.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(player.sessionFile().parent_path()))
            if (entry.is_regular_file()) {
                EXPECT_EQ(fileText(entry.path()).find("Pw_Canary_123"), std::string::npos) << entry.path();
            }
    }
    // The server is stopped first, so the search runs over files that it is no longer writing.
    server.server().stop();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.folder())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(fileText(entry.path()).find("Pw_Canary_123"), std::string::npos) << entry.path();
    }
    // The minimum keeps the search from passing on an empty folder.
    EXPECT_GE(files, 3);  // the key, the database, the mail
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("Pw_Canary_123"), std::string::npos) << line.message;
}

}  // namespace
