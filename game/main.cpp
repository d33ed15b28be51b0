/*
 * Hands control to AppRun, whose result becomes the exit code.
 */
#include "game/framework/app/application.h"

int main() { return AppRun(); }
