/*
 * Turns measurements into cell text and prints the collected rows as one aligned table. Format,
 * Ratio and Verdict produce the strings for a Row, and SpreadOf condenses repeated runs for
 * Spread::text. A missing value travels as its reason and is printed in place of a number.
 * Printing groups and sorts the rows first, then measures every column before writing a line.
 */
#include "report_table.h"

#include <algorithm>
#include <cstdio>

#include "menu_run.h"

namespace bench {

namespace {

// Display width of UTF-8 text: one column per code point.
size_t Width(const std::string& s) {
    // Skips UTF-8 continuation bytes (10xxxxxx): a two-byte "é" counts once.
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Pad(const std::string& s, size_t width) {
    // The comparison guards the unsigned subtraction, which would wrap for text wider than the
    // column.
    return s + std::string(width > Width(s) ? width - Width(s) : 0, ' ');
}

}  // namespace

void ReportTable::print() const {
    // Rows in the order of their figure numbers, each with the rows that
    // continue it (those without a label).
    std::vector<std::vector<Row>> groups;
    for (const auto& r : rows_) {
        // The very first row opens a group even without a label, so back() is valid and no group
        // is empty.
        if (groups.empty() || !r.figure.empty()) groups.emplace_back();
        groups.back().push_back(r);
    }
    // Only the first two characters are compared, as text: "02" precedes "10". Groups that share
    // them keep the order in which they were added.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.front().figure.substr(0, 2) < b.front().figure.substr(0, 2);
    });
    // The header joins the rows so that its titles count towards the widths.
    std::vector<Row> all = {{"Benchmark", "Ours", "Reference", "Ratio", "Goal"}};
    for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
    size_t w[5] = {};
    for (const auto& r : all) {
        const std::string* cells[5] = {&r.figure, &r.ours, &r.reference, &r.ratio, &r.goal};
        for (int i = 0; i < 5; ++i) w[i] = std::max(w[i], Width(*cells[i]));
    }
    auto line = [&](const Row& r) {
        std::printf("%s | %s | %s | %s | %s\n", Pad(r.figure, w[0]).c_str(),
                    Pad(r.ours, w[1]).c_str(), Pad(r.reference, w[2]).c_str(),
                    Pad(r.ratio, w[3]).c_str(), r.goal.c_str());
    };
    line(all[0]);
    // "-+-" is as wide as " | ", which keeps the crossings under the bars.
    std::printf("%s-+-%s-+-%s-+-%s-+-%s\n", std::string(w[0], '-').c_str(),
                std::string(w[1], '-').c_str(), std::string(w[2], '-').c_str(),
                std::string(w[3], '-').c_str(), std::string(w[4], '-').c_str());
    for (size_t i = 1; i < all.size(); ++i) line(all[i]);
    std::fflush(stdout);
}

std::string Format(const Figure& f, const char* unit, int decimals) {
    if (!f.value) return f.missing;
    char buffer[64];
    // An empty unit also drops the space: 12.345 with "ms" and 1 decimal gives "12.3 ms", with ""
    // just "12.3". The unit must not be null.
    std::snprintf(buffer, sizeof buffer, "%.*f%s%s", decimals, *f.value, *unit ? " " : "", unit);
    return buffer;
}

std::string Spread::text(const char* unit, int decimals) const {
    if (!median.value) return median.missing;
    return Format(median, unit, decimals) + " (" + Format(least, "", decimals) + "-" +
           Format(most, "", decimals) + ")";
}

Spread SpreadOf(const std::vector<double>& values) {
    // minmax_element would return end iterators here, which must not be dereferenced.
    if (values.empty()) {
        const Figure none = Figure::None("n/a (run failed)");
        return {none, none, none};
    }
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return {Figure::Of(Median(values)), Figure::Of(*least), Figure::Of(*most)};
}

std::string Ratio(const Figure& ours, const Figure& reference) {
    if (!ours.value || !reference.value || *reference.value == 0) return "-";
    double r = *ours.value / *reference.value;
    char buffer[32];
    // Small ratios get two significant digits: 0.00123 prints as "0.0012", where two decimals
    // would show 0.00.
    std::snprintf(buffer, sizeof buffer, r < 0.01 ? "%.2g" : "%.2f", r);
    return buffer;
}

std::string Verdict(const std::string& goal, std::optional<bool> met) {
    // Without a verdict the goal stands alone, which differs from a goal that was missed.
    if (!met) return goal;
    return goal + (*met ? ": met" : ": MISSED");
}

}  // namespace bench
