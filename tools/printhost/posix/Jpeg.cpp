#include "printhost/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace printhost {
namespace {

// libjpeg cannot return from an error, and its own way out ends the process.
[[noreturn]] void GiveUp(void* pEscape)
{
    std::longjmp(*static_cast<std::jmp_buf*>(pEscape), 1);
}

bool Compress(jpeg_compress_struct& jpeg, jpeg_destination_mgr& destination, const RgbPixels& pixels)
{
    std::jmp_buf escape;
    jpeg.client_data = &escape;
    if (setjmp(escape))
        return false;

    jpeg_create_compress(&jpeg);
    jpeg.dest = &destination;
    jpeg.image_width = pixels.nWidth;
    jpeg.image_height = pixels.nHeight;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JpegQuality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* pRow = const_cast<uint8_t*>(pixels.Row(jpeg.next_scanline));
        jpeg_write_scanlines(&jpeg, &pRow, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

} // namespace

size_t CompressToJpeg(const RgbPixels& pixels, std::span<uint8_t> out)
{
    jpeg_destination_mgr destination = {
        .next_output_byte = out.data(),
        .free_in_buffer = out.size(),
        .init_destination = [](j_compress_ptr) {},
        .empty_output_buffer = [](j_compress_ptr pJpeg) -> boolean { GiveUp(pJpeg->client_data); },
        .term_destination = [](j_compress_ptr) {},
    };

    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr pJpeg) { GiveUp(pJpeg->client_data); };

    const bool bDone = Compress(jpeg, destination, pixels);
    jpeg_destroy_compress(&jpeg);
    return bDone ? out.size() - destination.free_in_buffer : 0;
}

} // namespace printhost
