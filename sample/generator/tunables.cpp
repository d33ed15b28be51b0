/*
 * Gathers the tunables from the text sources and writes them as one binary file. Lines go through
 * a reader in order, because a table line sets the columns for the indented rows after it. Each
 * value is then broken into single numbers, which are stored under lower-case names that must be
 * unique.
 */
#include <algorithm>
#include <set>

#include "authoring/tunables_writer.h"
#include "engine/core/text_format.h"
#include "sample/generator/source_file.h"
#include "sample/generator/stages.h"

namespace Sample {
namespace {

/// Reads the sources, whose forms sample/sources/tunables/README.md describes.
class TunableReader {
 public:
  void Read(const SourceLine& line) {
    // Indentation alone marks a row, and it is counted in spaces.
    if (line.Indent() > 0) {
      ReadRow(line);
    } else if (line.Word(0) == "table") {
      columns_.assign(line.Words().begin() + 1, line.Words().end());
    } else {
      if (line.WordCount() != 2) line.Fail("expected a name and a value");
      // Ends the table, so an indented row with values after this line fails instead of joining
      // it.
      columns_.clear();
      Add(line, line.Word(0), line.Word(1));
    }
  }

  const std::vector<Authoring::TunableValue>& Values() const { return values_; }

 private:
  void ReadRow(const SourceLine& line) {
    if (line.WordCount() != columns_.size() + 1)
      line.Fail("expected a key and one value for each of the table's columns");
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      std::string name = columns_[i];
      if (name.find('*') == std::string::npos)
        line.Fail("the column " + name + " has no * for the row's key");
      // The key takes the place of the column's first *: column *_Speed and row "boar 3" give
      // boar_Speed = 3.
      Add(line, name.replace(name.find('*'), 1, line.Word(0)), line.Word(i + 1));
    }
  }

  void Add(const SourceLine& line, const std::string& name, const std::string& value) {
    const std::vector<std::string> parts = Split(value, ',');
    if (value.starts_with('#')) {
      // Scales the parts back to bytes and rounds them: #80C0FF is stored as 128, 192 and 255.
      // Alpha is not stored.
      const Tresk::Color color = line.ToColor(value) * 255;
      for (const auto& [suffix, byte] : {std::pair{"_R", color.r}, {"_G", color.g}, {"_B", color.b}}) {
        AddNumber(line, name + suffix, std::round(byte));
      }
    } else if (parts.size() == 3) {
      // "1,2,3" becomes three numbers whose names end in _X, _Y and _Z. A value with two parts
      // falls through to the branch below and fails there as no number.
      for (std::size_t axis = 0; axis < 3; ++axis)
        AddNumber(line, name + "_" + "XYZ"[axis], line.ToNumber(parts[axis]));
    } else {
      AddNumber(line, name, line.ToNumber(value));
    }
  }

  void AddNumber(const SourceLine& line, std::string name, float value) {
    // Done before the check for duplicates, so names that differ just in case count as the same.
    std::ranges::transform(name, name.begin(), Tresk::ToLowerAscii);
    if (!names_.insert(name).second) line.Fail(name + " already has a value");
    values_.push_back({name, value});
  }

  std::vector<std::string> columns_;
  // Serves to find duplicates; `values_` keeps the order in which the sources give them.
  std::set<std::string> names_;
  std::vector<Authoring::TunableValue> values_;
};

}  // namespace

void GenerateTunables(const DataFolder& data) {
  // One reader takes in all files, so a name given in two of them is caught as well.
  TunableReader reader;
  for (const std::string& file : ListSources("sources/tunables")) {
    for (const SourceLine& line : ReadSource(file)) reader.Read(line);
  }
  data.Write("Assets/Config/Config.dat", Authoring::WriteTunables(reader.Values()));
}

}  // namespace Sample
