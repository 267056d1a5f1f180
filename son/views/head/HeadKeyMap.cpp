/*
 * Translates Qt key codes and modifiers into entries of the head window's key table, without
 * keeping any state.
 */
#include "HeadKeyMap.h"

HeadKey headKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4: return HeadKey::PlayAll;
    case Qt::Key_Space: return HeadKey::Space;
    case Qt::Key_Escape:
    case Qt::Key_F7: return HeadKey::Stop;
    // Qt gives both zero keys the same code, so only the keypad modifier tells them apart; the
    // zero of the main row stays Other.
    case Qt::Key_0: return (modifiers & Qt::KeypadModifier) ? HeadKey::Stop : HeadKey::Other;
    case Qt::Key_End: return HeadKey::End;
    case Qt::Key_Home: return HeadKey::Home;
    case Qt::Key_Left: return HeadKey::Left;
    case Qt::Key_Right: return HeadKey::Right;
    case Qt::Key_Up: return HeadKey::Up;
    case Qt::Key_Down: return HeadKey::Down;
    case Qt::Key_A: return (modifiers & Qt::ControlModifier) ? HeadKey::SelectAll : HeadKey::Other;
    case Qt::Key_F6: return HeadKey::F6;
    case Qt::Key_F8: return HeadKey::F8;
    default: return HeadKey::Other;
    }
}
