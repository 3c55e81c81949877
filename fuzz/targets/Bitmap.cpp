// The input is the job's options, a raster operation, two places and a picture. The picture goes through every call
// that takes one.

#include "fuzz/support/Job.h"
#include "fuzz/support/Objects.h"
#include "fuzz/support/Target.h"

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

// Carries over the source, brush, destination and operation of the blit. The source area has no
// counterpart set here, and there is no clip.
void Stretch(Job& job, const BlitRecord& blit)
{
    auto record = StretchRecord();
    record.pSource = blit.pSource;
    record.pBrush = blit.pBrush;
    record.destination = blit.destination;
    record.dwAllowMask = 1;
    record.rop = blit.rop;
    job.pdl.EmitStretchBlt(Job::Context, &record, 0);
}

// The triangle covers half of a 90 by 90 square, so its bounds alone don't describe what is to be
// filled.
void FillWith(Job& job, test::Brush& brush, Mix mix)
{
    test::Path triangle;
    triangle.MoveTo({0, 0}).LineTo({90, 0}).LineTo({0, 90}).Close();
    auto record = FillRecord();
    record.pBrush = &brush;
    record.pPath = &triangle;
    record.bounds = triangle.Bounds();
    record.mix = mix;
    job.pdl.EmitFillPath(Job::Context, &record);
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Input input({pData, nSize});
    Job job;
    job.ChooseOptions(input);

    auto blit = BlitRecord();
    blit.rop = ReadRop(input);
    blit.destination = ReadArea(input);
    blit.source = ReadArea(input);
    test::Brush solid(ReadColor(input));
    test::Bitmap bitmap(ReadPicture(input));
    test::Brush pattern(bitmap.picture);
    // A copy of its own, taken before the job sees the picture, for the comparison at the end.
    const Bytes pixels = bitmap.picture.bits;

    job.Start();
    blit.pSource = &bitmap;
    blit.pBrush = &solid;
    Stretch(job, blit);
    job.pdl.EmitBitBlt(Job::Context, &blit);

    // With no source, the picture now reaches the same call through the brush that was made from
    // it.
    blit.pSource = nullptr;
    blit.pBrush = &pattern;
    job.pdl.EmitBitBlt(Job::Context, &blit);
    FillWith(job, pattern, Mix::Copy);
    FillWith(job, pattern, Mix::And);

    // The job ends before the pixels are compared, so that changes made while ending it are
    // noticed too.
    Require(job.End(), "no picture costs the job its document");
    Require(bitmap.picture.bits == pixels && pattern.pattern->bits == pixels, "the host's pixels stay as they are");
    return 0;
}
