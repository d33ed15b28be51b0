#pragma once

// TODO: the search.
class CPathFinder {
 public:
  void Init() {}
  void Shutdown() {}
  /// From ready to loaded, and back; both reset the search, and do nothing in another state.
  void BeginLevel() {}
  void EndLevel() {}
};
