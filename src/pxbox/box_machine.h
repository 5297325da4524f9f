// The machine a pxbox box runs on: the terminal's, with the keys a script's
// user expects of a dialog added to the toolkit's own, and a time limit.
// Everything else passes straight through.
#pragma once

#include "platform/forwarding_machine.h"

namespace portalix {

class BoxMachine : public ForwardingMachine {
  public:
    struct Options {
        // Tab and Shift+Tab move between buttons, Space presses one.
        bool buttonKeys = false;
        // Seconds without a key after which the box is cancelled; 0 never.
        double timeout = 0;
    };
    BoxMachine(Machine& inner, const Options& options);

    // True once the time limit ended the box.
    bool timedOut() const { return timedOut_; }

    std::string readKey() override;
    void idle(double seconds) override;
    FileNews idleWatching(const std::string& path, double seconds) override;

  private:
    // Seconds since the box began, from the time of day (across midnight).
    double elapsed();
    // A wait of `seconds` cut to what is left of the time limit.
    double limited(double seconds);

    Options options_;
    double lastReading_ = -1, elapsed_ = 0, lastKeyAt_ = 0;
    bool timedOut_ = false;
};

}  // namespace portalix
