#include "authoring/effect/effect_compiler.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "engine/graphics/effect/compiled_effect.h"
#include "host/system/fatal_error.h"

namespace Authoring {
namespace {

using Tresk::CompiledEffect;
using Tresk::EffectParameterType;
using Words = std::span<const std::string>;

/// In the order of their enumerations.
constexpr std::string_view kFilters[] = {"point", "linear"};
constexpr std::string_view kMipFilters[] = {"none", "point", "linear"};
constexpr std::string_view kAddressModes[] = {"wrap", "clamp", "mirror"};

// Splits at white space and drops a `//` comment. Without a comment `find` gives npos, and
// `substr` then takes the whole line.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream stream(line.substr(0, line.find("//")));
  return {std::istream_iterator<std::string>(stream), {}};
}

/// `KEY=VALUE`, or `KEY` with an empty value.
std::pair<std::string, std::string> SplitAssignment(const std::string& word) {
  // Only the first `=` splits, so "A=B=C" gives "A" and "B=C".
  const size_t split = word.find('=');
  return {word.substr(0, split), split == std::string::npos ? "" : word.substr(split + 1)};
}

// The position of the name becomes the enumeration's value: "linear" is 1 among `kFilters` but 2
// among `kMipFilters`. An unknown name returns false and leaves `choice` as it was.
template <class Enum>
bool Choose(std::span<const std::string_view> names, std::string_view name, Enum& choice) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) choice = static_cast<Enum>(found - names.begin());
  return found != names.end();
}

// Reads a number and returns its 32 bits, so `T` must be four bytes wide: -1 as an int gives
// 0xFFFFFFFF, 1 as a float gives 0x3F800000. The whole text must be used up; "1.5" read as an int
// stops at the point and is refused, as is empty text.
template <class T>
std::optional<uint32_t> ParseWord(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::bit_cast<uint32_t>(value);
}

// Types up to `Int` in the enumeration are read as whole numbers and later ones as floats, so this
// rests on the enumeration's order. A bool may be a word or a number.
std::optional<uint32_t> ParseInitialValue(EffectParameterType type, const std::string& text) {
  if (type == EffectParameterType::Bool && (text == "true" || text == "false")) return text == "true";
  return type <= EffectParameterType::Int ? ParseWord<int32_t>(text) : ParseWord<float>(text);
}

// False means an unknown key or an unknown value. The key "address" sets both directions at once.
bool SetSamplerOption(Host::SamplerState& state, const std::string& option) {
  const auto [key, value] = SplitAssignment(option);
  if (key == "filter") return Choose(kFilters, value, state.filter);
  if (key == "mip") return Choose(kMipFilters, value, state.mip);
  if (key == "addressU") return Choose(kAddressModes, value, state.addressU);
  if (key == "addressV") return Choose(kAddressModes, value, state.addressV);
  return key == "address" && Choose(kAddressModes, value, state.addressU) &&
         Choose(kAddressModes, value, state.addressV);
}

/// Gathers an effect from its lines. Each Add returns what is wrong with its declaration, or nothing.
class EffectParser {
 public:
  std::string AddLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    const std::string keyword = words.size() >= 2 && words[0] == "#pragma" ? words[1] : "";
    // For a file, `GatherLines` has already replaced the includes, so this is reached only by
    // source passed as text, which has no folder to look in.
    if (keyword == "include") return "an include is read only from a file";
    const bool declares = keyword == "parameter" || keyword == "sampler" || keyword == "technique";
    // A declaration leaves an empty line behind. The GLSL so keeps one line for each line that
    // came in, and line numbers still agree.
    effect.source += declares ? "\n" : line + "\n";
    if (!declares) return {};

