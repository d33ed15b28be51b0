#pragma once

#include <string>
#include <vector>

#include "host/system/message.h"

namespace Testing {

/// A folder that a player may start the game from, whose path is long or holds characters that break lines.
struct OddFolder {
  const char* what;
  std::string path;
};

/// The root of each folder, as a temporary folder's name might be.
inline constexpr const char* kOddFolderRoot = "/tmp/orvane-abcdefgh";

/// A name of `length` bytes: "Folder_07_xxx…", or in Greek, two bytes a letter, with `greek`.
inline std::string FolderName(size_t length, int index, bool greek = false) {
  const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
  std::string name = greek ? "Παιχνίδια_" + number + "_" : "Folder_" + number + "_";
  while (name.size() + (greek ? 2 : 1) <= length) name += greek ? "α" : "x";
  return name;
}

/// Names of about `nameLength` bytes below the root, and a last one that makes the path `length` bytes long.
inline std::string DeepFolder(size_t nameLength, size_t length, bool greek = false) {
  std::string path = kOddFolderRoot;
  for (int index = 0;; ++index) {
    const std::string name = FolderName(nameLength, index, greek);
    if (path.size() + 1 + name.size() > length) break;
    path += "/" + name;
  }
  if (path.size() + 1 < length) path += "/" + std::string(length - path.size() - 1, 'd');
  return path;
}

/// "<root>/x/<odd>/Games_and_Other_Things_00/…/Games_and_Other_Things_11/data", about 350 characters, whose
/// names after the odd one hold no space.
inline std::string FolderAfter(const std::string& odd) {
  std::string path = std::string(kOddFolderRoot) + "/x/" + odd;
  for (int level = 0; level < 12; ++level)
    path += "/Games_and_Other_Things_" + std::string(level < 10 ? "0" : "") + std::to_string(level);
  return path + "/data";
}

inline std::vector<OddFolder> OddFolders() {
  return {
      {"41-character names, 2,000 characters", DeepFolder(41, 2000)},
      {"39-character names, 4,000 characters", DeepFolder(39, 4000)},
      {"one name of 250 characters", std::string(kOddFolderRoot) + "/" + std::string(250, 'n')},
      {"an unpaired quote in a name", FolderAfter("My \"Games")},
      {"a line end in a name", FolderAfter("My\nGames")},
      {"4,061 characters", DeepFolder(41, 4061)},
      {"4,078 bytes of Greek names", DeepFolder(41, 4078, /*greek=*/true)},
  };
}

/// The missing file of the message below: a short name, in folders, with no space.
inline constexpr const char* kMissingLibrary = "Library/Rooms/Shelf_12/Books.txt";
/// What the message says between the file and the folder, and after the folder.
inline constexpr const char* kMissingFrom = " was missing from ";
inline constexpr const char* kMissingLibraryReason = ": no books can leave the library.";

/// A message in these tests' own words, shaped as a fatal error is: the short name of a missing file, the
/// long folder in which it was sought, and what cannot be done without it.
inline Host::Message MissingLibraryIn(const std::string& folder) {
  return Host::Message()
      .AddQuoted(kMissingLibrary)
      .Add(kMissingFrom)
      .AddQuoted(folder)
      .Add(kMissingLibraryReason);
}

}  // namespace Testing
