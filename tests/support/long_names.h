#pragma once

#include <algorithm>
#include <string>

#include "host/system/message.h"

/// Long names and paths for the tests and the benchmark of fitting a message into a box.
namespace Testing {

/// A name of `length` bytes, "abc…zabc…", that holds no separator, as a frame's name in a damaged layout
/// may be.
inline std::string Letters(size_t length) {
  std::string name;
  for (size_t at = 0; at < length; ++at) name += static_cast<char>('a' + at % 26);
  return name;
}

/// "/tmp", then names of `nameLength` letters to `length` bytes in all, then "/data".
inline std::string FolderOf(size_t nameLength, size_t length) {
  std::string path = "/tmp";
  for (size_t index = 0; path.size() + 1 + nameLength <= length; ++index)
    path += "/" + std::string(nameLength, static_cast<char>('a' + index % 26));
  return path + "/data";
}

/// A message that quotes `names` names of `length` bytes each, "frame_0_abc…", as a damaged layout might list
/// the frames that no sprite set holds.
inline Host::Message ManyNames(size_t names, size_t length) {
  Host::Message message("These frames are in no sprite set:");
  for (size_t name = 0; name < names; ++name) {
    const std::string number = "frame_" + std::to_string(name) + "_";
    message.Add(name == 0 ? " " : ", ").AddQuoted(number + Letters(length - std::min(length, number.size())));
  }
  return message.Add(".");
}

}  // namespace Testing
