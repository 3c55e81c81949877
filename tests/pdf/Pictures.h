/*
 * Builds small bitmaps in memory for tests: MakePicture fills one from rows, TopDown and WithMasks
 * change a copy, and ViewOf makes a view of the result.
 */
#pragma once

#include "pdf/BitmapView.h"
#include "support/TestHost.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace dodezo::test {

// The rows are given as they are stored, without their padding.
inline Picture MakePicture(int32_t nWidth, uint16_t nDepth, const std::vector<Bytes>& rows,
                           const std::vector<ColorRef>& palette = {})
{
    Picture picture = Picture::Blank(nWidth, static_cast<int32_t>(rows.size()), nDepth, palette);
    // A row longer than RowBytes would run into the next one.
    for (size_t y = 0; y < rows.size(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), &picture.bits[y * picture.header.RowBytes()]);
    return picture;
}

inline Picture TopDown(Picture picture)
{
    picture.header.biHeight = -picture.header.biHeight;
    return picture;
}

inline Picture WithMasks(Picture picture, uint32_t dwRed, uint32_t dwGreen, uint32_t dwBlue)
{
    // The masks follow any palette in the colour table, in the order red, green, blue.
    picture.header.biCompression = Compression::BitFields;
    for (const uint32_t dwMask : {dwRed, dwGreen, dwBlue})
        picture.colorTable.push_back(std::bit_cast<PaletteEntry>(dwMask));
    return picture;
}

inline BitmapView ViewOf(const Picture& picture)
{
    // The view points into the picture, which must outlive it.
    return {picture.header, picture.bits.data(), picture.colorTable.empty() ? nullptr : picture.colorTable.data()};
}

} // namespace dodezo::test
