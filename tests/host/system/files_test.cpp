#include "host/system/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "authoring/byte_writer.h"
#include "host/system/backend.h"
#include "host/system/log.h"
#include "tests/support/temp_folder.h"

namespace Host {
namespace {

using Authoring::LoadTextFile;
using Authoring::ToBytes;

TEST(Paths, IgnoreCaseAndSlashKindButPreferAnExactMatchAndTheEarlierFolder) {
  const Testing::TempFolder first, second;
  first.WriteText("Assets/Config/Config.dat", "upper");
  first.WriteText("Assets/Config/config.dat", "lower");
  second.WriteText("Assets/Config/Config.dat", "hidden");
  second.WriteText("Video/logo.wmv", "video");
  SetDataFolders({first.Path(), second.Path()});

  EXPECT_EQ(LoadTextFile("assets\\CONFIG/Config.dat"), "upper");
  EXPECT_EQ(LoadTextFile("assets\\CONFIG/config.dat"), "lower");
  EXPECT_EQ(LoadTextFile(".\\video\\Logo.WMV"), "video");
  EXPECT_FALSE(ResolvePath("assets/missing.dat"));
  EXPECT_FALSE(InputFile::Open("assets")) << "a folder is not a file";
  SetDataFolders({});
}

TEST(Files, AFailedReplacementKeepsTheOldContents) {
  const Testing::TempFolder folder;
  const std::string path = folder.WriteText("Save.dat", "old");
  EXPECT_TRUE(ReplaceFile(path, ToBytes("new")));
  ASSERT_TRUE(CreateFolders(path + ".new"));
  EXPECT_FALSE(ReplaceFile(path, ToBytes("newer")));
  EXPECT_EQ(LoadTextFile(path), "new");
}

TEST(Files, TheDocumentsFolderFollowsTheDesktopsSetting) {
  const Testing::TempFolder home;
  setenv("HOME", home.Path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(DocumentsFolder(), home.Path("Documents"));
  home.WriteText(".config/user-dirs.dirs", "# note\nXDG_DOCUMENTS_DIR=\"$HOME/Mes papiers\"\n");
  EXPECT_EQ(DocumentsFolder(), home.Path("Mes papiers"));
}

TEST(FatalError, SaysWhyAndExitsWithAFailure) {
  SelectBackend(Backend::Headless);
  EXPECT_EXIT(FatalError("No %s.", "map"), testing::ExitedWithCode(1), "Fatal Error: No map.");
}

}  // namespace
}  // namespace Host
