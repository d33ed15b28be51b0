#include "engine/graphics/device/descriptors.h"

#include <algorithm>

#include "engine/graphics/device/device_lost_manager.h"

namespace Tresk {

DeviceRegistration::~DeviceRegistration() {
  if (manager_) manager_->Unregister(*this);
}

void DescriptorData::SetData(std::span<const uint8_t> source) {
  if (source.size() > capacity_) {
    FreeData();
    bytes_ = static_cast<uint8_t*>(pool_.AllocateOrStop(source.size()));
    capacity_ = source.size();
  }
  size_ = source.size();
  std::copy_n(source.data(), source.size(), bytes_);
}

void DescriptorData::FreeData() {
  pool_.Free(std::exchange(bytes_, nullptr));
  size_ = capacity_ = 0;
}

}  // namespace Tresk
