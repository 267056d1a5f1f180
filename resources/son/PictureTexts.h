// "Save Picture" beside BMP: the formats the chooser offers, the size dialog
// with its limits and profile values, and the messages of a failed save.
#pragma once

#include <cstdint>

namespace son_picture_text {

// Filters after the chooser's first (BMP, the default), each with the suffix
// a bare name gets when it is chosen.
inline constexpr const char *kPngFilter = "PNG Files (*.png)";
inline constexpr const char *kSvgFilter = "SVG Files (*.svg)";
inline constexpr const char *kPdfFilter = "PDF Files (*.pdf)";
inline constexpr const char *kPngSuffix = "png";
inline constexpr const char *kSvgSuffix = "svg";
inline constexpr const char *kPdfSuffix = "pdf";

// The size dialog.
inline constexpr const char *kSizeCaption = "Picture Size";
inline constexpr const char *kWidthLabel = "&Width (pixels):";
inline constexpr const char *kHeightLabel = "&Height (pixels):";
inline constexpr const char *kOk = "OK";
inline constexpr const char *kCancel = "Cancel";
// Each side, in pixels.
inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 20000;

// The last size chosen; the window's own size until there is one.
inline constexpr const char *kSection = "Picture";
inline constexpr const char *kWidthValue = "Width";
inline constexpr const char *kHeightValue = "Height";

// Error icon. %1: the reason, e.g. "cannot write /data/a.png: No space left
// on device".
inline constexpr const char *kSaveFailed = "The picture was not saved: %1.";
// The reason of a device that refused the bytes. %1: the path; %2: the
// system's reason.
inline constexpr const char *kCannotWrite = "cannot write %1: %2";
// %1 x %2: the size asked for.
inline constexpr const char *kTooLarge = "cannot draw a picture of %1 x %2 pixels (not enough memory)";

} // namespace son_picture_text
