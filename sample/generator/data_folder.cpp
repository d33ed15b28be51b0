/*
 * Turns the game's file names into paths below one root and writes bytes or packages there. A
 * package is checked for problems first, then built and passed on to the plain write, which gets
 * its path from PathOf and so finds the folders already made.
 */
#include "sample/generator/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "authoring/byte_writer.h"
#include "authoring/package/package_writer.h"
#include "engine/core/text_format.h"
#include "host/system/fatal_error.h"
#include "host/system/files.h"

namespace Sample {

std::string DataFolder::PathOf(std::string_view name) const {
  // The game spells one folder in several ways; in lower case they all come to the same.
  std::string plain(name);
  std::ranges::transform(plain, plain.begin(),
                         [](char c) { return c == '\\' ? '/' : Tresk::ToLowerAscii(c); });
  // Normalising works on the text alone, so "a/../b" becomes "b" even when neither folder exists
  // yet.
  const std::filesystem::path path = (std::filesystem::absolute(root_) / plain).lexically_normal();
  Host::CreateFolders(path.parent_path().string());
  return path;
}

void DataFolder::Write(std::string_view name, std::span<const std::uint8_t> contents) const {
  Authoring::SaveFile(PathOf(name), contents);
}

void DataFolder::Write(std::string_view name, const Authoring::PackageWriter& package,
                       Authoring::Packing packing) const {
  // Checked before the build, so a faulty package leaves no file; the message names just the first
  // problem.
  if (!package.Problems().empty())
    Host::FatalError("%s: %s", std::string(name).c_str(), package.Problems().front().c_str());
  Write(name, package.Build(packing));
}

}  // namespace Sample
