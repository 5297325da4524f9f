// The one way both command-line programs read their options: a table of
// the options a command takes, walked over its words.
//   --name          an option without a value
//   --name VALUE    an option with a value, or --name=VALUE
//   --              the words after it are texts, whatever they look like
// Every other word is a text, kept in order.  Plain C++: no machine.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace portalix {

// One option of a command: its name and what it fills in.
struct Option {
    enum class Takes { Nothing, Value };
    // Called with the option's name and its value ("" for one that takes
    // none); it may throw its caller's own failure for a bad value.
    using Handler = std::function<void(const std::string& name, const std::string& value)>;

    std::string name;  // "--title"
    Takes takes = Takes::Nothing;
    // A flag set when given; a value given at most once and never empty;
    // or a handler that does what it likes with the value.
    std::variant<bool*, std::optional<std::string>*, Handler> target;

    Option(std::string n, bool* flag) : name(std::move(n)), target(flag) {}
    Option(std::string n, std::optional<std::string>* once)
        : name(std::move(n)), takes(Takes::Value), target(once) {}
    Option(std::string n, Takes t, Handler h)
        : name(std::move(n)), takes(t), target(std::move(h)) {}
};

using OptionTable = std::vector<Option>;

// What is wrong with an option given, and which option (as typed).
struct OptionError {
    enum class Kind { Unknown, TakesNoValue, NeedsValue, GivenTwice };
    Kind kind;
    std::string option;
};

// "unknown option --x", "--json takes no value", ...: the option as typed
// with its control characters made visible.
std::string OptionErrorMessage(const OptionError& error);

struct WalkedWords {
    std::vector<std::string> texts;
    std::optional<OptionError> error;  // the first one; the walk stops there
};

// Whether a word of one dash ("-x", not "-" alone) is an option, and so
// unknown, or a text like any other.
enum class DashWords { AreOptions, AreTexts };

WalkedWords WalkOptions(std::span<const std::string> words, const OptionTable& table,
                        DashWords dashWords);

// Asked for whatever else the command line holds: --help (or -h) and
// --version.
inline constexpr std::array<std::string_view, 3> kAskedOptions = {"--help", "-h", "--version"};

// The first of kAskedOptions among `words` before "--".
std::optional<std::string> FirstAsked(std::span<const std::string> words);

}  // namespace portalix
