/*
 * Runs a PopList from positional arguments and copies its outcome back into them. Colours,
 * placement and page size go into a request; the adjusted values come back from the box after the
 * run.
 */
#include "routines/poplist.h"

#include "toolkit/placement.h"

namespace portalix {

PopListLayout LayOutPopList(const std::string& title, int16_t& pageSize, int16_t itemCount,
                            const TextArray& items, std::string& placement) {
    // The layout takes the page size as an int it may change, so a wider local stands in and is
    // narrowed back afterwards.
    int page = pageSize;
    const PopListLayout b =
        LayOutLongPopList(title, page, itemCount, items, ReadPlacement(placement, 2));
    pageSize = static_cast<int16_t>(page);
    placement = LaidOutPlacementText(placement, b.top - 1, b.left);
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
    request.placement = ReadPlacement(placement, 2);
    request.pageSize = pageSize;
    request.colours = PlainPalette({foreground, background}, {titleForeground, titleBackground});
    request.shadow = shadow;
    request.selection = selection;
    PopList list(m, std::move(request));
    const PopListResult answer = list.run();
    const PopListRequest& laidOut = list.laidOut();
    // With no items the page size, placement and shadow stay as the caller gave them; the
    // selection, result and title are still written.
    if (itemCount >= 1) {
        pageSize = static_cast<int16_t>(laidOut.pageSize);
        placement = LaidOutPlacementText(placement, list.layout().top - 1, list.layout().left);
        shadow = laidOut.shadow;
    }
    selection = static_cast<int16_t>(answer.item);
    // Only a list that ended as Chosen reports its item: item 3 gives 3, any other ending -1,
    // whatever the selection holds.
    result = static_cast<int16_t>(answer.ended == Ended::Chosen ? answer.item : -1);
    title.clear();
}

}  // namespace portalix
