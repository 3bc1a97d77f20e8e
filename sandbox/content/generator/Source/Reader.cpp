/*
 * Turns a folder of text files into a flat list of rows. Each file is joined into logical lines,
 * which the `Lexer` cuts into words and the `Parser` nests into statements. The `Expander` first
 * collects the macros of all files and then runs the statements, repeating loops, testing
 * conditions and replacing macro calls until plain rows remain. Every row carries its place, both
 * for reporting faults and for finding the macros of its area.
 */
#include "Source/Reader.h"

#include <fstream>

#include "Source/Expression.h"

namespace content {
namespace {

/// Cuts one logical line into words.
class Lexer {
public:
    // The row without words is there for its place, at which faults are reported.
    Lexer(std::string_view line, const std::string& place) : m_rest(line), m_place(place, {}) {}

    std::vector<Word> words() {
        std::vector<Word> words;
        while (true) {
            while (atBlank()) m_rest.remove_prefix(1);
            // A `#` in the middle of a line needs a blank after it to start a comment, so a word
            // such as `#ff8800` is kept. At the start of a line any `#` will do.
            const bool atComment = m_rest.starts_with("# ") || (words.empty() && m_rest.starts_with('#'));
            if (m_rest.empty() || atComment) return words;
            words.push_back(word());
        }
    }

private:
    bool atBlank() const { return m_rest.starts_with(' ') || m_rest.starts_with('\t'); }

    char next() {
        // Reached inside quotes alone, since `bare` checks for the end itself.
        if (m_rest.empty()) m_place.fail("a quote is not closed");
        const char letter = m_rest.front();
        m_rest.remove_prefix(1);
        return letter;
    }

    Word word() {
        Word word;
        const std::string_view name(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), isNameLetter));
        const std::string_view after = m_rest.substr(name.size());
        // `==` is excluded so that a comparison such as `a==b` stays one word and does not become
        // the option `a`.
        if (!name.empty() && after.starts_with('=') && !after.starts_with("==")) {
            word.key = name;
            m_rest = after.substr(1);
        }
        // Remembered because an empty quoted word survives `fill` and a quoted range is not
        // counted through.
        word.quoted = m_rest.starts_with('"') || m_rest.starts_with('\'');
        word.value = word.quoted ? quoted() : bare();
        return word;
    }

    std::string quoted() {
        const char quote = next();
        std::string value;
        for (char letter = next(); letter != quote; letter = next()) {
            if (letter == '\\') {
                letter = next();
                // `\n` is a line break; any other character after a backslash stands for itself,
                // including the quote and the backslash.
                if (letter == 'n') letter = '\n';
            }
            value += letter;
        }
        return value;
    }

    /// Blanks inside brackets belong to the word.
    std::string bare() {
        std::string value;
        // `$(a + b)x` is one word. If a bracket is not closed, the word runs to the end of the
        // line.
        for (int depth = 0; !m_rest.empty() && (depth > 0 || !atBlank());) {
            value += next();
            depth += (value.back() == '(') - (value.back() == ')');
        }
        return value;
    }

    std::string_view m_rest;
    Row m_place;
};

std::vector<Row> readLines(const std::filesystem::path& file, const std::string& name) {
    std::vector<Row> lines;
    std::ifstream stream(file);
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        // Fixed before lines are joined, so a long row is reported at its first line.
        const std::string place = fmt::format("{}:{}", name, number);
        // A backslash at the end joins the next line, repeatedly if that ends with one too.
        // Counting the joined lines here keeps later places right.
        for (std::string more; text.ends_with('\\') && std::getline(stream, more); ++number) {
            text.back() = ' ';
            text += more;
        }
        // Blank lines and comments are dropped, so every row that reaches the parser has a first
        // word.
        if (auto words = Lexer(text, place).words(); !words.empty()) lines.emplace_back(place, std::move(words));
    }
    return lines;
}

/// A row, or the head of a `for`, `if` or `define` with the statements under it.
struct Statement {
    Row head;
    std::vector<Statement> body;

    // Needs a head with at least one word, which `readLines` and `Parser::statement` ensure.
    const std::string& kind() const { return head.words().front().value; }
};

class Parser {
public:
    explicit Parser(std::vector<Row> lines) : m_lines(std::move(lines)) {}

