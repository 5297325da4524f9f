// When the terminal machine draws.  A change to the page goes out when the
// program waits (the end of its burst of writes), or once it has been held
// a whole frame while the program works on; frames follow each other at
// most one a frame time.  The first frame goes out at once: nothing before
// it is on the screen to be paced against.  Pure: the time is given.
#pragma once

#include <cstdint>
#include <optional>

namespace portalix {

class FramePacer {
  public:
    explicit FramePacer(int64_t frameNs) : frameNs_(frameNs) {}

    // A change not yet drawn is seen at `now`; seeing it again changes
    // nothing, the first sighting is when it began to wait.
    void changed(int64_t now) {
        if (!pendingSince_) pendingSince_ = now;
    }
    bool pending() const { return pendingSince_.has_value(); }

    // Whether to draw now, while the program works on.
    bool dueWorking(int64_t now) const {
        return pending() && frameFree(now) && now - *pendingSince_ >= frameNs_;
    }
    // Whether to draw now, while the program waits.
    bool dueWaiting(int64_t now) const { return pending() && frameFree(now); }
    // When a waiting program must wake to draw; nothing when no change waits.
    std::optional<int64_t> wakeAt() const {
        if (!pending()) return std::nullopt;
        return lastFrame_ ? *lastFrame_ + frameNs_ : *pendingSince_;
    }

    // The terminal was brought up to date at `now`; `sent` when that took
    // bytes (a frame that changed nothing on the screen is no frame).
    void drew(int64_t now, bool sent) {
        pendingSince_.reset();
        if (sent) lastFrame_ = now;
    }

  private:
    bool frameFree(int64_t now) const { return !lastFrame_ || now - *lastFrame_ >= frameNs_; }

    int64_t frameNs_;
    std::optional<int64_t> lastFrame_;
    std::optional<int64_t> pendingSince_;
};

}  // namespace portalix
