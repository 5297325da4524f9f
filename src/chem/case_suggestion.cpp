#include "chem/case_suggestion.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chem/elements.h"
#include "chem/substance_names.h"

namespace portalix::chem {

namespace {

// Longer texts are not tried: the casings to try grow with the letters.
constexpr size_t kMaxSuggestedBytes = 40;
constexpr int kMaxCandidates = 200;
constexpr size_t kMaxSuggestions = 3;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct Search {
    std::string_view text;
    const std::function<bool(std::string_view)>& reads;
    std::string candidate;
    // The formulas of named substances found, with the letters changed, and
    // the best of the others.
    std::vector<std::pair<int, std::string>> school;
    std::string other;
    int otherChanged = 1 << 30;
    int tried = 0;

    void Consider() {
        if (candidate == text || ++tried > kMaxCandidates || !reads(candidate)) return;
        int changed = 0;
        for (size_t i = 0; i < text.size(); ++i) changed += candidate[i] != text[i];
        if (IsSchoolFormula(candidate)) {
            school.emplace_back(changed, candidate);
        } else if (changed < otherChanged) {
            otherChanged = changed;
            other = candidate;
        }
    }

    // Every way of reading the letters from `at` on as element symbols.
    void From(size_t at) {
        if (tried > kMaxCandidates) return;
        if (at == text.size()) return Consider();
        if (!IsLetter(text[at])) {
            candidate[at] = text[at];
            return From(at + 1);
        }
        const char first = Upper(text[at]);
        candidate[at] = first;
        if (FindElement(std::string_view(&first, 1))) From(at + 1);
        if (at + 1 < text.size() && IsLetter(text[at + 1])) {
            const char pair[2] = {first, Lower(text[at + 1])};
            if (FindElement(std::string_view(pair, 2))) {
                candidate[at + 1] = pair[1];
                From(at + 2);
            }
        }
    }
};

}  // namespace

std::string CaseSuggestion(std::string_view text,
                           const std::function<bool(std::string_view)>& reads, bool schoolOnly) {
    if (text.empty() || text.size() > kMaxSuggestedBytes) return {};
    Search search{text, reads, std::string(text), {}, {}};
    search.From(0);
    if (search.school.empty()) return schoolOnly ? std::string() : search.other;
    // Both are taught (co: Co or CO): each is named, the nearest first.
    std::stable_sort(search.school.begin(), search.school.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string said;
    for (size_t i = 0; i < search.school.size() && i < kMaxSuggestions; ++i)
        said.append(i ? " or " : "").append(search.school[i].second);
    return said;
}

}  // namespace portalix::chem