    /// The statements up to the `end` of `opener`, or without one up to the end of the file.
    std::vector<Statement> block(const Row* opener = nullptr) {
        std::vector<Statement> statements;
        while (m_next < m_lines.size()) {
            // `m_next` is shared with the nested calls through `statement`, so an inner block
            // leaves it behind its own `end`. The lines themselves do not change, so the reference
            // stays valid.
            const Row& line = m_lines[m_next++];
            if (line.words().front().is("end")) {
                if (!opener) line.fail("this \"end\" ends nothing");
                return statements;
            }
            statements.push_back(statement(line));
        }
        if (opener) opener->fail("\"end\" is missing");
        return statements;
    }

private:
    // A head with a `:` word takes the rest of its line as its body and needs no `end`; without
    // one it takes the lines below. The rest is parsed as a statement too, so `for x in a b : if
    // $x==a : ...` nests.
    Statement statement(const Row& line) {
        const auto& words = line.words();
        // Can happen only when nothing follows the colon of a head.
        if (words.empty()) line.fail("a row is missing after \":\"");
        if (!words.front().is("for") && !words.front().is("if") && !words.front().is("define")) return {line, {}};
        const auto colon = std::find_if(words.begin(), words.end(), [](const Word& word) { return word.is(":"); });
        if (colon == words.end()) return {line, block(&line)};
        return {Row(line.place(), {words.begin(), colon}), {statement(Row(line.place(), {colon + 1, words.end()}))}};
    }

    std::vector<Row> m_lines;
    size_t m_next = 0;
};

/// What a statement sees while it is written out.
struct Scope {
    // Scopes are passed by value into blocks and macro bodies, so what these set is gone when they
    // end.
    Variables variables;
    /// The words of the macro call that no parameter took: `$*`.
    std::vector<Word> rest;
    /// The line of the outermost macro call, at which all its rows are reported.
    std::string callPlace;
    // Counts nested macro calls, not blocks.
    int depth = 0;
};

class Expander {
public:
    /// A macro serves every file of its area, and those of the area "base" serve all.
    void define(const Statement& macro) {
        Row head = macro.head;
        head.take("define");
        const std::string name = head.take("the macro's name");
        // After the two takes the head holds just the parameters. The key joins area and name:
        // `button` from `ui/menu.txt` is stored as `ui/button`. A second definition does not
        // replace the first.
        const auto [known, isNew] = m_macros.emplace(areaOf(head) + name, Statement{head, macro.body});
        if (!isNew) head.fail(fmt::format("the macro {} is defined at {} already", name, known->second.head.place()));
    }

    // The scope is a copy that lasts for this list: a `let` affects the statements after it and
    // the blocks inside them, but not the caller's.
    void run(const std::vector<Statement>& statements, Scope scope) {
        for (const Statement& statement : statements) {
            // `readSources` has already collected the macros at the top level of each file.
            if (statement.kind() == "define") continue;
            Row row = fill(statement.head, scope);
            // Nothing is left if, for instance, the row was just `$*` and the call had no further
            // words.
            if (row.words().empty()) continue;
            // Read after substitution, so a variable can supply the kind or the macro's name.
            const std::string kind = row.words().front().value;
            if (kind == "for") {
                loop(row, statement.body, scope);
            } else if (kind == "if") {
                row.take("if");
                if (evaluate(row.spelling(), scope.variables, row) != 0) run(statement.body, scope);
            } else if (kind == "let") {
                // All values were filled in before the first is assigned, so in `let a=1 b=$a` the
                // `b` gets the former `a`.
                for (const Word& word : row.words()) scope.variables[word.key] = word.value;
            } else if (const Statement* macro = findMacro(kind, row)) {
                call(*macro, row, scope);
            } else {
                m_rows.push_back(std::move(row));
            }
        }
    }

    std::vector<Row> takeRows() { return std::move(m_rows); }

private:
    // `ui/menu.txt:12` gives `ui/`. Without a slash `npos + 1` is 0, so files directly in the
    // folder share the empty area.
    static std::string areaOf(const Row& row) { return row.place().substr(0, row.place().find('/') + 1); }

    // An area's own macro hides one of the same name in "base". Rows inside a macro bear the place
    // of the outermost call, so the area searched is that of the caller and not that of the macro.
    const Statement* findMacro(const std::string& name, const Row& row) const {
        for (const std::string& area : {areaOf(row), std::string("base/")}) {
            if (const auto found = m_macros.find(area + name); found != m_macros.end()) return &found->second;
        }
        return nullptr;
    }

