/*
 * Turns indented source lines into trees of elements, working out constants, variables, loops,
 * conditions and pieces on the way. Top-level statements are gone through twice: first to store
 * pieces and constants, then to expand pages, so a page may use what is defined below it. A block
 * carries its own variables and content, so lines handed to a piece still see the values of the
 * place where they were written. The elements point to their source lines, which must outlive
 * them.
 */
#include "sample/interface/layout_expansion.h"

#include <algorithm>
#include <span>

namespace Sample {
namespace {

using Lines = std::span<const SourceLine>;
using Values = std::map<std::string, std::string>;

constexpr int kDeepestPiece = 64;

/// A line, and those that are indented under it.
struct Statement {
  const SourceLine& line;
  Lines body;
};

std::vector<Statement> StatementsOf(Lines lines) {
  std::vector<Statement> statements;
  while (!lines.empty()) {
    // The first line opens a statement, and the deeper lines after it are its body. Indents of 0,
    // 2, 4, 2, 0 give two statements, the first with a body of three lines.
    size_t end = 1;
    while (end < lines.size() && lines[end].Indent() > lines[0].Indent()) ++end;
    statements.push_back({lines[0], lines.subspan(1, end - 1)});
    lines = lines.subspan(end);
  }
  return statements;
}

/// Lines, with what their variables and their `content` stand for.
struct Block {
  Lines lines;
  Values values;
  std::vector<Block> content;
};

std::string Substitute(const SourceLine& line, std::string word, const Values& values) {
  for (size_t at = 0; (at = word.find('$', at)) != std::string::npos;) {
    // A name is the dollar sign and the lowercase letters after it, so in "$w2" the 2 is plain
    // text. The keys of `values` include the dollar sign.
    const std::string name =
        word.substr(at, word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1) - at);
    const auto value = values.find(name);
    if (value == values.end()) line.Fail(name + " has no value here");
    word.replace(at, name.size(), value->second);
    // Steps over the inserted value, so a dollar sign inside it is not looked up again.
    at += value->second.size();
  }
  return word;
}

/// "08..11" gives 08, 09, 10 and 11; any other word gives itself.
std::vector<std::string> RangeOf(const SourceLine& line, const std::string& word) {
  const size_t dots = word.find("..");
  if (dots == std::string::npos) return {word};
  std::vector<std::string> numbers;
  for (int n = line.ToInteger(word.substr(0, dots)); n <= line.ToInteger(word.substr(dots + 2)); ++n) {
    std::string& number = numbers.emplace_back(std::to_string(n));
    // Pads to the width of the first number, so "8..11" gets no zeros. A range that runs down,
    // such as "3..1", gives nothing.
    if (number.size() < dots) number.insert(0, dots - number.size(), '0');
  }
  return numbers;
}

class Expander {
 public:
  std::vector<LayoutElement> Run(Lines lines) {
    const std::vector<Statement> statements = StatementsOf(lines);
    for (const Statement& statement : statements) Define(statement);
    std::vector<LayoutElement> pages;
    for (const Statement& statement : statements) {
      if (statement.line.Word(0) == "page") pages.push_back(ExpandElement(statement, {{}, constants_, {}}));
    }
    return pages;
  }

 private:
  void Define(const Statement& statement) {
    const SourceLine& line = statement.line;
    line.ToChoice(line.Word(0), {"page", "piece", "let"});
    const bool repeated = (line.Word(0) == "piece" && !pieces_.emplace(line.Word(1), statement).second) ||
                          (line.Word(0) == "let" && !constants_.emplace(line.Word(1), line.Word(2)).second);
    if (repeated) line.Fail(line.Word(1) + " is defined twice");
  }

  void ExpandBlock(const Block& block, std::vector<LayoutElement>& elements) {
    for (const Statement& statement : StatementsOf(block.lines)) {
      const SourceLine& line = statement.line;
      if (line.Word(0) == "content") {
        for (const Block& content : block.content) ExpandBlock(content, elements);
      } else if (line.Word(0) == "for") {
        ExpandLoop(statement, block, elements);
      } else if (line.Word(0) != "if") {
        elements.push_back(ExpandElement(statement, block));
      } else if (!Substitute(line, line.Word(1), block.values).empty()) {
        // An `if` tests for text, not for truth: "0" lets the body through, and an empty value
        // drops it.
        ExpandBlock({statement.body, block.values, block.content}, elements);
      }
    }
  }

