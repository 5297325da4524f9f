// What every reading and computation of the chemistry engine hands back:
// a value, or one error that says what is wrong and where.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace portalix::chem {

// One fault in a text.
struct ChemFault {
    std::string message;
    int column = 0;
};

struct ChemError {
    std::string message;
    // 1-based, counted in characters (code points) of the text that was read;
    // 0 when the error belongs to no one place (an equation that cannot be
    // balanced, an amount given for no species).
    int column = 0;
    // The faults found after the first in the same reading, in text order
    // (a line with two unknown symbols reports both).
    std::vector<ChemFault> more = {};

    // Records a fault: the first becomes message and column, the others join `more`.
    void add(bool& any, std::string faultMessage, int faultColumn) {
        if (!any) {
            message = std::move(faultMessage);
            column = faultColumn;
            more.clear();
            any = true;
        } else {
            more.push_back({std::move(faultMessage), faultColumn});
        }
    }
    // Records every fault of `other`.
    void add(bool& any, const ChemError& other) {
        add(any, other.message, other.column);
        for (const ChemFault& f : other.more) more.push_back(f);
    }
};

// A value or an error: a ChemError, or for a question of several fields
// the field's error (question.h).
template <class T, class E = ChemError>
class Result {
  public:
    Result(T value) : held_(std::move(value)) {}
    Result(E error) : held_(std::move(error)) {}

    bool ok() const { return held_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(held_); }
    T& value() & { return std::get<0>(held_); }
    T&& value() && { return std::get<0>(std::move(held_)); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const E& error() const { return std::get<1>(held_); }

  private:
    std::variant<T, E> held_;
};

}  // namespace portalix::chem