    static Row fill(const Row& line, const Scope& scope) {
        const Row place(scope.callPlace.empty() ? line.place() : scope.callPlace, {});
        std::vector<Word> words;
        for (Word word : line.words()) {
            // Inserts whole words, which keeps their keys and quotes; substituting text would lose
            // both.
            if (word.is("$*")) {
                words.insert(words.end(), scope.rest.begin(), scope.rest.end());
                continue;
            }
            word.value = substitute(word.value, scope.variables, place);
            // An unquoted word that becomes empty is dropped along with its key, so `width=$w`
            // vanishes when `w` is empty, while `""` stays.
            if (word.quoted || !word.value.empty()) words.push_back(std::move(word));
        }
        return {place.place(), std::move(words)};
    }

    static std::vector<std::string> loopValues(const Row& row) {
        std::vector<std::string> values;
        for (const Word& word : row.words()) {
            const size_t dots = word.quoted ? std::string::npos : word.value.find("..");
            if (dots == std::string::npos) {
                values.push_back(word.value);
                continue;
            }
            // Both ends are included: `1..3` gives 1, 2 and 3, and `3..1` gives nothing.
            const int last = row.toInteger(word.value.substr(dots + 2));
            for (int value = row.toInteger(word.value.substr(0, dots)); value <= last; ++value) {
                values.push_back(std::to_string(value));
            }
        }
        return values;
    }

    /// `for [COUNTER,]NAME in VALUES`.
    void loop(Row row, const std::vector<Statement>& body, Scope scope) {
        row.take("for");
        const auto names = splitText(row.take("the loop's variable"), ',');
        if (row.take("\"in\"") != "in") row.fail("\"in\" is missing");
        int counter = 0;
        for (const std::string& value : loopValues(row)) {
            // With one name, front and back are the same variable, so the counter must be set
            // first and the value then replaces it. `for i,x in a b` gives `i` 1 and 2 and `x` a
            // and b.
            scope.variables[names.front()] = std::to_string(++counter);
            scope.variables[names.back()] = value;
            run(body, scope);
        }
    }

    void call(const Statement& macro, Row row, const Scope& caller) {
        constexpr int kDeepestCall = 16;
        // Stops endless recursion; the outermost call has depth 0, so 17 calls may nest.
        if (caller.depth > kDeepestCall) row.fail("a macro calls itself");
        row.take("the macro's name");
        Scope scope{.callPlace = row.place(), .depth = caller.depth + 1};
        // The body also sees the caller's variables; parameters of the same name replace them
        // below.
        scope.variables = caller.variables;
        for (const Word& parameter : macro.head.words()) {
            if (parameter.key.empty()) {
                scope.variables[parameter.value] = row.take(parameter.value);
            } else {
                const auto given = row.takeOption(parameter.key);
                // Defaults are filled in at the call and in order, so one may use an earlier
                // parameter, as in `define box w h=$w`.
                scope.variables[parameter.key] = given ? *given : substitute(parameter.value, scope.variables, row);
            }
        }
        // Words that no parameter took are accepted only if the body passes them on.
        if (!passesRestOn(macro)) row.finish();
        scope.rest = row.words();
        run(macro.body, std::move(scope));
    }

    static bool passesRestOn(const Statement& statement) {
        return std::ranges::any_of(statement.head.words(), [](const Word& word) { return word.is("$*"); }) ||
               std::ranges::any_of(statement.body, passesRestOn);
    }

    std::map<std::string, Statement> m_macros;
    std::vector<Row> m_rows;
};

}  // namespace

std::vector<Row> readSources(const std::filesystem::path& folder) {
    // The set sorts the paths, so the order of the rows does not depend on how the file system
    // lists the folder.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") paths.insert(entry.path());
    }
    Expander expander;
    std::vector<std::vector<Statement>> files;
    for (const auto& path : paths) {
        files.push_back(Parser(readLines(path, path.lexically_relative(folder).string())).block());
        for (const Statement& statement : files.back()) {
            if (statement.kind() == "define") expander.define(statement);
        }
    }
    // A second pass, so that a macro can be used above its definition or in a file that is read
    // earlier.
    for (const auto& statements : files) expander.run(statements, {});
    return expander.takeRows();
}

}  // namespace content
