// sfanalyze's pictures: the sonagram's grey indices in a colour map, and the
// spectrum's curves, each with the axes its window draws.
#pragma once

#include "AnalyzeOptions.h"
#include "ColourMap.h"
#include "SfSpectrumComputation.h"
#include "SonagramComputation.h"

#include <QGuiApplication>

#include <memory>
#include <optional>
#include <string>

// The application object pictures need for their fonts, on Qt's offscreen
// platform, so that no display is needed. Make one before the first picture.
std::unique_ptr<QGuiApplication> pictureApplication();

// Writes son of region (frames at sr Hz) as a PNG through replaceFile:
// without size one pixel per cell, width + 32 by height + 19 pixels; with
// size the cells stretched over its plot. False when the picture cannot be
// made or written. Needs a QGuiApplication; its thread only.
bool writeSonagramPng(const std::string &path, const SfSonagram &son, const SfAnalysisRegion &region, double sr,
                      ColourMap map, std::optional<PictureSize> size);

// Writes the spectrum's levels (and its smoothed curve, when there is one)
// from 0 Hz to sr / 2, in their own level window, as a PNG of size (default
// kDefaultSpectrumPicture) through replaceFile. False when the picture
// cannot be made or written. Needs a QGuiApplication; its thread only.
bool writeSpectrumPng(const std::string &path, const SfSpectrumResult &spectrum, int sr,
                      std::optional<PictureSize> size);
