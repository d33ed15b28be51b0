#pragma once

/// The device that the player has chosen in the options; it is never detected.
enum class InputMode { MouseAndKeyboard, Gamepad };
