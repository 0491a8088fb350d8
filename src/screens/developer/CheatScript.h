#pragma once

#include "platform/core/Component.h"

// The fake-victory button of admin builds: the running level ends as won,
// with every reward and save a real win brings.
class CheatScript : public engine::Component {
public:
    void fakeVictory();
};