    const Words arguments = Words(words).subspan(2);
    if (keyword == "parameter") return AddParameter(arguments);
    return keyword == "sampler" ? AddSampler(arguments) : AddTechnique(arguments);
  }

  CompiledEffect effect;

 private:
  std::string AddParameter(Words words) {
    // The count runs from 1 to 9999 without leading zeros, so "x[0]" is refused. Without brackets
    // the second group is empty.
    static const std::regex kDeclarator(R"((\w+)(?:\[([1-9]\d{0,3})\])?)");
    std::smatch declarator;
    if (words.size() < 2 || !std::regex_match(words[1], declarator, kDeclarator))
      return "expected TYPE NAME[COUNT]";
    // The row found here becomes the enumeration value below, so the table must keep the order of
    // `EffectParameterType`.
    const auto* type = std::ranges::find(Tresk::kEffectTypes, words[0], &Tresk::EffectTypeInfo::glslName);
    if (type == std::end(Tresk::kEffectTypes)) return "unknown type " + words[0];
    // Parameters and samplers share this set, so a sampler cannot take a parameter's name either.
    if (!uniformNames_.insert(declarator[1]).second) return declarator.str(1) + " is declared twice";

    CompiledEffect::Parameter& parameter = effect.parameters.emplace_back();
    parameter.name = declarator[1];
    parameter.type = static_cast<EffectParameterType>(type - Tresk::kEffectTypes);
    // An empty group does not parse and becomes 0, which marks a single value as opposed to an
    // array of one.
    parameter.arrayCount = ParseWord<uint32_t>(declarator[2]).value_or(0);
    return words.size() > 2 ? SetInitialValue(parameter, words.subspan(2)) : "";
  }

  // Expects at least one word, which the caller has checked. Fewer values than the parameter holds
  // are accepted, and just those given are stored.
  static std::string SetInitialValue(CompiledEffect::Parameter& parameter, Words words) {
    if (words[0] != "=") return "expected = before the initial values";
    for (const std::string& word : words.subspan(1)) {
      const auto value = ParseInitialValue(parameter.type, word);
      if (!value) return word + " is no value of this type";
      parameter.initialWords.push_back(*value);
    }
    // An array of 2 with a type of four words takes up to 8 numbers.
    const bool fits = parameter.initialWords.size() <= parameter.ValueCount() * parameter.TypeInfo().words;
    return fits ? "" : "too many initial values";
  }

  std::string AddSampler(Words words) {
    if (words.size() < 2 || (words[0] != "2D" && words[0] != "Cube"))
      return "expected 2D or Cube, then a name";
    if (!uniformNames_.insert(words[1]).second) return words[1] + " is declared twice";

    CompiledEffect::Sampler& sampler = effect.samplers.emplace_back();
    sampler.name = words[1];
    sampler.cube = words[0] == "Cube";
    // Options that are not named keep the defaults of `SamplerState`. When one is repeated, the
    // last wins.
    for (const std::string& option : words.subspan(2)) {
      if (!SetSamplerOption(sampler.state, option)) return "unknown option " + option;
    }
    return {};
  }

  std::string AddTechnique(Words words) {
    if (words.empty()) return "expected a name";
    if (!techniqueNames_.insert(words[0]).second) return words[0] + " is declared twice";

    CompiledEffect::Technique& technique = effect.techniques.emplace_back();
    technique.name = words[0];
    for (const std::string& macro : words.subspan(1)) {
      const auto [name, value] = SplitAssignment(macro);
      // "FOG" becomes "#define FOG 1" and "COUNT=4" becomes "#define COUNT 4". An empty value, as
      // in "FOG=", counts as 1 too.
      technique.defines += "#define " + name + " " + (value.empty() ? "1" : value) + "\n";
    }
    return {};
  }

  std::set<std::string> uniformNames_;
  std::set<std::string> techniqueNames_;
};

// The length goes first and no zero follows, unlike `WriteTerminatedText`.
void WriteCountedText(ByteWriter& out, const std::string& text) {
  out.WriteU32(text.size());
  out.WriteText(text);
}

// `WriteList` picks among the `WriteItem` overloads by item type. The order and width of the
// fields are the file format, so a change here needs the same change in `CompiledEffect::Decode`.
void WriteItem(ByteWriter& out, const CompiledEffect::Parameter& parameter) {
  WriteCountedText(out, parameter.name);
  out.WriteU32(static_cast<uint32_t>(parameter.type));
  out.WriteU32(parameter.arrayCount);
  out.WriteU32(parameter.initialWords.size());
  for (const uint32_t word : parameter.initialWords) out.WriteU32(word);
}

void WriteItem(ByteWriter& out, const CompiledEffect::Sampler& sampler) {
  WriteCountedText(out, sampler.name);
  out.WriteU8(sampler.cube);
  out.WriteU8(static_cast<uint8_t>(sampler.state.filter));
  out.WriteU8(static_cast<uint8_t>(sampler.state.mip));
  out.WriteU8(static_cast<uint8_t>(sampler.state.addressU));
  out.WriteU8(static_cast<uint8_t>(sampler.state.addressV));
}

