// The one table the benchmarks print: a row per figure and reference, with
// our figure, the reference's, their ratio and the goal's verdict.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string figure, ours, reference, ratio, goal;
};

class ReportTable {
  public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    void print() const;

  private:
    std::vector<Row> rows_;
};

inline const char* kNotBuilt = "n/a (not built)";
inline const char* kNotInstalled = "n/a (not installed)";

// A measured value, or the reason there is none.
struct Figure {
    std::optional<double> value;
    std::string missing = "n/a";
    static Figure Of(double v) { return Figure{v, {}}; }
    static Figure None(std::string why) { return Figure{std::nullopt, std::move(why)}; }
};

std::string Format(const Figure& f, const char* unit, int decimals);

// Repeated runs of one figure: the median, with the least and the most.
struct Spread {
    Figure median, least, most;
    // "6045990 lines/s (5901234-6100000)"
    std::string text(const char* unit, int decimals) const;
};
Spread SpreadOf(const std::vector<double>& values);
// ours / reference, or "-" when either is missing.
std::string Ratio(const Figure& ours, const Figure& reference);
std::string Verdict(const std::string& goal, std::optional<bool> met);

}  // namespace bench
