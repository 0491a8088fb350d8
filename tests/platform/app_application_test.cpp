/*
 * These tests cover the parts of the application layer that face the operating system: language
 * from the locale, the data folder, the device id, opening addresses and starting programs.
 * Application keeps its identity and data path in static state shared by the whole test program,
 * so a test that changes them puts them back at its end. Addresses go to a recording launcher in
 * place of a real one, while the last test does start processes.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/DeviceIdentifier.h"
#include "platform/app/ProcessLauncher.h"
#include "platform/app/SystemLanguage.h"
#include "platform/core/Log.h"
#include "support/RecordingLauncher.h"

using namespace engine;
using zarnikel::testing::OpenerSeam;

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and the result is copied into path before the pattern goes away.
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnikel-app-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

TEST(SystemLanguage, LocaleNamesMapToLanguages) {
    // The codeset after the dot and the modifier after the @ are ignored, as is letter case. The
    // territory matters for Chinese, where it picks the script: CN and SG are simplified, TW and
    // HK traditional, and a bare "zh" stays undecided. The three Norwegian codes share one name,
    // and anything else not known gives "Unknown".
    const std::map<std::string, std::string> table = {
        {"fr_FR.UTF-8", "French"},
        {"fr_CA", "French"},
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"de_DE@euro", "German"},
        {"de_AT.ISO-8859-1", "German"},
        {"es_ES.UTF-8", "Spanish"},
        {"es_MX", "Spanish"},
        {"nl_NL.UTF-8", "Dutch"},
        {"nl_BE", "Dutch"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"no_NO", "Norwegian"},
        {"it_IT.UTF-8", "Italian"},
        {"ja_JP.UTF-8", "Japanese"},
        {"pt_BR", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"FR_fr", "French"},
        {"sv_SE", "Swedish"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"tlh_XX", "Unknown"},
    };
    for (const auto& [locale, language] : table) EXPECT_EQ(languageFromLocale(locale), language) << locale;
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    std::map<std::string, std::string> env;
    // Stands in for getenv, with null for an unset variable. It captures the map by reference, so
    // later changes are seen, and the real environment does not affect the result.
    auto get = [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(languageFromEnvironment(get), "Unknown");
    // Variables are added from the lowest rank to the highest, so each new one must override the
    // answer before it.
    env["LANG"] = "de_DE.UTF-8";
    EXPECT_EQ(languageFromEnvironment(get), "German");
    env["LC_MESSAGES"] = "es_ES.UTF-8";
    EXPECT_EQ(languageFromEnvironment(get), "Spanish");
    env["LC_ALL"] = "";  // set but empty: skipped
    EXPECT_EQ(languageFromEnvironment(get), "Spanish");
    env["LC_ALL"] = "fr_FR.UTF-8";
    EXPECT_EQ(languageFromEnvironment(get), "French");
}

TEST(ApplicationData, DefaultFolderFollowsXdgRulesWithTheFolderTheProgramNames) {
    // Kept to be restored below, since the identity outlives this test.
    const std::string title = Application::title(), folder = Application::dataFolderName();
    Application::setIdentity("Puzzle Cat", "puzzlecat");
    EXPECT_EQ(Application::title(), "Puzzle Cat");
    EXPECT_EQ(Application::defaultPersistentDataPath("/data/xdg", "/home/ann"), "/data/xdg/puzzlecat");
    EXPECT_EQ(Application::defaultPersistentDataPath("", "/home/ann"), "/home/ann/.local/share/puzzlecat");
    // The XDG rules demand an absolute path, so a relative one is treated as if it were not set.
    EXPECT_EQ(Application::defaultPersistentDataPath("relative/xdg", "/home/ann"), "/home/ann/.local/share/puzzlecat");
    {
        LogCapture log;
        // Each of the four is refused with one logged error, and the folder name set earlier
        // stays.
        for (const char* bad : {"", "..", "a/b", "/tmp"}) Application::setIdentity("Puzzle Cat", bad);
        EXPECT_EQ(log.count(LogLevel::Error), 4);
        EXPECT_EQ(Application::dataFolderName(), "puzzlecat") << "never a path out of the data home";
    }
    Application::setIdentity(title, folder);

    TempDir dir;
    // Neither folder exists yet; setting the path creates both levels.
    Application::setPersistentDataPath(dir.path / "nested" / "data");
    EXPECT_EQ(Application::persistentDataPath(), dir.path / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "nested" / "data"));
    // Drops the path before dir's destructor deletes the folder, so that later tests are not left
    // pointing at it.
    Application::setPersistentDataPath({});
}

TEST(ApplicationData, DeviceIdIsMadeOnceAndKept) {
    TempDir dir;
    const std::string id = loadOrCreateDeviceId(dir.path);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The second call has to find the stored id; a newly made one would differ.
    EXPECT_EQ(loadOrCreateDeviceId(dir.path), id);

    TempDir other;
    EXPECT_NE(loadOrCreateDeviceId(other.path), id);

    // The temporary stream closes at the end of the statement, so the bad text is on disk before
    // the next call. An unusable id is replaced, and the replacement is then kept like a first
    // one.
    std::ofstream(dir.path / kDeviceIdFileName, std::ios::trunc) << "not an id\n";
    const std::string replaced = loadOrCreateDeviceId(dir.path);
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(loadOrCreateDeviceId(dir.path), replaced);

    Application::setPersistentDataPath(dir.path);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), replaced);
    Application::setPersistentDataPath({});
}

TEST(ApplicationFacts, VersionAndModelAreSet) {
    EXPECT_FALSE(Application::version().empty());
    EXPECT_NE(Application::version().find('.'), std::string::npos);
    const std::string model = Application::deviceModel();
    EXPECT_FALSE(model.empty());
    EXPECT_EQ(model, Application::deviceModel());
    EXPECT_EQ(model.find('\n'), std::string::npos);
}

TEST(OpenUrl, RefusesWhatIsNotAWebOrMailAddress) {
    // Takes the place of the real launcher while it is in scope and records each argument list.
    OpenerSeam seam;
    LogCapture log;
    // Besides foreign schemes this covers a leading dash, which a program could read as an option,
    // web addresses with no host or no slashes, an empty mail address, a leading space and
    // embedded control characters. The explicit length of 22 is needed to keep the zero byte: 20
    // characters up to the slash, the zero and the x.
    const std::vector<std::string> refused = {
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "file:///etc/passwd",
        "-https://example.org",
        "--help",
        "",
        "https://",
        "https:///etc/passwd",
        "http:example.org",
        "mailto:",
        "ftp://example.org/a",
        "data:text/html,<b>x</b>",
        " https://example.org",
        "https://example.org/\n--new-window",
        std::string("https://example.org/\0x", 22),
        "example.org",
    };
    for (const std::string& address : refused) EXPECT_FALSE(Application::openURL(address)) << address;
    EXPECT_TRUE(seam.recorder->launched.empty());
    EXPECT_EQ(log.count(LogLevel::Error), static_cast<int>(refused.size()));
    EXPECT_FALSE(log.contains("etc/passwd"));  // addresses are not logged
}

TEST(OpenUrl, HandsTheAddressToXdgOpenAsOneArgument) {
    OpenerSeam seam;
    // No shell is involved, so the blanks and the semicolon in the last address stay inside one
    // argument. The scheme is matched without regard to case, yet the address is passed on
    // unchanged.
    const std::vector<std::string> opened = {
        "https://example.org/faq?lang=fr&x=1",
        "HTTP://example.org",
        "mailto:support@example.org?subject=%5BBUG%20REPORT%5D%20v0.1.0&body=a%20b",
        "https://example.org/a b; rm -rf ~",
    };
    for (const std::string& address : opened) EXPECT_TRUE(Application::openURL(address)) << address;
    ASSERT_EQ(seam.recorder->launched.size(), opened.size());
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(seam.recorder->launched[i], (std::vector<std::string>{"xdg-open", opened[i]}));

    // The address is valid here, so the false result comes from the launcher's failure alone.
    seam.recorder->succeed = false;
    LogCapture log;
    EXPECT_FALSE(Application::openURL("https://example.org"));
    EXPECT_TRUE(log.contains("cannot start xdg-open"));
}

TEST(ProcessLaunching, ReportsAProgramThatCannotStart) {
    SpawnProcessLauncher launcher;
    std::string error;
    // The error must name the program, since the caller learns nothing else about the failure.
    EXPECT_FALSE(launcher.launch({"zarnikel-no-such-program-4711", "x"}, error));
    EXPECT_NE(error.find("zarnikel-no-such-program-4711"), std::string::npos);
    // An empty argument list has no program to start and is refused.
    EXPECT_FALSE(launcher.launch({}, error));
    EXPECT_TRUE(launcher.launch({"true"}, error)) << error;
}