void WriteItem(ByteWriter& out, const CompiledEffect::Technique& technique) {
  WriteCountedText(out, technique.name);
  WriteCountedText(out, technique.defines);
}

template <class Item>
void WriteList(ByteWriter& out, const std::vector<Item>& items) {
  out.WriteU32(items.size());
  for (const Item& item : items) WriteItem(out, item);
}

// Magic and version lead, then three counted lists, then the GLSL that all techniques share.
Bytes WriteContainer(const CompiledEffect& effect) {
  ByteWriter out;
  out.WriteU32(CompiledEffect::kMagic);
  out.WriteU32(CompiledEffect::kVersion);
  WriteList(out, effect.parameters);
  WriteList(out, effect.samplers);
  WriteList(out, effect.techniques);
  WriteCountedText(out, effect.source);
  return out.Take();
}

/// A line of an effect's source, and where a reader finds it: "line 3", or "folder/name.glsl: line 3".
struct SourceLine {
  std::string text;
  std::string place;
};

/// `effectName` starts what is said of the effect as a whole.
EffectCompilation CompileLines(std::span<const SourceLine> lines, const std::string& effectName) {
  // Each failure returns empty bytes with a message, as `EffectCompilation` promises. Errors of a
  // single line begin with its place, errors of the whole effect with `effectName`.
  EffectParser parser;
  for (const SourceLine& line : lines) {
    const std::string error = parser.AddLine(line.text);
    if (!error.empty()) return {{}, line.place + ": " + error};
  }
  if (parser.effect.techniques.empty()) return {{}, effectName + "no technique is declared"};

  Bytes bytes = WriteContainer(parser.effect);
  // Decoding the finished bytes applies the reader's own limits here, so an effect over them fails
  // while it is compiled and not when it is loaded.
  if (!CompiledEffect::Decode(bytes))
    return {{}, effectName + "more parameters or samplers than a device holds"};
  return {std::move(bytes), {}};
}

/// Deep enough for any sensible use, and it ends a file that includes itself.
constexpr int kMaxIncludeDepth = 8;

/// Appends the lines of the file, each include replaced by the lines of the file that it names. Returns what
/// is wrong, or nothing.
std::string GatherLines(const std::string& path, int depth, std::vector<SourceLine>& lines) {
  std::istringstream text(LoadTextFile(path));
  int number = 1;
  for (std::string line; std::getline(text, line); ++number) {
    std::string place = path + ": line " + std::to_string(number);
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() < 2 || words[0] != "#pragma" || words[1] != "include") {
      // `getline` clears the string before it fills it, so the moved-from `line` can be used
      // again.
      lines.push_back({std::move(line), std::move(place)});
      continue;
    }
    if (words.size() != 3) return place + ": expected the name of one file";
    // The first file has depth 0, so files down to depth 8 are read, and an include inside one at
    // depth 8 is an error. This also stops two files that include each other.
    if (depth == kMaxIncludeDepth) return place + ": includes nest too deep";
    // The name is taken relative to the including file: "a/b/c.glsl" gives "a/b/". Without a slash
    // npos + 1 wraps to 0, and the folder is empty.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    // On an error the lines gathered so far stay in `lines`; `CompileEffectAt` then ignores them.
    const std::string error = GatherLines(folder + words[2], depth + 1, lines);
    if (!error.empty()) return error;
  }
  return {};
}

}  // namespace

EffectCompilation CompileEffect(std::string_view source) {
  std::vector<SourceLine> lines;
  std::istringstream text{std::string(source)};
  for (std::string line; std::getline(text, line);) {
    // The size is read before the new line is added, so the first line is number 1.
    lines.push_back({std::move(line), "line " + std::to_string(lines.size() + 1)});
  }
  return CompileLines(lines, "");
}

EffectCompilation CompileEffectAt(const std::string& path) {
  std::vector<SourceLine> lines;
  const std::string error = GatherLines(path, 0, lines);
  return error.empty() ? CompileLines(lines, path + ": ") : EffectCompilation{{}, error};
}

Bytes CompileEffectFile(const std::string& path) {
  EffectCompilation result = CompileEffectAt(path);
  if (!result.error.empty()) Host::FatalError("%s", result.error.c_str());
  // A member of a local variable is not moved by itself on return; without `std::move` the bytes
  // would be copied.
  return std::move(result.bytes);
}

}  // namespace Authoring
