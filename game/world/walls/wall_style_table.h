#pragma once

// TODO: the catalogue of wall styles.
class CWallStyleTable {
 public:
  void Init() {}
  void Shutdown() {}
  void Build() {}
};
