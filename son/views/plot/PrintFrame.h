// The rectangle of the data on a printed page of an analysis window: an inch
// from the sides, an inch and a half from the top and an inch from the
// bottom, raised by half an inch in landscape; in portrait the bottom lies
// three quarters of the data's width down the page. Pure computation; any
// thread.
#pragma once

// Device pixels; right and bottom are the far edges.
struct PrintFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame on a page pageWidth x pageHeight device pixels with resolution
// pixels per inch horizontally.
PrintFrame printFrame(int pageWidth, int pageHeight, int resolution);
