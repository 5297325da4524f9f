// One run of a menu program through the menu interaction: the menu drawn,
// some Downs, Enter; with what was sent in each part.
#pragma once

#include <string>
#include <vector>

#include "page_frames.h"
#include "pty_session.h"

namespace bench {

struct MenuRun {
    bool ok = false;  // drawn, and ended by itself after Enter
    Traffic draw, downs;
    std::vector<Traffic> steps;  // what each Down brought
    double firstByte = -1;
    long peakKb = 0;
    std::string result;
    std::vector<Page> pages;  // after the drawing and after each Down
};

MenuRun RunMenu(const LaunchOptions& options, int downs);

// The same interaction, run `repeats` times: median of each figure.
MenuRun RunMenuRepeated(const LaunchOptions& options, int downs, int repeats);

double Median(std::vector<double> values);
double Percentile(std::vector<double> values, double p);

}  // namespace bench
