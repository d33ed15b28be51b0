/*
 * Gathers the game's file readers into one table, each with a name, the stage it needs, a function
 * that reads a span of bytes and a function that supplies seeds. A caller finds a reader, starts
 * its stage and keeps it alive, and may then ask for seeds and call `read` as often as it likes.
 * Readers that work on files first write the bytes into the folders of the running engine, reached
 * through one shared pointer. The result tells whether the bytes were accepted.
 */
#include "tests/fuzz/readers.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "authoring/archive_writer.h"
#include "engine/core/engine_params.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/io/file_manager.h"
#include "engine/io/file_system.h"
#include "engine/scene/scene_globals.h"
#include "engine/ui/text_table.h"
#include "game/framework/data/config_script.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/layout_format.h"
#include "game/world/level/section.h"
#include "game/world/library/library_object_ref.h"
#include "tests/support/paths.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_level.h"
#include "tests/support/test_package.h"

namespace Testing {
namespace {

using Authoring::Bytes;

/// Larger packages would slow every run down and add little that the smaller ones lack.
constexpr std::uintmax_t kLargestSeed = 256 * 1024;
/// Enough of an archive's entries to unpack, however many its directory claims.
constexpr std::size_t kEntriesUnpacked = 64;
constexpr std::string_view kProfilePath = "Saves/Save.dat";

const TestEngine* runningEngine = nullptr;

// Valid only while an EngineStage lives; with any other stage the pointer is null. This holds for
// seeds as well as for reading, so the stage has to be started before either.
const TestEngine& Engine() { return *runningEngine; }

class EngineStage final : public Stage {
 public:
  // The pointer is shared, so only one such stage may exist at a time: destroying either of two
  // would clear it for both.
  EngineStage() { runningEngine = &engine_; }
  ~EngineStage() override { runningEngine = nullptr; }

 private:
  TestEngine engine_;
};

class LevelStage final : public Stage {
  TestLevel level_{".1."};
};

/// The files of the data folder below `folder` that end in `extension`, in the order of their paths.
std::vector<Bytes> DataFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(BuildPath("data/" + std::string(folder))))
    if (entry.is_regular_file() && entry.path().extension() == extension && entry.file_size() <= kLargestSeed)
      paths.push_back(entry.path());
  // Directories are walked in no fixed order; sorting gives the same seeds in the same order on
  // each run.
  std::ranges::sort(paths);
  std::vector<Bytes> files;
  for (const auto& path : paths) files.push_back(Authoring::LoadFile(path.string()));
  return files;
}

bool ReadPackage(std::span<const uint8_t> bytes) {
  TestPackage package;
  const bool loaded = package.Load(bytes);
  if (loaded) package.Unload();
  return loaded;
}

bool ReadArchive(std::span<const uint8_t> bytes) {
  const std::vector<std::string> names{"fuzz.pak"};
  Engine().Data().Write(names[0], bytes);
  Tresk::FileManager files;
  if (!files.Init(names)) return false;
  // The directory is read a second time here to learn the names of the entries, which the bytes
  // themselves decide.
  const auto archive = Tresk::FileArchive::ReadDirectory(names[0]);
  if (!archive) return false;
  // LoadFile stands to the left of `whole` below, so that entries after a failed one are still
  // unpacked. The other way round, the first failure would skip the rest.
  bool whole = true;
  for (std::size_t i = 0; i < std::min(archive->entries.size(), kEntriesUnpacked); ++i)
    whole = files.LoadFile(archive->entries[i].name).has_value() && whole;
  return whole;
}

std::vector<Bytes> ArchiveSeeds() {
  std::vector<Authoring::ArchiveItem> items;
  // All of these share one name, while the banks are numbered by the growing list and so differ.
  // The item's third field alternates from bank to bank.
  for (Bytes& file : DataFiles("assets/config", ".dat")) items.push_back({"Config.dat", std::move(file)});
  for (Bytes& file : DataFiles("text/ee", ".bin"))
    items.push_back({"bank" + std::to_string(items.size()), std::move(file), items.size() % 2 == 0});
  // The second seed is an archive of one entry. first(1) requires that at least one file was
  // found.
  return {Authoring::WriteArchive(items), Authoring::WriteArchive(std::span(items).first(1))};
}

bool ReadSection(std::span<const uint8_t> bytes) {
  CTaggedStream stream;
  CSection section(LevelPool());
  // Each step relies on the one before, and the chain stops at the first that fails. The props are
  // linked only in a section that was read to its end.
  if (!stream.OpenBytes(bytes) || !stream.SerializeHeader() || !section.Read(stream)) return false;
  section.LinkChasmProps();
  return true;
}

bool ReadLevel(std::span<const uint8_t> bytes) {
  // The section is local to ReadSection and is gone when that returns, so the housekeeping below
  // finds its scene objects ready to be deleted, after a refusal too.
  const bool read = ReadSection(bytes);
  // The game deletes the scene objects of a destroyed section between frames; the fuzzer has none.
  Tresk::SceneGlobals::RunFrameHousekeeping();
  return read;
}

