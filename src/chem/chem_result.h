// What every reading and computation of the chemistry engine hands back:
// a value, or one error that says what is wrong and where.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace portalix::chem {

struct ChemError {
    std::string message;
    // 1-based, counted in characters (code points) of the text that was read;
    // 0 when the error belongs to no one place (an equation that cannot be
    // balanced, an amount given for no species).
    int column = 0;
};

template <class T>
class Result {
  public:
    Result(T value) : held_(std::move(value)) {}
    Result(ChemError error) : held_(std::move(error)) {}

    bool ok() const { return held_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(held_); }
    T& value() & { return std::get<0>(held_); }
    T&& value() && { return std::get<0>(std::move(held_)); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const ChemError& error() const { return std::get<1>(held_); }

  private:
    std::variant<T, ChemError> held_;
};

}  // namespace portalix::chem
