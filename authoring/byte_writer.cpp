/*
 * Appends raw bytes, text and padding to a growing buffer, and moves whole files between disk and
 * memory. The load and save functions end in a fatal error rather than return a failure, so
 * callers need no check.
 */
#include "authoring/byte_writer.h"

#include <filesystem>
#include <fstream>

#include "host/system/fatal_error.h"
#include "host/system/files.h"

namespace Authoring {

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteText(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

void ByteWriter::WriteTerminatedText(std::string_view text) {
  WriteText(text);
  WriteU8(0);
}

void ByteWriter::WriteZeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

// `alignment` must not be 0. At size 10 and alignment 8 it adds 8 - 2 = 6 zeros; at size 16 the
// outer remainder turns 8 into 0.
void ByteWriter::Align(std::size_t alignment) { WriteZeros((alignment - Size() % alignment) % alignment); }

void SaveFile(const std::string& path, std::span<const std::uint8_t> contents) {
  Host::CreateFolders(std::filesystem::path(path).parent_path().string());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
  // Closing flushes the buffer, so a late write error still shows in the check below.
  file.close();
  if (!file) Host::FatalError("Cannot write \"%s\".", path.c_str());
}

Bytes LoadFile(const std::string& path) {
  const auto file = Host::InputFile::Open(path);
  // A file that did not open gets an empty buffer here and fails on the next line.
  Bytes contents(file ? file->Size() : 0);
  if (!file || !file->ReadAt(0, contents)) Host::FatalError("Cannot read \"%s\".", path.c_str());
  return contents;
}

std::string LoadTextFile(const std::string& path) {
  const Bytes contents = LoadFile(path);
  return {contents.begin(), contents.end()};
}

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace Authoring
