/*
 * Runs a countdown from a server answer, driven by two chains that share timeLeft. A repeating
 * one-second tick shows the count and lowers it; at zero it calls ask, which starts getTimeLeft on
 * the host or on this component. That routine sends the request, then stores a usable answer for
 * the tick to count down, or books a retry through askAgainLater. The flags asking_ and
 * weekCheckRunning_ keep each routine to one run at a time, and after each wait the routines test
 * a weak reference before touching members.
 */
#include "screens/BrimselTimeLeft.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "board/Constants_quilmar.h"
#include "data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

constexpr const char* UPDATE_TIME = "updateTime";
constexpr const char* ASK_AGAIN = "askAgain";
constexpr std::string_view NEXT_BRIMSEL_PATH = "/nextBrimsel.php";

// The table's unit texts carry their own trailing blank; the countdown adds one.
std::string unit(const std::string& key) {
    std::string text = LanguageManager::getString(key);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The whole text must be a number once the blanks are trimmed: " 3600 " gives 3600, while "12 h",
// an empty text or a value too large for int gives nothing.
std::optional<int> decimalSeconds(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

engine::Label* BrimselTimeLeft::label() {
    if (!timeLeftTxt) timeLeftTxt = gameObject().getComponent<engine::Label>();
    return timeLeftTxt.get();
}

void BrimselTimeLeft::show(const std::string& text) {
    if (engine::Label* l = label()) l->text = text;
}

void BrimselTimeLeft::awake() {
    dayLabel = unit("day_label");
    hourLabel = unit("hour_label");
    minuteLabel = unit("minute_label");
    secondLabel = unit("second_label");
    show(LanguageManager::getString("time_left"));
}

void BrimselTimeLeft::start() {
    ask();
    invokeRepeating(UPDATE_TIME, 0, 1, [this] { updateTime(); }, /*whileInactive=*/true);
}

std::string BrimselTimeLeft::countdownText(int seconds) const {
    std::string text = LanguageManager::getString("time_left") + " ";
    // 93784 seconds split into 1, 2, 3 and 4, so with the default units the text ends in "1d 2h 3m
    // 4s ". Zero parts are left out: 3600 adds only "1h ".
    const int parts[] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
    const std::string* units[] = {&dayLabel, &hourLabel, &minuteLabel, &secondLabel};
    for (int i = 0; i < 4; ++i)
        if (parts[i] > 0) text += std::to_string(parts[i]) + *units[i] + " ";
    return text;
}

void BrimselTimeLeft::ask() {
    if (asking_) return;
    engine::Component* owner = host ? host.get() : this;
    if (!owner->isActiveAndEnabled()) {
        // Nothing can run the question now; the next step tries again.
        askAgainLater();
        return;
    }
    asking_ = true;
    owner->startRoutine(getTimeLeft());
}

// The pause doubles with each booking: 5, 10, 20, 40, 80, 160, then 300 s from there on. A retry
// already pending is kept and does not lengthen it.
void BrimselTimeLeft::askAgainLater() {
    if (isInvoking(ASK_AGAIN)) return;
    invoke(ASK_AGAIN, retryDelay_, [this] { ask(); });
    retryDelay_ = std::min(retryDelay_ * 2, LONGEST_RETRY_SECONDS);
}

engine::Routine BrimselTimeLeft::getTimeLeft() {
    // The routine may run on another object: it holds this one weakly.
    const engine::Ref<BrimselTimeLeft> self = this;
    ServerCall call(server, NEXT_BRIMSEL_PATH);
    co_await call.send(scene());
    if (!self) co_return;
    asking_ = false;
    std::optional<int> seconds;
    if (!call.ok()) {
        engine::Log::warning("weekly countdown: the time left could not be asked: " + call.error());
    } else if (!(seconds = decimalSeconds(call.text()))) {
        engine::Log::warning("weekly countdown: the answer '" + call.text().substr(0, 40) + "' is not a number of seconds");
    }
    if (!seconds) {
        error = true;
        show(LanguageManager::getString("error_connection"));
        askAgainLater();
        co_return;
    }
    // The answer that follows a zero (the first one included) runs the week check.
    if (checkBrimselTimeIfZero && timeLeft < 1 && weekCheck) {
        engine::Component* owner = host ? host.get() : this;
        if (weekCheckRunning_) weekCheckDue_ = true;  // it runs once more when this one ends
        else if (owner->isActiveAndEnabled()) owner->startRoutine(runWeekCheck());
    }
    // Stored only now, because the week check above is decided on the previous count.
    timeLeft = *seconds;
    show(std::to_string(timeLeft));
    if (timeLeft > 0) retryDelay_ = FIRST_RETRY_SECONDS;
    else askAgainLater();
    // Replaces the bare number at once when the object is active, and takes off the first second.
    // An answer of 1 reaches zero here and asks again, which works because asking_ is already
    // cleared.
    updateTime();
    if (error) show(LanguageManager::getString("error_connection"));
}

engine::Routine BrimselTimeLeft::runWeekCheck() {
    const engine::Ref<BrimselTimeLeft> self = this;
    weekCheckRunning_ = true;
    // Requests made while a check runs collapse into one further pass, however many there were.
    do {
        weekCheckDue_ = false;
        co_await weekCheck();
    } while (self && weekCheckDue_);
    if (self) weekCheckRunning_ = false;
}

void BrimselTimeLeft::updateTime() {
    const bool shown = gameObject().activeInHierarchy();
    if (timeLeft > 0) {
        if (shown) show(countdownText(timeLeft));
        if (--timeLeft == 0) ask();
        return;
    }
    if (shown) {
        // Gives 0 to 4 dots: at 7.9 s the remainder is 2.
        const int dots = static_cast<int>(scene().time().time) % 5;
        std::string text = LanguageManager::getString("time_left") + " ";
        for (int i = 0; i < dots; ++i) text += ". ";
        show(text);
    }
}
