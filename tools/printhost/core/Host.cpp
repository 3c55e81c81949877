/*
 * Carries out bitmap transfers and clip checks in memory, and answers registry reads from the
 * local machine's registry. A new bitmap starts as a header without pixels; a whitening record
 * gives it its memory, and until then a copy into it does nothing. Registry values go through
 * HandOutValue, which sets the rules for sizes and short buffers.
 */
#include "printhost/core/Host.h"

#include "platform/Registry.h"
#include "printhost/core/Settings.h"

#include <algorithm>

namespace printhost {
namespace {

// The registry's values come without their types. No number that the module asks for is longer than four bytes.
bool IsWideText(ByteView value)
{
    // u"AB" with its terminator fills (2 + 1) * 2 = 6 bytes and counts as text. Values of four
    // bytes or fewer are passed on as they are.
    return value.size() > sizeof(uint32_t) && (StoredWideText(value).size() + 1) * sizeof(char16_t) == value.size();
}

void Whiten(Picture& picture)
{
    picture.bits.assign(picture.header.ImageBytes(), 0xFF);
}

// Dot for dot into the destination's top left corner, as far as both pictures reach.
void Copy(Picture& to, const Picture& from, const Area& source)
{
    // A destination 100 dots wide and a source of 80 read from x = 30 leave 50 columns. A start
    // beyond the source gives a negative number, and the loop then doesn't run.
    const int64_t nWidth = std::min<int64_t>(to.header.biWidth, int64_t{from.header.biWidth} - source.x);
    const int64_t nRows = std::min<int64_t>(to.header.Rows(), int64_t{from.header.Rows()} - source.y);
    if (to.bits.empty() || from.bits.empty() || source.x < 0 || source.y < 0)
        return;

    for (uint32_t y = 0; y < nRows; ++y) {
        uint8_t* pOut = &to.bits[to.RowOffset(y)];
        for (uint32_t x = 0; x < nWidth; ++x) {
            // Three bytes for each dot, blue first, so the destination has to be a 24-bit picture.
            const ColorRef color = from.Pixel(source.x + x, source.y + y);
            *pOut++ = BlueOf(color);
            *pOut++ = GreenOf(color);
            *pOut++ = RedOf(color);
        }
    }
}

} // namespace

void Renderer::BitBlt(const BlitRecord* pRecords, uint32_t nRecords)
{
    for (const BlitRecord& record : std::span(pRecords, nRecords)) {
        // The cast holds only for objects of this Bitmap class. A whitening record's source is not
        // looked at.
        Picture& destination = static_cast<Bitmap*>(record.pDestination)->picture;
        if (record.rop == Rop3::Whiteness)
            Whiten(destination);
        else
            Copy(destination, static_cast<Bitmap*>(record.pSource)->picture, record.source);
    }
}

int32_t Renderer::CheckClip(CApiObjClip* pClip, const Rect* pBounds)
{
    if (!pClip)
        return 0;
    const Rect& clip = *pClip->GetBounds();
    // Boxes that merely touch are not apart: with clip.left at 100, a right edge of 100 gives 0
    // and one of 99 gives -1.
    const bool bApart = pBounds->right < clip.left || pBounds->left > clip.right || pBounds->bottom < clip.top ||
                        pBounds->top > clip.bottom;
    return bApart ? -1 : 0;
}

Host::Host()
{
    driverInfo.wszModulePath.Assign(u"ZRDRV820.DLL");
    page.state.bComplete = 1;
    page.state.nOrientation = static_cast<uint32_t>(Orientation::Portrait);
    textTransform.fScale = 1;
}

// The new bitmap gets its pixels when it is whitened.
CApiObjBitmap* Host::CreateBitmapLike(uint32_t /*dwFlags*/, CApiObjBitmap* pModel)
{
    return new Bitmap({*pModel->GetInfoHeader(), {}, {}});
}

bool Host::ReadRegistryValue(RegistryRoot /*root*/, const char* pszKey, const char* pszName, void* pBuffer,
                             uint32_t* pSize)
{
    using namespace platform;
    const auto pKey = Registry::Get().Open(Hive::LocalMachine, Widen(pszKey), KeyAccess::Read);
    std::optional<Bytes> value = pKey ? pKey->Read(Widen(pszName)) : std::nullopt;
    if (value && IsWideText(*value)) {
        const std::string text = ToMultiByte(StoredWideText(*value), CodePage::Ansi);
        // The extra 1 keeps the terminator: u"AB" goes from 6 bytes to 3, and 3 is also what a
        // size query reports.
        value.emplace(text.c_str(), text.c_str() + text.size() + 1);
    }
    return HandOutValue(value ? &*value : nullptr, pBuffer, pSize);
}

} // namespace printhost
