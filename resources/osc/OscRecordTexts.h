// Texts of the monitor's recording, save command, settings and close question.
#pragma once

namespace osc_text {

// Settings key and its text value for the save dialog's folder.
inline constexpr const char *kSettingsKey = "Software\\Orux\\OruxOsc";
inline constexpr const char *kInitialDirValue = "FOInitialDir";
inline constexpr const char *kInitialDirDefault = "./";

// Shown once when stored settings lie outside the dialog's limits; %1 lists
// them as Name=value.
inline constexpr const char *kSettingsOutOfRange =
    "Some stored settings of the monitor were outside their limits and were set to their defaults: %1.";

// Save dialog.
inline constexpr const char *kSaveTitle = "Select Sound File";
inline constexpr const char *kSaveFilter = "Wave Files (*.wav)";
inline constexpr const char *kSaveExtension = "wav";

// Asked when the monitor closes with a recording that was not saved.
inline constexpr const char *kSaveOnClose = "Save Recorded Data on File?";

// Asked at start for a take an earlier run left behind (it ended without
// closing: killed, crashed, logged out); %1 seconds, %2 Hz, %3 channels, %4 bits.
inline constexpr const char *kLeftoverTake =
    "An earlier run of the monitor ended without closing and left a recording of %1 s (%2 Hz, %3 channels, "
    "%4 bits).\nSave it as a WAV file? No deletes it; Esc keeps it for the next start.";

// Status line when frames the window could not take in time were recorded as
// silence of the same length; %1 frames, %2 their seconds, %3 where, seconds
// into the recording. The WAV file marks the place with a cue point.
inline constexpr const char *kGapFilled =
    "Recording: %1 frames (%2 s) were lost while the window was busy; silence of that length stands in their "
    "place at %3 s, marked in the WAV file.";
// The cue point's label; %1 frames.
inline constexpr const char *kGapLabel = "%llu frames lost, recorded as silence";

// Failures of the recording; %1 the file, %2 the reason.
inline constexpr const char *kSaveFailed = "The recording could not be saved as \"%1\": %2.\nThe recording is kept.";
inline constexpr const char *kStoreMissing =
    "Recording is not possible: the recording store could not be created (%1).";
inline constexpr const char *kStoreFull =
    "The recording has reached the longest take the monitor keeps (4294967295 frames, over 12 hours at 96000 Hz) "
    "and was stopped. Everything recorded so far is kept; monitoring goes on.";
inline constexpr const char *kStoreFailed =
    "Recording was stopped: the recording store could not be written (%1). Everything recorded before is kept; "
    "monitoring goes on.";
inline constexpr const char *kStoreUnreadable = "the recording store could not be read";
// Reason for a save target that is a device, FIFO or socket.
inline constexpr const char *kNotARegularFile = "it is not a regular file";

} // namespace osc_text
