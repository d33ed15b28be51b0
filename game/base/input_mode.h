#pragma once

/// The controls. The options choose them; the pad then plays only while the first one is connected, and the
/// mouse and keyboard meanwhile (CInputManager::Mode).
enum class InputMode { MouseAndKeyboard, Gamepad };
