#include <cstdlib>

#include "host/system/backend.h"
#include "host/system/log.h"
#include "sample/generator/stages.h"

int main(int argc, char** argv) {
  Host::SelectBackend(Host::Backend::Headless);
  bool generated = false;
  for (const Sample::Stage& stage : Sample::kStages) {
    if (argc != 2 && (argc != 3 || stage.name != argv[2])) continue;
    stage.generate(Sample::DataFolder(argv[1]));
    generated = true;
  }
  if (!generated) Host::Log("usage: generate_data FOLDER [tunables|packages|levels|interface|videos]");
  return generated ? EXIT_SUCCESS : EXIT_FAILURE;
}
