/*
 * Turns note bits into texts, then into display lines; both functions share one bit-to-text
 * mapping, so a new note needs adding only in the first.
 */
#include "FileNotes.h"

#include "SfRecord.h"
#include "resources/son/FileNoteTexts.h"
#include "toolkit/TextFormat.h"

std::vector<const char *> fileNoteTexts(uint32_t notes)
{
    std::vector<const char *> texts;
    if (notes & kSfNoteDataToFileEnd)
        texts.push_back(son_file_note::kDataToFileEnd);
    return texts;
}

std::string fileNoteLines(uint32_t notes)
{
    std::string lines;
    for (const char *text : fileNoteTexts(notes))
        lines += formatC(son_file_note::kInfoLine, text);
    return lines;
}
