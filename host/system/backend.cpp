/*
 * Holds the selected backend and switches the counter to match: fixed steps when headless, real
 * time otherwise.
 */
#include "host/system/backend.h"

#include <atomic>

#include "host/system/counter.h"

namespace Host {
namespace {

std::atomic<Backend> selected = Backend::Real;

}  // namespace

void SelectBackend(Backend backend) {
  selected = backend;
  if (backend == Backend::Headless) {
    UseFixedStep(kDefaultFixedStep);
  } else {
    UseRealTime();
  }
}

bool IsHeadless() { return selected == Backend::Headless; }

}  // namespace Host