bool ReadLibrary(std::span<const uint8_t> bytes) {
  CTaggedStream stream;
  CLibraryObjectRef library;
  return stream.OpenBytes(bytes) && library.Load(stream);
}

bool ReadTunables(std::span<const uint8_t> bytes) {
  CTaggedStream stream;
  CConfigScript config;
  return stream.OpenBytes(bytes) && config.Load(stream);
}

bool ReadLayout(std::span<const uint8_t> bytes) { return DecodeLayout(bytes, "fuzz.icd").has_value(); }

bool ReadTextBank(std::span<const uint8_t> bytes) {
  Tresk::TextTable table;
  return table.Load(Engine().Data().Write("fuzz.bin", bytes));
}

/// The game reads any profile: whatever a file lacks or holds out of range is as in a new one.
bool ReadProfile(std::span<const uint8_t> bytes) {
  Engine().Documents().Write(kProfilePath, bytes);
  CProfileManager profile;
  profile.ReadProfile();
  return true;
}

std::vector<Bytes> ProfileSeeds() {
  std::vector<Bytes> files;
  CProfileManager profile;
  // One profile at the very start and one further on, with each best score at 0 and then at 21 *
  // 100 = 2100.
  for (const int step : {0, 21}) {
    profile.progress.furthestStep = step;
    profile.progress.bestScores.fill(static_cast<uint32_t>(step * 100));
    profile.changed = true;
    profile.Save();
    // Both rounds save to the same path, so the file has to be read back before the next round
    // overwrites it.
    files.push_back(Authoring::LoadFile(Engine().Documents().Path(kProfilePath)));
  }
  return files;
}

bool ReadDisplayConfig(std::span<const uint8_t> bytes) {
  const Tresk::EngineParams defaults = HeadlessParams();
  // Has to be the save folder that is passed to ReadDisplayConfig below, or the bytes would never
  // be read.
  Engine().Documents().Write(defaults.saveFolder + "/Game.cfg", bytes);
  const std::optional<Tresk::DisplayConfig> config =
      Tresk::D3D9Device::ReadDisplayConfig(defaults.saveFolder);
  if (!config) return false;
  Tresk::EngineParams params = defaults;
  // Applying is part of the run, as it is here that the values are put to use. They go into a
  // local copy, which leaves the running engine's settings alone.
  config->ApplyTo(params);
  return true;
}

std::vector<Bytes> DisplayConfigSeeds() {
  // The two seeds have no key in common and differ in their line ends, so the fuzzer starts with
  // both forms.
  return {Authoring::ToBytes("fullscreen=1\r\nvsync=0\r\nwidth=1024\r\nheight=768\r\nrefreshrate=75\r\n"),
          Authoring::ToBytes("adapter=1\nmultisamplemode=4\nmultisamplequality=2\n")};
}

// A reader whose functions call Engine() must be listed with ReaderStage::Engine, since no other
// stage sets the pointer.
constexpr Reader kReaders[] = {
    {"package", ReaderStage::Engine, ReadPackage, [] { return DataFiles("", ".rcb"); }},
    {"archive", ReaderStage::Engine, ReadArchive, ArchiveSeeds},
    {"level", ReaderStage::Level, ReadLevel, [] { return DataFiles("assets/datas/levels", ".dat"); }},
    {"library", ReaderStage::None, ReadLibrary, [] { return DataFiles("assets/datas/objects", ".dat"); }},
    {"tunables", ReaderStage::None, ReadTunables, [] { return DataFiles("assets/config", ".dat"); }},
    {"layout", ReaderStage::None, ReadLayout, [] { return DataFiles("assets/interface", ".icd"); }},
    {"text_bank", ReaderStage::Engine, ReadTextBank, [] { return DataFiles("text", ".bin"); }},
    {"profile", ReaderStage::Engine, ReadProfile, ProfileSeeds},
    {"display_config", ReaderStage::Engine, ReadDisplayConfig, DisplayConfigSeeds},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

// The whole name has to match, case included. The result points into the static table and is never
// to be freed; an unknown name gives null.
const Reader* FindReader(std::string_view name) {
  const auto found = std::ranges::find(kReaders, name, &Reader::name);
  return found == std::end(kReaders) ? nullptr : found;
}

std::unique_ptr<Stage> StartStage(ReaderStage stage) {
  switch (stage) {
    // A reader that needs nothing still gets a plain Stage, so null is returned only for a value
    // outside the enum.
    case ReaderStage::None: return std::make_unique<Stage>();
    case ReaderStage::Engine: return std::make_unique<EngineStage>();
    case ReaderStage::Level: return std::make_unique<LevelStage>();
  }
  return nullptr;
}

}  // namespace Testing
