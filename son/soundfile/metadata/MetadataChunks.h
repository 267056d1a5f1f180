// Parsers of the bodies of the metadata chunks of WAVE files. Each takes the
// body bytes as far as the file holds them (possibly cut short, unterminated
// or padded with NULs) and never reads past size. Pure; any thread.
#pragma once

#include "FileMetadata.h"

#include <cstddef>

// "bext": fixed-width text fields and the 64-bit time reference; fields the
// body does not reach stay empty (or 0).
BextInfo parseBextChunk(const unsigned char *body, size_t size);

// "iXML": the first PROJECT, SCENE, TAKE and NOTE elements that have text,
// in that order, with the five XML entities and numeric references
// decoded. An element cut off by the end of the body keeps the text it has.
std::vector<MetaField> parseIxmlChunk(const unsigned char *body, size_t size);

// "LIST" of type "INFO", body after the type: its sub-chunks as id and text.
std::vector<MetaField> parseInfoList(const unsigned char *body, size_t size);

// "guan": the "key: value" lines (LF or CRLF); lines without a colon are
// left out.
std::vector<MetaField> parseGuanoChunk(const unsigned char *body, size_t size);

// "cue ": the points the body holds in full, their frame being the sample
// offset field.
std::vector<CuePoint> parseCueChunk(const unsigned char *body, size_t size);

// "LIST" of type "adtl", body after the type: puts the texts of its "labl"
// and "note" entries onto the cues of the same id.
void applyAssociatedData(const unsigned char *body, size_t size, std::vector<CuePoint> &cues);
