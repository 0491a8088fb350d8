/*
 * Writes log lines to the innermost live LogCapture, to the console, or to both. One mutex guards
 * the active capture pointer, the recorded lines and the console output, so lines from several
 * threads do not mix.
 */
#include "platform/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine {

namespace {
// Created on first use, so logging works even during static initialisation.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
// Returns a reference so captures can replace the pointer; callers hold logMutex.
LogCapture*& activeCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::info(const std::string& message) { write(LogLevel::Info, message); }
void Log::warning(const std::string& message) { write(LogLevel::Warning, message); }
void Log::error(const std::string& message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, const std::string& message) {
    std::lock_guard lock(logMutex());
    LogCapture* capture = activeCapture();
    if (capture) capture->lines_.push_back({level, message});
    if (!capture || capture->echo_) (level == LogLevel::Info ? std::cout : std::cerr) << prefix(level) << message << '\n';
}

// Captures nest: the newest alone records, and its destructor restores the previous one, so they
// must end in reverse order.
LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(logMutex());
    previous_ = activeCapture();
    activeCapture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex());
    activeCapture() = previous_;
}

// Returns a copy made under the lock. contains and count read through it and must not lock
// themselves, as std::mutex is not recursive.
std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(logMutex());
    return lines_;
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const Line& l : lines())
        if (l.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const Line& l : lines()) n += l.level == level;
    return n;
}

}  // namespace engine
