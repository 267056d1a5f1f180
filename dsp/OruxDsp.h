/* OruxDsp: sound-file access, signal readers, window shapes, levels, pitch
 * names, axis grids and console helpers for small analysis tools.
 *
 * Plain C interface, usable from C and C++. Every function works on
 * caller-owned buffers, keeps no state between calls and may run on several
 * threads at once as long as the records and buffers differ (conGetKey and
 * conDie act on the process's console and are for one thread only). File
 * access is positional: no function relies on or moves a file position.
 * Frame positions are 32-bit signed counts of sample frames from the first
 * data frame; byte offsets are long (64-bit on Linux) so files above 2 GiB
 * can be read.
 */
#ifndef ORUX_DSP_H
#define ORUX_DSP_H

#include <stddef.h>
#include <stdint.h>
#include <sys/stat.h>

#if defined(__GNUC__)
#define ORUX_DSP_API __attribute__((visibility("default")))
#else
#define ORUX_DSP_API
#endif

#ifdef __cplusplus
#define ORUX_DSP_STATIC_ASSERT static_assert
extern "C" {
#else
#define ORUX_DSP_STATIC_ASSERT _Static_assert
#endif

/* Format flags in SfHeader.fmt. */
#define SF_PCM 1  /* linear integer samples (WAVE format tag 1) */
#define SF_WAVE 2 /* a RIFF/WAVE header was found */
#define SF_SWAP 4 /* 16-bit samples stored most significant byte first */

#define SF_NAME_SIZE 260 /* bytes of SfHeader.name, terminator included */

/* An open sound file. Plain data, owns no memory; the caller owns the
 * descriptor and closes it with sfclose. */
typedef struct SfHeader {
    char name[SF_NAME_SIZE]; /* path, NUL-terminated */
    int32_t fd;              /* descriptor, -1 when closed */
    int32_t sr;              /* sampling rate, Hz */
    int32_t ofs;             /* byte offset of the first frame */
    int32_t len;             /* number of frames */
    int32_t nch;             /* channels per frame */
    int32_t bps;             /* bytes per sample */
    int32_t bpf;             /* bytes per frame */
    uint32_t fmt;            /* SF_PCM | SF_WAVE | SF_SWAP | 8 */
    unsigned char reserved[64]; /* never read or written by the library */
    int32_t begin;           /* first frame of the range set by getloc */
    int32_t end;             /* frame after the range set by getloc */
} SfHeader;

ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, fd) == 260, "SfHeader.fd offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, sr) == 264, "SfHeader.sr offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, ofs) == 268, "SfHeader.ofs offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, len) == 272, "SfHeader.len offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, nch) == 276, "SfHeader.nch offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, bps) == 280, "SfHeader.bps offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, bpf) == 284, "SfHeader.bpf offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, fmt) == 288, "SfHeader.fmt offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, reserved) == 292, "SfHeader.reserved offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, begin) == 356, "SfHeader.begin offset");
ORUX_DSP_STATIC_ASSERT(offsetof(SfHeader, end) == 360, "SfHeader.end offset");
ORUX_DSP_STATIC_ASSERT(sizeof(SfHeader) == 364, "SfHeader size");

/* ---- File access ---------------------------------------------------- */

/* Prepares h for a raw 48000 Hz stereo 16-bit file: nch 2, bps 2, bpf 4,
 * sr 48000, ofs 0, fmt 9, fd -1, and copies name (not NULL) into h->name.
 * A name longer than 259 bytes is cut to its first 259 bytes. Returns the
 * bytes copied, terminator included (1 to 260). len, begin, end and the
 * reserved bytes are left as they were. */
ORUX_DSP_API unsigned conInitHead(SfHeader *h, const char *name);

/* Opens h->name: mode 'r' read only, 'w' read and write, creating a missing
 * file with owner read and write permission (0600) and never truncating.
 * A descriptor already in h->fd is not closed. On a canonical RIFF/WAVE
 * header sets ofs 44, sr, nch, bpf (block alignment), bps = bpf / nch and
 * adds SF_WAVE, plus SF_PCM for format tag 1. Anything else, a file shorter
 * than 44 bytes, or a WAVE header whose channel count or block alignment is
 * 0 or negative is read as raw data with the format already in h. Then
 * len = (file bytes - ofs) / bpf, 0 when bpf <= 0 or ofs lies past the end.
 * Returns 1 when h->fd is open afterwards, else 0: on a failed open (also a
 * name without terminator, and a file of more than INT32_MAX frames, which
 * 32-bit positions cannot address: errno EOVERFLOW, the file closed again)
 * fd becomes -1; on any other mode fd stays as it was. No other field
 * changes on failure. */
ORUX_DSP_API int sfopen(SfHeader *h, int mode);

/* Reads up to size bytes at absolute byte offset into buffer. Returns the
 * bytes read (0 at or past the end of the file) or -1 on error, also for
 * size < 0. */
ORUX_DSP_API int sfread(int fd, void *buffer, int size, long offset);

/* Writes size bytes from data at absolute byte offset. Returns the bytes
 * written or -1 on error, also for size < 0. */
ORUX_DSP_API int sfwrite(int fd, const void *data, int size, long offset);

/* Closes fd. Returns 0 or -1. The caller sets its record's fd to -1. */
ORUX_DSP_API int sfclose(int fd);

/* Fills *status for the open descriptor (st_size in bytes, st_mtime in
 * seconds). Returns 0 or -1. */
