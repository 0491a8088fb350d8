#pragma once

#include <functional>
#include <string>

#include "data/GameServer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"

// The title's countdown to the next weekly painting. It asks the game server
// how many seconds are left, counts them down once a second (also while its
// label is hidden), shows growing dots while it has no time, and asks again
// when the count reaches zero; with `checkBrimselTimeIfZero` the answer that
// follows a zero also runs the week check, so the new painting is fetched.
//
// Unlike a plain "ask once at zero", a failed or zero answer is asked again
// after a growing pause, and at most one question and one week check run at
// a time, whatever the answers.
class BrimselTimeLeft : public engine::Component {
public:
    int timeLeft = 0;
    engine::Ref<engine::Label> timeLeftTxt;  // its own object's label when not set
    bool error = false;                      // an answer was not usable; never cleared
    std::string dayLabel = "d", hourLabel = "h", minuteLabel = "m", secondLabel = "s";
    bool checkBrimselTimeIfZero = false;

    GameServer server = GameServer::configured();
    // The week check; awaited, so a second one never starts while one runs.
    std::function<engine::Routine()> weekCheck;
    // The questions run on this component, which must stay active (the label's
    // object is hidden on most screens); its own one when not set.
    engine::Ref<engine::Component> host;

    static constexpr float FIRST_RETRY_SECONDS = 5;
    static constexpr float LONGEST_RETRY_SECONDS = 300;

    engine::Routine getTimeLeft();
    void updateTime();
    bool mustRecallTimer() const { return timeLeft < 0 && !error; }
    int getDayLeft() const { return timeLeft == 0 ? -1 : timeLeft / 86400; }

    // "time_left"'s text, then each non-zero part of `seconds` as days, hours,
    // minutes and seconds with its unit and a blank.
    std::string countdownText(int seconds) const;
    bool asking() const { return asking_; }
    bool weekCheckRunning() const { return weekCheckRunning_; }

protected:
    void awake() override;
    void start() override;

private:
    engine::Label* label();
    void show(const std::string& text);
    void ask();
    engine::Routine runWeekCheck();
    void askAgainLater();

    bool asking_ = false;
    bool weekCheckRunning_ = false;
    bool weekCheckDue_ = false;
    float retryDelay_ = FIRST_RETRY_SECONDS;
};
