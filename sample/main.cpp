#include <cstdlib>

#include "host/system/backend.h"
#include "host/system/fatal_error.h"
#include "sample/generator/stages.h"

// Built once for each stage, which the build names in SAMPLE_STAGE.
int main(int argc, char** argv) {
  Host::SelectBackend(Host::Backend::Headless);
  if (argc != 2) Host::FatalError("usage: %s DATA_FOLDER", argv[0]);
  Sample::SAMPLE_STAGE(Sample::DataFolder(argv[1]));
  return EXIT_SUCCESS;
}
