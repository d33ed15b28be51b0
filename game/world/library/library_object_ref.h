#pragma once

// TODO: the library's objects, its pool and its file.
class CLibraryObjectRef {
 public:
  static constexpr const char* kPath = "Assets/Datas/Objects/Library.dat";

  void Init() { initialised_ = true; }
  void Shutdown() { initialised_ = false; }
  bool IsInitialised() const { return initialised_; }

  bool Load() { return true; }
  void ClearObjects() {}
  void ClearNames() {}
  void RecordPoolPeak() {}

 private:
  bool initialised_ = false;
};
