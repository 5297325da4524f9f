// PopList: a framed list under a title row, showing a page of items at a
// time and scrolling through longer lists, worked with the keyboard
// (arrows, Page Up, Page Down, Home, End, first letter, Enter, Esc, the
// request's end keys) or the mouse.  The window stays on the screen after
// `run` returns.  Each list keeps its own working state, so one list may be
// opened while another one runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/box_ending.h"
#include "toolkit/palette.h"
#include "toolkit/placement.h"
#include "toolkit/text_array.h"

namespace portalix {

// Where the list goes and how wide it is.
struct PopListLayout {
    int16_t width = 0;  // interior columns
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

// The part of an item shown on screen: a character 0 after the first
// position starts a hidden tail.
std::string ShownItem(const std::string& item);

// Lowers `pageSize` to `itemCount` when larger.
PopListLayout LayOutLongPopList(const std::string& title, int& pageSize, int itemCount,
                                const TextArray& items, const Placement& placement);

struct PopListRequest {
    // Item k (1 for the first) is the element at the lower bound + k - 1.
    TextArray items;
    int itemCount = 0;
    std::string title;
    // A cell places the title's frame line and the first interior column.
    Placement placement;
    int pageSize = 1;  // items shown at a time, at most `itemCount`
    Palette colours;   // frame and items, title row, selection bar
    int16_t shadow = 0;
    int selection = 1;  // the item highlighted first; outside the list, item 1
    // Keys (such as F1) that end the list with the highlighted item kept.
    std::vector<std::string> endKeys;
    // For a list of items with marks (a check list): Space, or a click on
    // an item, which then takes the bar, calls it with the item, for the
    // caller to change the item's mark in its text; the page is drawn
    // again.  A click then never accepts.  None: the usual list.
    std::function<void(int item)> mark;
    // The first letter an item is found by is looked for from this column
    // of its text (past a mark in front of it).
    int searchFrom = 0;
};

struct PopListResult {
    Ended ended = Ended::Cancelled;
    int item = 0;     // Chosen: the chosen item; EndKey: the highlighted one; else 0
    int endKey = -1;  // EndKey: which of the request's end keys, 0 for the first
};

class PopList {
  public:
    PopList(Machine& m, PopListRequest request);
    // Shows the list and works it until it ends.  A list of no items ends
    // at once as cancelled, with nothing drawn.
    PopListResult run();
    // The request as the list laid it out: the page size lowered to the
    // item count, the title centred, the shadow as
    // the window maker left it.
    const PopListRequest& laidOut() const { return request_; }
    // Where `run` drew the list (a list of no items: nothing).
    const PopListLayout& layout() const { return layout_; }

  private:
    // The value of `barItem_` that says no valid bar is on the screen, so
    // the next drawing repaints the whole page.
    static constexpr int kNoBar = 0;

    void showPointer();
    void hidePointer();
    bool scrolls() const { return request_.pageSize < request_.itemCount; }
    std::string itemRow(int item) const;
    void drawScrollMarks();
    void drawList();
    void showPageFrom(int first);
    void goTo(int item);
    void letterSearch(char key);
    void markSelection();
    bool readClick(std::string& key);
    void home();
    void end();
    void down();
    void up();
    void pageUp();
    void pageDown();
    void handleExtended(int code);
    void open();

    Machine& m_;
    PopListRequest request_;
    PopListLayout layout_;
    int16_t listAttribute_ = 0, highlightAttribute_ = 0;
    // Between two keys: firstVisible_..lastVisible_ is the page on the
    // screen, pageSize items within 1..itemCount; `selection_` lies in it
    // and carries the bar, which stands on row `barRow_`, and barItem_ ==
    // selection_.  A step changes `selection_` and perhaps the page, then
    // drawList restores all of this.  Counts are whole ints: a long list
    // may hold more items than 16 bits count.
    int selection_ = 1;
    int firstVisible_ = 1, lastVisible_ = 1;
    int barItem_ = kNoBar;  // the item the bar is drawn on, or kNoBar
    int barRow_ = 0;
    int16_t mousePresent_ = 0;
    bool placePointer_ = false;
    // Keeps MouseShow and MouseHide strictly alternating.
    bool pointerShown_ = false;
};

}  // namespace portalix
