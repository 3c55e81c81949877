/*
 * Chooses the output bin for the job's finisher and sends it as a PJL line. SendPJL_SETOUTBIN
 * reads the finisher record, and OutputBin maps its code to a name, either straight from FixedBins
 * or through a helper that also looks at the tray, staple and variant settings. An empty Bin means
 * that no line is sent, which leaves the choice to the device.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/Finisher.h"

#include <algorithm>

namespace dodezo {
namespace {

using Bin = std::optional<std::string>;

constexpr char Upper[] = "UPPER";
constexpr char Lower[] = "LOWER";
constexpr char FaceDown[] = "OPTIONFACEDOWN";
constexpr char TrayFaceUp[] = "KTRAY%dFACEUP";
constexpr char TrayFaceDown[] = "KTRAY%dFACEDOWN";

// The finisher codes that name their bin by themselves.
constexpr Group<uint16_t, const char*> FixedBins[] = {
    {{2, 3, 17, 24, 28, 32, 45}, Lower},
    {{4, 7, 25, 29, 33, 59, 60, 63}, FaceDown},
    {{21}, "STACKER"},
    {{26, 35, 36, 37, 38, 39}, "KMAILBOXFACEUP"},
    {{27, 40, 41, 42, 43, 44}, "KMAILBOXFACEDOWN"},
    {{30, 48}, "KOPTIONSUBFACEUP"},
    {{31, 72}, "KOPTIONSUBFACEDOWN"},
    {{49}, "KTRAY1FACEUP"},
    {{50}, "KTRAY2FACEUP"},
    {{51}, "KTRAY3FACEUP"},
    {{52}, "KTRAY4FACEUP"},
    {{53}, "KTRAY5FACEUP"},
    {{54, 64}, "KTRAY1FACEDOWN"},
    {{55, 65}, "KTRAY2FACEDOWN"},
    {{56, 66}, "KTRAY3FACEDOWN"},
    {{57, 67}, "KTRAY4FACEDOWN"},
    {{58, 68}, "KTRAY5FACEDOWN"},
    {{Finisher::BookletMaker}, "KBOOKLET"},
    {{70}, "KOPTIONSUB2FACEUP"},
    {{71, 74, 75}, "KOPTIONSUB2FACEDOWN"},
    {{73}, "KJOBSEPARATOR2FACEDOWN"},
};

Bin NumberedTray(const char* pszPattern, int nTray)
{
    constexpr int LastTray = 7;
    // Higher numbers are held at the last tray, so tray 9 becomes KTRAY7FACEUP with the face-up
    // pattern.
    return Format(pszPattern, std::min(nTray, LastTray));
}

Bin ChosenTray(const JobRecords& job, const char* pszPattern)
{
    const OutputTrayBits tray = job.main.wOutputTray;
    // The index counts from 0 and the trays from 1: index 0 gives tray 1. Without an index there
    // is no bin to name.
    return tray.bIndexGiven ? NumberedTray(pszPattern, tray.nIndex + 1) : std::nullopt;
}

Bin LowerOrFaceDown(const JobRecords& job)
{
    return job.main.dwMainFlags.bLowerTray ? Lower : FaceDown;
}

Bin ModelsFaceDownTray(const JobRecords& job)
{
    // The model's own tray is used just for a job that asks for face down and has no staples
    // available. A tray number of 0 means the model has none, and the general name is sent.
    const bool bToTray = job.main.wOutputTray.bFaceDown && job.model.wFaceDownTray && !job.main.wStaple.bAvailable;
    return bToTray ? NumberedTray(TrayFaceDown, job.model.wFaceDownTray) : FaceDown;
}

// A job that need not pass through the finisher goes where the unit's variant says.
Bin FinisherOrBypass(const JobRecords& job, const FinisherInfo& finisher, const char* pszFinisherBin)
{
    constexpr Row<uint16_t, const char*> BinsByVariant[] = {
        {FinisherVariant::UpperStacker, FaceDown},
        {FinisherVariant::LowerStacker, Lower},
    };

    // This test must stay first: a job on the stapling path goes to the finisher's bin whatever
    // the variant says.
    if (UsesFinisherPath(job))
        return pszFinisherBin;
    if (const auto bin = LookUp(BinsByVariant, finisher.wVariant))
        return *bin;
    // Without a variant that names a stacker, a unit with several trays gets no bin, since the job
    // does not tell which tray is meant.
    return HasMultiTrayStacker(job) ? std::nullopt : Bin(pszFinisherBin);
}

Bin OutputBin(const JobRecords& job, const FinisherInfo& finisher)
{
    switch (finisher.wCode) {
    case 6:
        return job.main.wOutputTray.bIndexGiven ? std::nullopt : LowerOrFaceDown(job);
    case 9:
        return LowerOrFaceDown(job);
    case 16:
        return ModelsFaceDownTray(job);
    case 18:
        return finisher.bSorts ? std::nullopt : Bin(FaceDown);
    case 19:
    case 47:
        return FinisherOrBypass(job, finisher, FaceDown);
    case 23:
        return FinisherOrBypass(job, finisher, Lower);
    case 61:
        return ChosenTray(job, TrayFaceUp);
    case 62:
        return ChosenTray(job, TrayFaceDown);
    default:
        // A code that is neither a case above nor in the table goes to the upper bin.
        return LookUp(FixedBins, finisher.wCode).value_or(Upper);
    }
}

} // namespace

void CPDLInit::SendPJL_SETOUTBIN(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const FinisherInfo finisher = FinisherOf(job);
    // Without this return, a job with no finisher would reach the default of OutputBin and be sent
    // to UPPER.
    if (finisher.wCode == Finisher::None)
        return;
    const Bin bin = OutputBin(job, finisher);
    const bool bBookletBin = finisher.wCode == Finisher::BookletMaker;

    UpdateModelFlags(pHost);
    // The booklet bin is named just for the 62 series, so the flags have to be updated before this
    // test.
    if (bin && job.model.TakesPjlFinishing() && (!bBookletBin || m_bModelCode62Series))
        Stream(pHost).Write("@PJL SET OUTBIN=").Format("%s \r\n", *bin);
}

} // namespace dodezo