  void ExpandLoop(const Statement& loop, const Block& outer, std::vector<LayoutElement>& elements) {
    const std::vector<std::string> names = Split(loop.line.Word(1), ',');
    Block pass{loop.body, outer.values, outer.content};
    int index = 0;
    std::string list;
    for (const std::string& word : std::span(loop.line.Words()).subspan(2)) {
      // Joining the words and splitting them again lets one variable that holds "a b c" supply
      // three turns.
      list += (list.empty() ? "" : " ") + Substitute(loop.line, word, outer.values);
    }
    for (const std::string& word : Split(list, ' ')) {
      for (const std::string& value : RangeOf(loop.line, word)) {
        // The turn's index goes behind the value's own parts, where one extra name can receive it:
        // "$x,$i" over "a b" gets a,0 and then b,1.
        const std::vector<std::string> parts = Split(value + "," + std::to_string(index++), ',');
        if (parts.size() < names.size()) loop.line.Fail("\"" + value + "\" has too few parts");
        for (size_t i = 0; i < names.size(); ++i) pass.values[names[i]] = parts[i];
        ExpandBlock(pass, elements);
      }
    }
  }

  LayoutElement ExpandElement(const Statement& statement, const Block& outer) {
    const SourceLine& line = statement.line;
    LayoutElement element{&line, Substitute(line, line.Word(0), outer.values), {}, {}, {}};
    for (const std::string& written : std::span(line.Words()).subspan(1)) {
      // Variables are filled in before the search for "=", so one may supply a whole option. A
      // repeated key takes the later value.
      const std::string word = Substitute(line, written, outer.values);
      if (const size_t equals = word.find('='); equals != std::string::npos) {
        element.options[word.substr(0, equals)] = word.substr(equals + 1);
      } else {
        element.words.push_back(word);
      }
    }

    // The depth counts the pieces that are open on the way down to this element, and restoring it
    // keeps siblings from adding up. It stays raised while the children expand, so a piece that
    // has itself in its body is caught, as is one that is based on itself.
    const int outerDepth = depth_;
    std::vector<Block> blocks{{statement.body, outer.values, outer.content}};
    // A piece may be based on another one. The blocks that come out of one round are the content
    // for the next.
    while (pieces_.contains(element.kind)) {
      if (++depth_ > kDeepestPiece) line.Fail("a piece is made of itself");
      blocks = ApplyPiece(pieces_.at(element.kind), element, std::move(blocks));
    }
    for (const Block& block : blocks) ExpandBlock(block, element.children);
    depth_ = outerDepth;
    return element;
  }

  /// Turns the element into what the piece is based on, and returns its children.
  std::vector<Block> ApplyPiece(const Statement& piece, LayoutElement& element, std::vector<Block> content) {
    const SourceLine& header = piece.line;
    element.kind = header.Word(2);
    // A piece sees the constants and its own parameters, but not the variables of the place that
    // uses it.
    Block body{piece.body, constants_, {}};
    for (const std::string& word : std::span(header.Words()).subspan(3)) {
      const size_t equals = word.find('=');
      if (equals == std::string::npos) header.Fail("expected \"" + word + "=value\"");
      const std::string key = word.substr(0, equals);
      const std::string fallback = Substitute(header, word.substr(equals + 1), body.values);
      // With "$label=OK" in the header, `label=Go` on the element sets $label to Go and leaves the
      // options, so the base does not receive it. A key without the dollar sign is a default
      // option, which gives way to one that the element has.
      if (key.starts_with('$')) {
        const auto given = element.options.extract(key.substr(1));
        body.values[key] = given ? given.mapped() : fallback;
      } else {
        element.options.emplace(key, fallback);
      }
    }

    // The body includes nested lines, so a `content` under a loop counts too. Without one, the
    // element's own children follow those of the piece.
    if (std::ranges::any_of(piece.body, [](const SourceLine& line) { return line.Word(0) == "content"; })) {
      body.content = std::move(content);
      return {body};
    }
    content.insert(content.begin(), body);
    return content;
  }

  std::map<std::string, Statement> pieces_;
  Values constants_;
  int depth_ = 0;
};

}  // namespace

std::vector<LayoutElement> ExpandLayouts(const SourceLines& lines) { return Expander().Run(lines); }

}  // namespace Sample
