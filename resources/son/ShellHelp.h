// The help page of the analysis program (rich text), shown by "&Help
// Topics" and F1. F1 jumps to the section of what has the focus: the anchors
// below name those sections.
#pragma once

namespace son_shell_help {

// F1 uses this value to reach the heading tagged a name="project" in kPage. The two strings are
// tied only by their spelling and the compiler does not compare them, so change both together, or
// the jump finds no target. The value is the bare name, without the # that a link would put before
// it.
inline constexpr const char *kProjectAnchor = "project";
// Matches the anchor of "The head" section, which stands before the project tree in kPage although
// its constant comes second here. The order of these constants carries no meaning, since a section
// is found by its anchor name and not by its position.
inline constexpr const char *kHeadAnchor = "head";
// One section serves the sonagram, waveform and spectrum windows and the RMS pane, so focus in
// different kinds of window can share this anchor. The headings for opening files, settings and
// help have no anchor in the page; a jump to one of them needs a new name attribute there as well
// as a constant here.
inline constexpr const char *kWindowsAnchor = "windows";

// A raw string: line breaks and quotes stand as typed and backslash escapes are not translated.
// The text must not contain a closing parenthesis directly followed by a double quote, which would
// end the literal early. It is still HTML, so a literal greater-than sign or ampersand is written
// as an entity, as in the menu paths. Limits are typed out here and do not follow their constants:
// 65536 is kSampleRowLimit, 32 frames is kWaveMinimumFrames, two pixels is kHeadMinimumPixels and
// DataLog.txt is kDefaultDataLog. For example, a 40-frame waveform region reaches the 32-frame
// minimum after one notch, since 40 x 0.8 = 32.
inline constexpr const char *kPage = R"(<html><body>
<h2>OruxSon</h2>
<p>OruxSon analyses recorded sound: WAVE, AIFF and Sun/NeXT AU files, and
headerless raw PCM whose format you describe by hand. Each opened file is a
root of the project tree; the analyses you make hang below it.</p>

<h3>Opening sound files</h3>
<p><b>File &gt; Open...</b> (Ctrl+O) shows the sound-file chooser. The last
eight files opened are listed in the File menu. A file named on the command
line is opened at start-up. Opening a file that is already in the tree
selects it instead.</p>

<h3><a name="head">The head</a></h3>
<p>The head bar at the top shows the whole of the current sound file, one strip
per channel. Drag in it to select the region to analyse; its context menu
inserts a sonagram, a spectrum or a waveform of that region, shows the file's
description, lets you type the region as times (Task) and switches between the
waveform and the RMS envelope (Method).</p>

<h3><a name="project">The project tree</a></h3>
<p>The project bar on the right holds an information text and the project
tree. Selecting a node brings its window to the front and makes its sound file
the current one.</p>
<table>
<tr><td>Enter, F4</td><td>play the whole current sound file</td></tr>
<tr><td>Esc, Numpad 0, F7</td><td>stop playing</td></tr>
<tr><td>Ctrl+A</td><td>select the whole current sound file</td></tr>
<tr><td>Delete</td><td>delete the selected node and everything below it; its
windows close</td></tr>
</table>

<h3><a name="windows">Analysis windows</a></h3>
<p>Each analysis opens in a window of its own. Its context menu inserts further
analyses of the block shown. Ctrl+B saves a picture of the window: as a BMP
file of its pixels on screen, or, for papers, as a PNG, SVG or PDF file drawn
anew at the width and height you type (SVG and PDF keep lines and text as
vectors); Ctrl+C copies it to the clipboard, Ctrl+P prints it. Ctrl+Shift+C
(<b>Edit &gt; Copy Values</b>) copies the window's numbers as tab-separated
text for a spreadsheet, with comment lines (#) naming the file, channel, region
and settings; <b>Edit &gt; Export Values...</b> saves them as a .tsv or .csv
file, always with a decimal point. A spectrum gives bin, frequency and level; a
sonagram its levels in dB (a row per frequency bin, a column per time) and then
its RMS curve; the RMS pane its curve; a waveform every sample of a region up
to 65536 frames, else the minimum and maximum of each chunk drawn. Closing a window
removes its analysis, and every analysis made from it, from the tree.</p>
<p>In a sonagram or waveform window, and in the head:</p>
<table>
<tr><td>Enter, F4</td><td>play the whole region (in the head: the whole file)</td></tr>
<tr><td>Space</td><td>play from the cursor; the next Space stops</td></tr>
<tr><td>F6</td><td>play the block (in the head: the selection)</td></tr>
<tr><td>Shift+F6</td><td>play the block in a loop</td></tr>
<tr><td>F8</td><td>play from the cursor to the end</td></tr>
<tr><td>Esc, Numpad 0, F7</td><td>stop playing</td></tr>
</table>
<p>The mouse wheel over the head narrows the selection around the pointer
(wheel forward) or widens it (wheel back); Shift+wheel or a sideways wheel
moves it. Over a sonagram or waveform window the wheel does the same to the
region the window shows, and the window analyses the new region at once:</p>
<table>
<tr><td>Wheel</td><td>narrow or widen the region around the pointer</td></tr>
<tr><td>Shift+wheel, sideways wheel</td><td>move the region earlier or later</td></tr>
<tr><td>Backspace</td><td>back to the region before the last turns of the wheel</td></tr>
</table>
<p>A region stays inside its file and keeps at least one FFT length in a
sonagram, 32 frames in a waveform and two pixels in the head.</p>
<p>In a spectrum window and in the RMS pane below a sonagram, F6 and Shift+F6
move to the other pane of the window.</p>
<p>A sonagram or spectrum is computed once, when its window opens, while the
rest of the program stays at hand; the information text shows how far it has
come. Esc in the window cancels it, and the window then stays empty; closing
the window cancels it too.</p>

<h3>Settings</h3>
<p><b>Options &gt; Analysis</b> edits the sonagram, spectrum and general
settings (reference pitch, notation, data-log file); <b>Options &gt; Play</b>
chooses the output device and the block sizes of playback. Measurement lines
are appended to the data-log file (DataLog.txt in the working folder unless
you choose another).</p>

<h3>Help</h3>
<p>F1 opens this page at the part that fits what has the focus; Shift+F1 or the
toolbar's help button, then a click, explains the item clicked.</p>
</body></html>
)";

} // namespace son_shell_help
