// How a box was left, for the boxes' typed results.
#pragma once

namespace portalix {

enum class Ended {
    Chosen,     // Enter, or a click on the highlighted item or button
    Cancelled,  // Esc, or a click outside the box
    EndKey,     // one of the request's end keys
    Refused,    // LineInput: a paste longer than the field holds, refused whole
    Clicked,    // LineInput: a click outside the box, where the request asks for it
};

}  // namespace portalix
