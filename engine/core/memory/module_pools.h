#pragma once

#include <cstddef>

#include "engine/core/memory/container_allocator.h"
#include "engine/core/memory/pool_sizes.h"

namespace Tresk {

class HeapMemoryPool;

/// The heap pool of one engine module, under an address that stays the same from one start of the engine to
/// the next. EngineInit creates it just before its module starts; EngineShutdown destroys it just after it
/// stops.
class ModulePool final : public ContainerAllocator {
 public:
  constexpr explicit ModulePool(const char* name) : name_(name) {}
  ModulePool(const ModulePool&) = delete;
  ModulePool& operator=(const ModulePool&) = delete;

  void Create(const PoolSizes& sizes);
  void Destroy();
  bool Exists() const { return heap_ != nullptr; }

  /// The pool itself, for larger alignments, statistics and compaction. Fatal while the module is down.
  HeapMemoryPool& Heap() const;
  /// What was still allocated when the pool was last destroyed.
  size_t LeakedBytes() const { return leakedBytes_; }

  void* Allocate(size_t size) override;
  void* Reallocate(void* memory, size_t size) override;
  void Free(void* memory) override;
  const char* Name() const override { return name_; }

 private:
  const char* name_ = nullptr;
  HeapMemoryPool* heap_ = nullptr;
  size_t leakedBytes_ = 0;
};

struct Pools {
  static inline constinit ModulePool common{"CommonGlobals"};
  static inline constinit ModulePool graphic{"GraphicGlobals"};
  static inline constinit ModulePool io{"IOGlobals"};
  static inline constinit ModulePool audio{"AudioGlobals"};
  static inline constinit ModulePool animation{"AnimationGlobals"};
  static inline constinit ModulePool particle{"ParticleGlobals"};
  static inline constinit ModulePool visibility{"VisibilityGlobals"};
  static inline constinit ModulePool scene{"SceneGlobals"};
  static inline constinit ModulePool ui{"UIGlobals"};

  static constexpr ModulePool* kAll[] = {&common,   &graphic,    &io,    &audio, &animation,
                                         &particle, &visibility, &scene, &ui};
};

}  // namespace Tresk
