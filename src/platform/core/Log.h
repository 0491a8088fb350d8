#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The console log. Any thread may write. Tests capture lines with LogCapture.
class Log {
public:
    static void info(const std::string& message);
    static void warning(const std::string& message);
    static void error(const std::string& message);
    static void write(LogLevel level, const std::string& message);
};

// While alive, log lines are recorded here as well (and kept off the console
// unless `echo` is set), so a test can assert what was reported.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string message;
    };
    std::vector<Line> lines() const;
    bool contains(const std::string& fragment) const;
    int count(LogLevel level) const;

private:
    friend class Log;
    bool echo_;
    LogCapture* previous_;
    std::vector<Line> lines_;
};

}  // namespace engine
