// Runs the program itself, off screen, on a copy of the data folder that is made of links.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "authoring/tunables_writer.h"
#include "game/framework/data/config_script.h"
#include "game/framework/resources/package_table.h"
#include "host/system/files.h"
#include "tests/game/framework/stand_in_package.h"
#include "tests/support/game_process.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Gives each test a data folder of its own, with real folders and linked files, so that a test can
// take away or replace a file without touching the built data.
class Program : public testing::Test {
 protected:
  Program() {
    const fs::path source = Testing::BuildPath("data");
    // The iterator gives a folder before its contents, so the parent of each copy already exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path copy = data.Path() / entry.path().lexically_relative(source);
      if (entry.is_directory()) {
        fs::create_directory(copy);
      } else {
        fs::create_symlink(entry, copy);
      }
    }
  }

  void Remove(const std::string& file) {
    ASSERT_TRUE(fs::remove(Host::ResolvePath(data.Path(file)).value()));
  }
  void Replace(const std::string& file, const Authoring::Bytes& contents) {
    const std::string path = Host::ResolvePath(data.Path(file)).value();
    // The link has to go first: saving through it could overwrite the built file that all the
    // tests share.
    fs::remove(path);
    Authoring::SaveFile(path, contents);
  }

  /// Runs it to its end, which must be a failure, and returns what it said.
  std::string Complaint(const std::string& folder) {
    Testing::GameProcess process(folder, home);
    // Waiting first means that the log is read when the program has finished writing it.
    EXPECT_EQ(process.Wait(), EXIT_FAILURE);
    return process.Log();
  }

  Testing::TempFolder data;
  Testing::TempFolder home;
};

TEST_F(Program, EndsWithSuccessWhenAskedToQuit) {
  // The loop below waits for at most 600 times 0.1 s, a minute, so a program that hangs early
  // cannot hold the test up for ever.
  Testing::GameProcess process(data.Path(), home);
  // The save folder is made no later than the profile is read, and the window then exists or soon will.
  for (int i = 0; i < 600 && !fs::exists(home.Path("Documents/Quenhall/KVT - Orvane")); ++i) usleep(100'000);
  sleep(2);
  process.AskToQuit();
  EXPECT_EQ(process.Wait(), EXIT_SUCCESS) << process.Log();
}

TEST_F(Program, NamesTheFileAndTheFolderWhenThereIsNoData) {
  // The empty home folder serves as the data folder, and the message has to name it as the place
  // that was searched.
  EXPECT_THAT(Complaint(home.Path()), AllOf(HasSubstr("system.rcb"), HasSubstr(home.Path())));
}

TEST_F(Program, NamesAMissingPackage) {
  Remove(PackagePath(Package::kFxCommon));
  EXPECT_THAT(Complaint(data.Path()),
              AllOf(HasSubstr("Fatal Error"), HasSubstr("pkg_fx_common.rcb"), HasSubstr(data.Path())));
}

TEST_F(Program, NamesAPackageThatFailsInTheBackground) {
  // The file exists but three bytes are no package, so the complaint is about damage and not about
  // a missing file.
  Replace(PackagePath(Package::kEnemies), {1, 2, 3});
  EXPECT_THAT(Complaint(data.Path()), HasSubstr("pkg_enemies.rcb\" is damaged"));
}

TEST_F(Program, NamesAMissingAsset) {
  // The package itself is sound and lacks one asset, so the message must name both the asset and
  // the file it belongs in.
  Replace(PackagePath(Package::kCutScenes),
          Testing::CompletePackage({}, Package::kCutScenes, Asset::kDefeatBigVek));
  EXPECT_THAT(Complaint(data.Path()), AllOf(HasSubstr("defeat_b_vek"), HasSubstr("pkg_rtc.rcb")));
}

TEST_F(Program, NamesAMissingTunableOrTheirFile) {
  // A well-formed file whose single tunable is not one the game asks for. The pattern accepts any
  // name, so the test does not depend on which tunable is looked up first.
  const Authoring::TunableValue only[] = {{"Unused", 1}};
  Replace(ConfigFormat::kPath, Authoring::WriteTunables(only));
  EXPECT_THAT(Complaint(data.Path()), testing::ContainsRegex("The tunable \"[A-Za-z_0-9]+\" is missing"));

  // This removes the file that Replace wrote, so the second complaint is about the whole file.
  Remove(ConfigFormat::kPath);
  EXPECT_THAT(Complaint(data.Path()), HasSubstr("Config.dat\" was not found in"));
}

}  // namespace
