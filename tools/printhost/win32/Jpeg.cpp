#include "printhost/Jpeg.h"

#include "base/Bytes.h"
#include "platform/win32/Win32.h"

#include <algorithm>
#include <wincodec.h>
#include <wrl/client.h>

namespace printhost {
namespace {

using Microsoft::WRL::ComPtr;

class ComApartment {
public:
    ComApartment() : m_bEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (m_bEntered)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_bEntered;
};

bool SetQuality(IPropertyBag2& options)
{
    wchar_t szName[] = L"ImageQuality";
    PROPBAG2 option{};
    option.pstrName = szName;
    VARIANT value{};
    value.vt = VT_R4;
    value.fltVal = JpegQuality / 100.0F;
    return SUCCEEDED(options.Write(1, &option, &value));
}

// The encoder takes blue first.
bool WriteRows(IWICBitmapFrameEncode& frame, const RgbPixels& pixels)
{
    const auto nRowBytes = static_cast<UINT>(pixels.RowBytes());
    dodezo::Bytes row(nRowBytes);
    for (uint32_t y = 0; y < pixels.nHeight; ++y) {
        for (size_t i = 0; i < nRowBytes; i += 3)
            std::reverse_copy(pixels.Row(y) + i, pixels.Row(y) + i + 3, &row[i]);
        if (FAILED(frame.WritePixels(1, nRowBytes, nRowBytes, row.data())))
            return false;
    }
    return true;
}

bool WriteFrame(IWICBitmapEncoder& encoder, const RgbPixels& pixels)
{
    ComPtr<IWICBitmapFrameEncode> pFrame;
    ComPtr<IPropertyBag2> pOptions;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return SUCCEEDED(encoder.CreateNewFrame(&pFrame, &pOptions)) && SetQuality(*pOptions.Get()) &&
           SUCCEEDED(pFrame->Initialize(pOptions.Get())) && SUCCEEDED(pFrame->SetSize(pixels.nWidth, pixels.nHeight)) &&
           SUCCEEDED(pFrame->SetPixelFormat(&format)) && WriteRows(*pFrame.Get(), pixels) &&
           SUCCEEDED(pFrame->Commit());
}

} // namespace

size_t CompressToJpeg(const RgbPixels& pixels, std::span<uint8_t> out)
{
    static const ComApartment apartment;

    ComPtr<IWICImagingFactory> pFactory;
    ComPtr<IWICStream> pStream;
    ComPtr<IWICBitmapEncoder> pEncoder;
    ULARGE_INTEGER position{};
    const auto dwRoom = static_cast<DWORD>(std::min<size_t>(out.size(), MAXDWORD));
    const bool bDone =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&pFactory))) &&
        SUCCEEDED(pFactory->CreateStream(&pStream)) && SUCCEEDED(pStream->InitializeFromMemory(out.data(), dwRoom)) &&
        SUCCEEDED(pFactory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &pEncoder)) &&
        SUCCEEDED(pEncoder->Initialize(pStream.Get(), WICBitmapEncoderNoCache)) &&
        WriteFrame(*pEncoder.Get(), pixels) && SUCCEEDED(pEncoder->Commit()) &&
        SUCCEEDED(pStream->Seek({}, STREAM_SEEK_CUR, &position));
    return bDone ? position.QuadPart : 0;
}

} // namespace printhost
