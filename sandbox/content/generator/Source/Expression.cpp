/*
 * Replaces variables and calculations in texts and evaluates integer expressions. `substitute`
 * scans for dollar signs and hands bracketed parts to `calculate`, which chooses between
 * alternatives, a plain variable and an expression. `evaluate` strips the spaces and runs the
 * `Evaluator`, whose methods call each other from the loosest operator to the tightest and consume
 * the text from the front. Faults go to the row's `fail`, which must not return.
 */
#include "Source/Expression.h"

#include <cctype>

namespace content {
namespace {

// Returns a reference into `variables`, which must outlive its use.
const std::string& lookUp(std::string_view name, const Variables& variables, const Row& row) {
    const auto found = variables.find(name);
    if (found == variables.end()) row.fail(fmt::format("there is no variable \"{}\"", name));
    return found->second;
}

/// Reads comparisons of sums of products, by recursive descent.
class Evaluator {
public:
    // Keeps a view and references, so the text, the variables and the row must outlive the
    // evaluator.
    Evaluator(std::string_view text, const Variables& variables, const Row& row)
        : m_rest(text), m_variables(variables), m_row(row) {}

    // Text left over is a fault. In `1<2<3` the comparison takes `1<2` and `<3` remains, so
    // comparisons cannot be chained without brackets.
    int64_t whole() {
        const int64_t value = comparison();
        if (!m_rest.empty()) m_row.fail(fmt::format("cannot calculate \"{}\"", m_rest));
        return value;
    }

private:
    // Consumes the symbol only on a match, so callers can try one symbol after another.
    bool accept(std::string_view symbol) {
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) m_row.fail(fmt::format("\"{}\" is missing in a calculation", symbol));
    }

    int64_t comparison() {
        const int64_t left = sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        // Symbols of two characters are tried before `<` and `>`; otherwise `<=` would be taken as
        // `<` and leave a stray `=`. A comparison gives 1 or 0.
        if (accept("<=")) return left <= sum();
        if (accept(">=")) return left >= sum();
        if (accept("<")) return left < sum();
        if (accept(">")) return left > sum();
        return left;
    }

    // Works from left to right, so 7-2-1 is 4.
    int64_t sum() {
        int64_t value = product();
        while (true) {
            if (accept("+")) {
                value += product();
            } else if (accept("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    // Division drops the fraction towards zero and a remainder takes the sign of the left side:
    // -7/2 is -3 and -7%2 is -1.
    int64_t product() {
        int64_t value = factor();
        while (true) {
            if (accept("*")) {
                value *= factor();
            } else if (accept("/")) {
                value /= divisor();
            } else if (accept("%")) {
                value %= divisor();
            } else {
                return value;
            }
        }
    }

    int64_t divisor() {
        const int64_t value = factor();
        if (value == 0) m_row.fail("division by zero");
        return value;
    }

    int64_t factor() {
        // The minus binds to the next factor alone, which also allows `2*-3`.
        if (accept("-")) return -factor();
        // Tested with its bracket and before names, so a variable called `min` still works where
        // no bracket follows.
        if (accept("min(")) return orderedArguments().first;
        if (accept("max(")) return orderedArguments().second;
        if (accept("(")) {
            const int64_t value = comparison();
            expect(")");
            return value;
        }
        const std::string_view name(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), isNameLetter));
        m_rest.remove_prefix(name.size());
        if (name.empty()) m_row.fail("a number is missing in a calculation");
        // A first digit makes it a number, anything else a variable. The variable's value must
        // itself be an integer; an expression stored in it is not calculated.
        const bool isLiteral = std::isdigit(static_cast<unsigned char>(name.front()));
        return m_row.toInteger(isLiteral ? name : lookUp(name, m_variables, m_row));
    }

    // The opening bracket is already consumed along with the function's name; this takes the rest
    // up to the closing one.
    std::pair<int64_t, int64_t> orderedArguments() {
        const int64_t first = comparison();
        expect(",");
        const int64_t second = comparison();
        expect(")");
        return {std::min(first, second), std::max(first, second)};
    }

    std::string_view m_rest;
    const Variables& m_variables;
    const Row& m_row;
};

/// The text for what stands between "$(" and ")".
std::string calculate(std::string_view inside, const Variables& variables, const Row& row) {
    if (const auto choices = splitText(inside, '|'); choices.size() > 1) {
        const auto count = std::ssize(choices) - 1;
        // Choices count from 1 and wrap around in both directions. With three choices, 5 gives
        // index 4 and so the second; 0 gives index -1 and so the third. The double remainder keeps
        // the index from being negative.
        const int64_t index = evaluate(choices.front(), variables, row) - 1;
        // The chosen text may contain variables itself, and the others are not looked at.
        return substitute(choices[1 + (index % count + count) % count], variables, row);
    }
    // A plain name is returned as it is, so its value need not be a number. This form also lets
    // letters follow a variable directly.
    if (const auto found = variables.find(inside); found != variables.end()) return found->second;
    const auto parts = splitText(inside, ':');
    // The digits are a minimum width filled with zeros: `$(7+5:3)` gives 012.
    const int digits = parts.size() > 1 ? std::max(1, row.toInteger(parts.back())) : 1;
    return fmt::format("{:0{}}", evaluate(parts.front(), variables, row), digits);
}

// Expects `text` to begin with the opening bracket and returns the position of its partner: 6 for
// `(a(b)c)d`.
size_t closingBracket(std::string_view text, const Row& row) {
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return at;
    }
    row.fail("\"$(\" is not closed");
}

}  // namespace

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

int64_t evaluate(std::string_view expression, const Variables& variables, const Row& row) {
    std::string compact(expression);
    // The evaluator does not skip blanks, so they are removed beforehand; `compact` lives until
    // `whole` has returned.
    std::erase(compact, ' ');
    return Evaluator(compact, variables, row).whole();
}

// Goes through the text once. A variable's value is appended without being scanned again, so
// dollar signs in it stay as they are.
std::string substitute(std::string_view text, const Variables& variables, const Row& row) {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('(')) {
            const size_t end = closingBracket(text, row);
            result += calculate(text.substr(1, end - 1), variables, row);
            text.remove_prefix(end + 1);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            // Takes the longest run of name letters, so `$a_1` means the variable `a_1` and not
            // `a`.
            const std::string_view name(text.begin(), std::find_if_not(text.begin(), text.end(), isNameLetter));
            result += lookUp(name, variables, row);
            text.remove_prefix(name.size());
        } else {
            // `$$` gives one dollar sign. Before anything else, such as a digit or the end of the
            // text, the sign stands for itself.
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return result += text;
}

}  // namespace content
