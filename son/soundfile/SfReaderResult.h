// What a header reader made of a file: not its kind (the next reader is
// tried), recognised (the record describes the file), or its kind but not
// readable (the open ends). A message, when set, is for the user; a reader
// never shows it itself.
#pragma once

enum class SfRecognition { NotMine, Recognised, Refused };

struct SfReaderResult {
    SfRecognition outcome = SfRecognition::NotMine;
    const char *message = nullptr; // static text, or null
};