ORUX_DSP_API int sfstat(int fd, struct stat *status);

/* ---- Locations and signal readers ----------------------------------- */

/* Parses a location "start_end" (text not NULL) into h->begin and h->end
 * and returns end - begin. First sets h->len from the file size, ofs and
 * bpf as sfopen does (0 when fd is not open). Empty text or "_": the whole file. A part is a time
 * text such as 1m30.5s or 2s100 (units H, M, S with decimals, F or none for
 * frames; decimals use '.' in every locale); a negative start counts from
 * the end; the end part may start with '+' (length after the start) or '-'
 * (distance before it); a start without '_' gives an empty range. Only the
 * first 127 characters of each part are read; the rest is ignored. Every
 * value saturates at the 32-bit range. Never fails: non-numbers count 0. */
ORUX_DSP_API int getloc(SfHeader *h, const char *text);

/* Readers of one channel (0 <= channel < nch) of n frames from frame start
 * of an 8-bit (offset binary) or 16-bit file opened with sfopen; 16-bit
 * words are byte-swapped when fmt has SF_SWAP. Only the frames actually
 * read are written to out[0..frames); returns that count. Returns 0 with
 * out untouched when n < 1, start < 0, nothing could be read, memory ran
 * short, or the record is unusable (nch < 1, bpf < nch, channel out of
 * range). Samples wider than 16 bits give meaningless values. */
ORUX_DSP_API int getsig(const SfHeader *h, short *out, int n, int start, int channel);
ORUX_DSP_API int getsigf(const SfHeader *h, float *out, int n, int start, int channel);
/* As getsigf, out[i] = sample * window[i]; window has n values. */
ORUX_DSP_API int getsigfw(const SfHeader *h, float *out, const float *window, int n,
                          int start, int channel);

/* ---- Windows, levels, pitch names, grids ------------------------------ */

/* Window types of makeWindow; any other value fills w with ones. */
#define SF_WINDOW_RECTANGLE 0
#define SF_WINDOW_TRIANGLE 1
#define SF_WINDOW_HANN 2
#define SF_WINDOW_HAMMING 3
#define SF_WINDOW_BLACKMAN 4

/* Writes a window of N = count points (N = len when count < 1 or > len)
 * centred at offset (len - N) / 2 into w[0..len), zeros around it. Periodic
 * shapes start at 0 (w[offset] = 0 for Hann); the triangle is symmetric.
 * len < 1 writes nothing. */
ORUX_DSP_API void makeWindow(float *w, int len, int count, int type);

/* Mean square of x[0..n) (16-bit samples, not its root); with db non-zero
 * 10 log10 of it, or 0 when it is 0. n < 1 returns 0. */
ORUX_DSP_API double sRms(const short *x, int n, int db);

/* Mean square of x[0..n) (sum rounded to float first); with db non-zero
 * 10 log10 of it, or 0 when the sum of squares is below 1. n < 1 returns 0. */
ORUX_DSP_API double fRms(const float *x, int n, int db);

/* Writes the note name of f (Hz) against the tuning ref of A (Hz) into text
 * (room for 32 bytes): name, octave, deviation "%+.2g" and "cent\t", e.g.
 * "A4+47cent\t". english non-zero: A Bb B C ... with octaves counted from C
 * as in C4 = middle C; zero: A B H C ... with the octave number 3 lower.
 * Returns the deviation in cents (-50 to 50). f <= 16, ref <= 0 or either
 * not finite: text "" and 0. */
ORUX_DSP_API double Hz2Name(char *text, float f, float ref, int english);

/* Tick spacing for an axis from start to stop with about n intervals:
 * *step is one digit (1 to 10) times a power of ten, *first the first
 * multiple of *step strictly above start. Returns the number of whole steps
 * in stop - start. When stop <= start, n < 1, or a value is not finite:
 * *first = start, *step = 0, returns 0. */
ORUX_DSP_API int grid(float start, float stop, int n, float *first, float *step);

/* ---- Console ---------------------------------------------------------- */

/* Writes message and a line feed to stderr and ends the process with exit
 * status -1 (255). Does not return. */
ORUX_DSP_API void conDie(const char *message);

/* Key codes above 256 that conGetKey gives for terminal escape sequences:
 * 256 + the PC keyboard scan code. */
#define SF_KEY_UP (256 + 72)
#define SF_KEY_DOWN (256 + 80)
#define SF_KEY_LEFT (256 + 75)
#define SF_KEY_RIGHT (256 + 77)
#define SF_KEY_HOME (256 + 71)
#define SF_KEY_END (256 + 79)
#define SF_KEY_PAGE_UP (256 + 73)
#define SF_KEY_PAGE_DOWN (256 + 81)
#define SF_KEY_INSERT (256 + 82)
#define SF_KEY_DELETE (256 + 83)

/* Never blocks. When stdin is a terminal and a key is waiting, stores it in
 * *key and returns 1: a plain byte as 0..255, an arrow or editing key (an
 * escape sequence) as one of the SF_KEY_ codes, a lone or unknown escape as
 * 27. The terminal's mode is restored before returning. Returns 0 when no
 * key is waiting or stdin is not a terminal (a pipe or file is not a
 * console; its data are left unread). */
ORUX_DSP_API int conGetKey(int *key);

#ifdef __cplusplus
}
#endif

#undef ORUX_DSP_STATIC_ASSERT

#endif
