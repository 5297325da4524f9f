/*
 * Sorts a command's words into plain texts and options looked up in a table. WalkOptions splits an
 * option into name and value and hands both to Take, which checks them and writes through the
 * option's target, so values land in the caller's variables. The first error ends the walk;
 * targets filled before it stay filled. FirstAsked is a separate scan that needs no table.
 */
#include "command_line/option_walker.h"

#include <algorithm>

#include "command_line/shown_input.h"

namespace portalix {

namespace {

std::optional<OptionError> Take(const Option& option, const std::string& name,
                                const std::optional<std::string>& value) {
    using Kind = OptionError::Kind;
    if (option.takes == Option::Takes::Nothing && value)
        return OptionError{Kind::TakesNoValue, name};
    if (option.takes == Option::Takes::Value && !value) return OptionError{Kind::NeedsValue, name};
    if (auto* flag = std::get_if<bool*>(&option.target)) {
        **flag = true;
    } else if (auto* once = std::get_if<std::optional<std::string>*>(&option.target)) {
        // The constructor for this target sets Takes::Value, so a missing value has already
        // returned above; `--title=` arrives here as an empty string and is refused.
        if (value->empty()) return OptionError{Kind::NeedsValue, name};
        // A target the caller filled beforehand counts as given too.
        if (**once) return OptionError{Kind::GivenTwice, name};
        **once = *value;
    } else {
        std::get<Option::Handler>(option.target)(name, value.value_or(""));
    }
    return std::nullopt;
}

}  // namespace

std::string OptionErrorMessage(const OptionError& error) {
    const std::string shown = ShownInput(error.option);
    switch (error.kind) {
        case OptionError::Kind::Unknown:
            return "unknown option " + shown;
        case OptionError::Kind::TakesNoValue:
            return shown + " takes no value";
        case OptionError::Kind::NeedsValue:
            return shown + " needs a value";
        case OptionError::Kind::GivenTwice:
            return shown + " is given twice";
    }
    return shown;
}

WalkedWords WalkOptions(std::span<const std::string> words, const OptionTable& table,
                        DashWords dashWords) {
    WalkedWords walked;
    bool optionsEnd = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnd || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            if (!optionsEnd && dashWords == DashWords::AreOptions && word.size() > 1 &&
                word[0] == '-') {
                walked.error = OptionError{OptionError::Kind::Unknown, word};
                return walked;
            }
            walked.texts.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnd = true;
            continue;
        }
        // The first '=' splits: `--title=a=b` gives `--title` and `a=b`. Without one, npos makes
        // substr keep the whole word.
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&](const Option& o) { return o.name == name; });
        if (option == table.end()) {
            walked.error = OptionError{OptionError::Kind::Unknown, name};
            return walked;
        }
        std::optional<std::string> value;
        // An attached value is kept even for an option that takes none, so that Take can refuse
        // it. Otherwise the next word is consumed whatever it looks like, `--` included; if there
        // is none, Take reports NeedsValue.
        if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (option->takes == Option::Takes::Value && i + 1 < words.size())
            value = words[++i];
        walked.error = Take(*option, name, value);
        if (walked.error) return walked;
    }
    return walked;
}

std::optional<std::string> FirstAsked(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (word == "--") break;
        // Whole words are compared, so `--help` standing as another option's value also counts.
        if (std::find(kAskedOptions.begin(), kAskedOptions.end(), word) != kAskedOptions.end())
            return word;
    }
    return std::nullopt;
}

}  // namespace portalix
