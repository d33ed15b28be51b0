#pragma once

#include "host/system/message.h"
#include "host/system/message_lines.h"

namespace Host {

/// Logs the message whole, broken into lines of kMessageLineWidth characters (`BreakIntoLines`), and, where
/// there is a display, shows it in a box until the box is dismissed, by its button or by closing it. The box
/// fits the screen that it appears on: its lines are broken for that screen's width, and a message that
/// needs more lines than the screen holds has its quoted names shortened in the middle, the longest first
/// (`FitIntoLines`). When the user has asked the program to quit (`QuitRequested`) the box does not come.
/// From when it is prepared until it is dismissed, SIGTERM or SIGINT ends the program at once, and so does
/// a window's close that another thread reads meanwhile; the calling thread reads no events while it waits.
void ShowMessageBox(const char* caption, const Message& message);
/// Plain text, which quotes nothing.
void ShowMessageBox(const char* caption, const char* text);

/// What a message box has room for on a screen of that size in pixels, with its button and margins.
TextRoom MessageBoxRoom(int screenWidth, int screenHeight);

}  // namespace Host
