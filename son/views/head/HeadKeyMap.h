// Which entry of the head window's key table a Qt key press is. GUI thread.
#pragma once

#include "HeadKeys.h"

#include <Qt>

// key and modifiers as a QKeyEvent gives them: Enter (either), F4 PlayAll;
// Esc, F7 and keypad 0 Stop; A with Ctrl SelectAll; anything else unknown
// Other.
HeadKey headKeyOf(int key, Qt::KeyboardModifiers modifiers);
