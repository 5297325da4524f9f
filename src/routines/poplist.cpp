#include "routines/poplist.h"

namespace portalix {

PopListLayout LayOutPopList(const std::string& title, int16_t& pageSize, int16_t itemCount,
                            const TextArray& items, std::string& placement) {
    int page = pageSize;
    const PopListLayout b = LayOutLongPopList(title, page, itemCount, items, placement);
    pageSize = static_cast<int16_t>(page);
    return b;
}

void POPLIST(Machine& m, std::string& title, int16_t& pageSize, int16_t itemCount,
             const TextArray& items, int16_t foreground, int16_t background,
             int16_t titleForeground, int16_t titleBackground, std::string& placement,
             int16_t& shadow, int16_t& selection, int16_t& result) {
    PopListRequest request;
    request.items = items;
    request.itemCount = itemCount;
    request.title = title;
    request.placement = placement;
    request.pageSize = pageSize;
    request.colours = PlainPalette({foreground, background}, {titleForeground, titleBackground});
    request.shadow = shadow;
    request.selection = selection;
    PopList list(m, std::move(request));
    const PopListResult answer = list.run();
    const PopListRequest& laidOut = list.laidOut();
    if (itemCount >= 1) {
        pageSize = static_cast<int16_t>(laidOut.pageSize);
        placement = laidOut.placement;
        shadow = laidOut.shadow;
    }
    selection = static_cast<int16_t>(answer.item);
    result = static_cast<int16_t>(answer.ended == Ended::Chosen ? answer.item : -1);
    title.clear();
}

}  // namespace portalix
