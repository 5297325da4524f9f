/*
 * Weighs a repeat sequence against plain copies, and sizes a run by building it, so the size
 * matches the string RepeatedRun returns.
 */
#include "platform/terminal_runs.h"

#include "unicode/utf8.h"

namespace portalix {

bool Repeatable(std::string_view text, Repeats repeats) {
    if (text.empty() || repeats == Repeats::None) return false;
    const Utf8Char c = DecodeUtf8(text, 0);
    if (repeats == Repeats::Ascii && c.code >= 0x80) return false;
    return c.wellFormed && c.length == text.size() && !IsControlCharacter(c.code);
}

std::optional<std::string> RepeatedRun(std::string_view text, int count, Repeats repeats) {
    if (count < 2 || !Repeatable(text, repeats)) return std::nullopt;
    std::string run(text);
    run += "\x1b[";
    // A repeat without a number means one, so two copies need none.
    if (count > 2) run += std::to_string(count - 1);
    run += 'b';
    // A tie goes to plain copies: five of `a` take 5 bytes either way, six take 5 against 6.
    if (run.size() >= text.size() * static_cast<size_t>(count)) return std::nullopt;
    return run;
}

size_t RunBytes(std::string_view text, int count, Repeats repeats) {
    if (auto run = RepeatedRun(text, count, repeats)) return run->size();
    return text.size() * static_cast<size_t>(count);
}

}  // namespace portalix
