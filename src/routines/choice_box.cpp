/*
 * Wraps PromptBox in positional arguments: they are packed into a request, the box runs, and the
 * texts as laid out are written back over the caller's strings. The placement travels as a text,
 * parsed before the layout and rewritten from the resulting position.
 */
#include "routines/choice_box.h"

#include "text/colours.h"
#include "toolkit/placement.h"

namespace portalix {

ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines, std::string& placement,
                                std::string& title, std::string& caption1, std::string& caption2) {
    // The parsed placement selects another overload, so this is no recursion.
    const ChoiceBoxLayout b =
        LayOutChoiceBox(lastLine, lines, ReadPlacement(placement, 1), title, caption1, caption2);
    placement = LaidOutPlacementText(placement, b.top - 1, b.left);
    return b;
}

void ChoiceBox(Machine& m, int16_t lastLine, const TextArray& lines, std::string& placement,
               std::string& title, std::string& caption1, const std::string& hotKeys1,
               std::string& caption2, const std::string& hotKeys2, int16_t scheme,
               int16_t& choice) {
    PromptBoxRequest request;
    // `lastLine` is an inclusive offset: 2 with a lower bound of 1 takes elements 1 to 3, and -1
    // takes none.
    for (int i = 0; i <= lastLine; ++i) request.lines.push_back(lines.at(lines.lowerBound + i));
    request.title = title;
    request.buttons = {{{caption1, hotKeys1}, {caption2, hotKeys2}}};
    request.placement = ReadPlacement(placement, 1);
    // The colour numbers as the program sets them at start.
    request.colours = SchemePalette(scheme, kColourNumbers);
    request.highlighted = choice;
    PromptBox box(m, std::move(request));
    const PromptBoxResult answer = box.run();
    // The request was moved into the box, so the final title and captions are read from there.
    const PromptBoxRequest& laidOut = box.laidOut();
    placement = LaidOutPlacementText(placement, box.layout().top - 1, box.layout().left);
    title = laidOut.title;
    caption1 = laidOut.buttons[0].caption;
    caption2 = laidOut.buttons[1].caption;
    choice = static_cast<int16_t>(answer.button);
}

}  // namespace portalix
