#pragma once
// The usage-analytics client: the game only starts it and sends nothing of its own.
#include <string>

namespace services {

class Analytics {
public:
    // Starts the client once; later calls change nothing.
    void Start() {
        if (started_) return;
        started_ = true;
        ++starts_;
    }
    bool started() const { return started_; }
    int starts() const { return starts_; }

private:
    bool started_ = false;
    int starts_ = 0;
};

}  // namespace services
