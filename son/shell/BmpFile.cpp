/*
 * Encodes a QImage as an uncompressed Windows bitmap in memory. encodeBmp() first brings the image
 * to one of two layouts, palette indexes or 32-bit pixels, then works out the sizes the headers
 * need and appends headers, colour table and rows in file order. Header numbers go through
 * putLe16() and putLe32(), so the bytes do not depend on the host's byte order.
 */
#include "BmpFile.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kPaletteBits = 8;
constexpr int kPaletteEntries = 1 << kPaletteBits;
constexpr int kRgbQuadSize = 4;

void putLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

void putLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

// Eight-bit pixels with a table of 256 colours: the image's own when it has
// one, else its grey levels over a table of greys.
QImage paletteImage(const QImage &image)
{
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= kPaletteEntries)
        return image;
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QVector<QRgb> greys(kPaletteEntries);
    for (int k = 0; k < kPaletteEntries; ++k)
        greys[k] = qRgb(k, k, k);
    // The same bytes read as indexes into the greys.
    QImage indexed(grey.constBits(), grey.width(), grey.height(), grey.bytesPerLine(), QImage::Format_Indexed8);
    indexed.setColorTable(greys);
    // indexed was set up over grey's buffer, which ends with this function; the copy owns its
    // pixels.
    return indexed.copy();
}

} // namespace

QByteArray encodeBmp(const QImage &image, int bits)
{
    if (image.isNull() || (bits != kPaletteBits && bits != 24 && bits != 32))
        return {};
    const QImage source = bits == kPaletteBits ? paletteImage(image) : image.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    // Rounds the row's bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) /
    // 32 = 3 words, so 12 bytes of which 9 hold pixels.
    const quint32 rowBytes = ((quint32(bits) * quint32(width) + 31) / 32) * 4;
    const quint32 imageSize = rowBytes * quint32(height);
    const quint32 tableSize = bits <= kPaletteBits ? (1u << bits) * kRgbQuadSize : 0;
    // Pixels start at 14 + 40 + 1024 = 1078 for 8 bits, and at 54 for 24 or 32 bits, which have no
    // table.
    const quint32 offset = kBmpFileHeaderSize + kBmpInfoHeaderSize + tableSize;

    QByteArray out;
    out.reserve(int(offset + imageSize));
    out.append("BM", 2);
    putLe32(out, offset + imageSize);
    // The format's two reserved fields.
    putLe16(out, 0);
    putLe16(out, 0);
    putLe32(out, offset);

    putLe32(out, kBmpInfoHeaderSize);
    putLe32(out, quint32(width));
    putLe32(out, quint32(height)); // positive: rows bottom-up
    putLe16(out, 1);               // planes
    putLe16(out, quint16(bits));
    putLe32(out, 0); // uncompressed
    putLe32(out, imageSize);
    putLe32(out, 0); // no resolution stated
    putLe32(out, 0);
    putLe32(out, 0); // the whole colour table is used
    putLe32(out, 0);

    if (tableSize > 0) {
        const QVector<QRgb> table = source.colorTable();
        // All 256 entries are written even if the image has fewer colours, because tableSize and
        // offset already count them; the rest are black.
        for (int k = 0; k < kPaletteEntries; ++k) {
            const QRgb colour = k < table.size() ? table[k] : 0;
            const char quad[kRgbQuadSize] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
            out.append(quad, kRgbQuadSize);
        }
    }

    const int pixelBytes = bits / 8;
    // One buffer serves all rows. The loops write only the pixel bytes, so the padding at the end
    // stays zero.
    QByteArray row(int(rowBytes), '\0');
    for (int y = height - 1; y >= 0; --y) {
        if (bits == kPaletteBits) {
            std::copy_n(source.constScanLine(y), width, row.begin());
        } else {
            // Both 24 and 32 bits read the same 32-bit source pixels; the file wants blue, green,
            // red, and only 32 bits adds a fourth byte, set to zero.
            const auto *pixels = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                char *at = row.data() + x * pixelBytes;
                at[0] = char(qBlue(pixels[x]));
                at[1] = char(qGreen(pixels[x]));
                at[2] = char(qRed(pixels[x]));
                if (pixelBytes == 4)
                    at[3] = 0;
            }
        }
        out.append(row);
    }
    return out;
}
