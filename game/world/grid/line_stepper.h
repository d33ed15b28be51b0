#pragma once

#include <cstdlib>

#include "game/world/grid/grid_cell.h"

/// Walks the cells of a straight line, one for each cell along its longer axis.
class LineStepper {
 public:
  LineStepper(GridCell from, GridCell to) : cell_(from) {
    const GridCell offset = to - from;
    const GridCell alongX{offset.x > 0 ? 1 : -1, 0};
    const GridCell alongZ{0, offset.z > 0 ? 1 : -1};
    const bool shallow = std::abs(offset.z) < std::abs(offset.x);
    majorStep_ = shallow ? alongX : alongZ;
    minorStep_ = shallow ? alongZ : alongX;
    major_ = std::abs(shallow ? offset.x : offset.z);
    minor_ = std::abs(shallow ? offset.z : offset.x);
    error_ = major_ / 2;
  }

  /// Moves on to the next cell; false once the line has ended.
  bool Step() {
    if (steps_ == major_) return false;
    ++steps_;
    error_ += minor_;
    cell_ = cell_ + majorStep_;
    if (error_ >= major_) {
      error_ -= major_;
      cell_ = cell_ + minorStep_;
    }
    return true;
  }

  GridCell Cell() const { return cell_; }

 private:
  GridCell cell_;
  GridCell majorStep_;
  GridCell minorStep_;
  int major_ = 0;
  int minor_ = 0;
  int error_ = 0;
  int steps_ = 0;
};
