#pragma once

#include <string>
#include <string_view>

#include "authoring/byte_writer.h"

namespace Authoring {

struct EffectCompilation {
  Bytes bytes;        ///< The container; empty on failure.
  std::string error;  ///< Names the line at fault; empty on success.
};

/// Turns an effect's source (docs/formats/effects.md) into its container. It checks the declarations; only a
/// graphics driver can check the GLSL.
EffectCompilation CompileEffect(std::string_view source);

/// The same for a source file, in which `#pragma include NAME` stands for the lines of NAME, a file in the
/// same folder. The error names the file as well. A file that cannot be read is fatal.
EffectCompilation CompileEffectAt(const std::string& path);

/// The container of a source file. A failure is fatal.
Bytes CompileEffectFile(const std::string& path);

}  // namespace Authoring
