// sfanalyze's sonagram picture: the grey indices in a colour map, with the
// time and frequency axes the sonagram window draws.
#pragma once

#include "ColourMap.h"
#include "SonagramComputation.h"

#include <QGuiApplication>

#include <memory>
#include <string>

// The application object pictures need for their fonts, on Qt's offscreen
// platform, so that no display is needed. Make one before the first picture.
std::unique_ptr<QGuiApplication> pictureApplication();

// Writes son of region (frames at sr Hz) as a PNG of width + 32 by
// height + 19 pixels through replaceFile. False when the picture cannot be
// made or written. Needs a QGuiApplication; its thread only.
bool writeSonagramPng(const std::string &path, const SfSonagram &son, const SfAnalysisRegion &region, double sr,
                      ColourMap map);
