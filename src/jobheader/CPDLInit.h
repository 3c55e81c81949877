#pragma once

#include "base/Text.h"
#include "host/JobRecords.h"
#include "jobheader/JobStream.h"
#include "platform/Canvas.h"
#include "platform/File.h"
#include "platform/Network.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dodezo {

class ClusterApi;
class PolicyClient;
struct BoxValueNames;
enum class HostFallback;

// The page-description languages of the driver.
enum class PdlId : uint32_t {
    PclXl = 0,
    Pcl = 1,
    PclVariant = 2,
    Vrse = 3,
    Pdf = 7,
    Zozi = 9,
    Dozav = 13,
};

enum class DuplexBinding : uint32_t {
    Simplex = 0,
    LongEdge = 1,
    ShortEdge = 2,
};

// Which backslashes of a name are escaped for the job lines, where a device undoes the escapes byte by byte.
enum class Escapes : uint8_t {
    None,     // a text that goes out as it is
    AtTheEnd, // a name sent as it is, which needs one more backslash only where it ends in an odd run of them
    Every,    // every backslash byte doubled
};

// A name and the code page that it is really in.
struct EncodedName {
    std::string text;
    uint32_t nCodePage = CodePage::Ansi;
    // A cut must leave no lone backslash at the end of an escaped name (see KeepHead).
    Escapes escapes = Escapes::None;
    // What the module puts behind the name: the time and number of one family, then the stamp. The escape of the
    // name's end goes in front of it, where the bytes that are sent need one (see Sent).
    std::string suffix{};

    // What is still to happen to the text before it is sent, and so decides whether its end will need the escape:
    // the storage box's rule, which takes the backslash characters away, and the way back to UTF-8 of an ANSI copy,
    // in which only those characters hold a backslash byte.
    bool bBoxRuleFollows = false;
    bool bSentInUtf8 = false;
};

// Virtual mailbox n is bit n - 1.
using MailboxSet = std::bitset<256>;

struct NumberRange {
    uint32_t nFirst;
    uint32_t nLast;
};

// Where the glyphs of a text run lie, seen from its clip.
enum class TextClip : uint32_t {
    Inside = 0,
    Outside = 1,
    Cut = 2,
};

// What is known so far of the server cluster that the machine belongs to.
struct ClusterFacts {
    bool bClusterOs = false;
    bool bClusterServer = false;
    std::u16string resourceId; // of the cluster's print spooler
    std::u16string resourceName;
    std::u16string driverPath;
};

// The job-control lines in front of a printed document and behind it, for every language of the driver. A language
// module derives from this class, and either has it send a whole header or calls the senders that its devices want, in
// the order that they want them.
//
// A sender fetches the job's settings afresh, writes its bytes to the host's job stream, and writes nothing where the
// device or the job has no use for it. Devices parse these bytes: every odd blank and line end is deliberate.
//
// Each group of operations below is implemented in the source file or folder that its heading names.
class CPDLInit {
public:
    CPDLInit();
    virtual ~CPDLInit();

    CPDLInit(const CPDLInit&) = delete;
    CPDLInit& operator=(const CPDLInit&) = delete;

    // Set by the derived class; the objects are the host's.
    PdlId m_nPdlId = PdlId::PclXl;
    CApiPDLHost* m_pHost = nullptr;
    CApiRender* m_pRender = nullptr;

    // Forgets what the senders remember of a job, so that the next one starts afresh.
    void ResetJobState() { m_job = JobState(); }

    // Whether the host has refused any of this job's bytes.
    [[nodiscard]] bool HasWriteFailed() const { return m_job.bWriteFailed; }

    // ======== Whole headers

    // ---- drivers/PjlHeaders.cpp

    // A whole header, for the devices in general and for those of the "M" dialect. Every driver answers with the
    // host's result for its last write.
    uint32_t SendPJLJobHeader(CApiPDLHost* pHost);
    uint32_t SendPJLJobHeaderM(CApiPDLHost* pHost);

    // The two values mean something to the host's plug-ins only.
    static void NotifyExtensionObjects(CApiPDLHost* pHost, uint32_t a, uint32_t b);

    // ---- drivers/DictalineBlocks.cpp

    // These write nothing, and answer 0, for a device that does not take Dictaline.
    uint32_t SendDictalineJobHeader(CApiPDLHost* pHost);
    uint32_t SendDictalineJobFooter(CApiPDLHost* pHost);
    uint32_t SendDictaline_SEM6(CApiPDLHost* pHost);
    uint32_t SendDictaline_SEM9(CApiPDLHost* pHost);

    // ---- drivers/CommonLines.cpp

    // Every header sends these alike: each picks the lines of its topic that the device takes.
    void SendResolutionLines(CApiPDLHost* pHost);
    void SendDuplexLines(CApiPDLHost* pHost, DuplexBinding binding);
    void SendEconomyLines(CApiPDLHost* pHost);
    void SendFinishNoticeLines(CApiPDLHost* pHost);
    void SendQuietModeLine(CApiPDLHost* pHost);

    // ======== PJL: whose job it is, and where it is kept

    // ---- pjl/Framing.cpp

    void SendUEL(CApiPDLHost* pHost);
    void SendPJL_JOBNAME(CApiPDLHost* pHost);
    void SendPJL_DOMAINNAME(CApiPDLHost* pHost);
    void SendPJL_RDYMSG(CApiPDLHost* pHost);
    uint32_t SendPJL_ENTERLANGUAGE(CApiPDLHost* pHost);
    void SendPJL_EOJ(CApiPDLHost* pHost);

    // ---- pjl/Names.cpp

    void SendJobName(CApiPDLHost* pHost);
    void SendUserName(CApiPDLHost* pHost);
    void SendUserNameUtf8(CApiPDLHost* pHost);

    // ---- pjl/Login.cpp

    void SendPJL_SETKJOBMANAGERCODE(CApiPDLHost* pHost);
    void SendPJL_SETLOGIN(CApiPDLHost* pHost);
    void SendPJL_SETTESV2(CApiPDLHost* pHost);

    // ---- pjl/EarlierLogin.cpp

    void SendPJL_SETTESV(CApiPDLHost* pHost);

    // ---- pjl/Hold.cpp

    void SendPJL_SETHOLD(CApiPDLHost* pHost);
    void SendPJL_SETHOLDPUBLIC(CApiPDLHost* pHost);
    void SendPJL_SETHOLDPROOF(CApiPDLHost* pHost);
    void SendPJL_SETHOLDSTORE(CApiPDLHost* pHost, std::string_view code);
    void SendPJL_SETHOLDPRIVATE(CApiPDLHost* pHost, std::string_view code);
    void SendPJL_SETHOLDKTEMPORARY(CApiPDLHost* pHost);
    void SendPJL_SETHOLDKPERMANENT(CApiPDLHost* pHost);
    void SendPJL_SETHOLDKVIRTUALMAILBOX(CApiPDLHost* pHost);

    // ---- pjl/UserBox.cpp

    void SendPJL_SETUSERBOX(CApiPDLHost* pHost);

    // ---- pjl/StatusReports.cpp

    // Once the address has been found malformed, none of these writes anything any more.
    void SendPJL_SETKSENDADDR(CApiPDLHost* pHost);
    void SendPJL_SETKSENDPORT(CApiPDLHost* pHost);
    void SendPJL_SETKLOCKKEY(CApiPDLHost* pHost);
    void SendPJL_USTATUSON(CApiPDLHost* pHost);
    void SendPJL_USTATUSOFF(CApiPDLHost* pHost);
    void SendStatusJobName(CApiPDLHost* pHost);

    // ---- pjl/Remarks.cpp

    void SendPJL_OPMSG(CApiPDLHost* pHost);
    void SendPJL_COMMENTAPP(CApiPDLHost* pHost);
    void SendPJL_COMMENTCARBONCOPY(CApiPDLHost* pHost);

    // ---- pjl/EnvironmentInfo.cpp

    void SendPJL_EnvironmentInfo(CApiPDLHost* pHost);

    // ---- comments/JobComments.cpp

    void SendProductCodeComment(CApiPDLHost* pHost);
    void SendJobInfoComment(CApiPDLHost* pHost);

    // ---- comments/JobReference.cpp

    // Loads, once, the library that the job reference needs, and says whether it is there.
    bool LoadIpHelper();
    void SendPJL_SETKPJRI(CApiPDLHost* pHost);

    // ======== PJL: how it is printed

    // ---- pjl/Resolution.cpp

    void SendPJL_SETRESOLUTION(CApiPDLHost* pHost);
    void SendPJL_SETBITSPERPIXEL(CApiPDLHost* pHost);
    void SendPJL_SETKRESOLUTIONCONVERSION(CApiPDLHost* pHost);

    // ---- pjl/Copies.cpp

    void SendCopies(CApiPDLHost* pHost);
    void SendPJL_SETQTY(CApiPDLHost* pHost);

    // Both are at least 1.
    static uint32_t GetDeviceCopies(CApiPDLHost* pHost);
    static uint32_t GetJobRepeatCount(CApiPDLHost* pHost); // how often the module sends the whole job

    // ---- pjl/PaperFeed.cpp

    void SendInTraySelect(CApiPDLHost* pHost);
    void SendPJL_SETDUPLEX(CApiPDLHost* pHost);
    static bool IsLongEdgeFeedPaper(CApiPDLHost* pHost);
    static DuplexBinding GetDuplexBinding(CApiPDLHost* pHost);

    // 1 for the long edge, 0 for the short one and -1 for a one-sided job.
    static int16_t GetDeviceBindingEdge(CApiPDLHost* pHost);

    // Knows nothing of booklets, and for a one-sided job is the binding in its settings.
    static BindingEdge GetDeviceBindingCode(CApiPDLHost* pHost);

    // ---- paper/PaperNames.cpp

    uint32_t SendPJL_SETPAPER(CApiPDLHost* pHost);
    uint32_t SendPJL_SETMEDIATYPE(CApiPDLHost* pHost);
    std::string_view GetDictalinePaperName(CApiPDLHost* pHost, uint16_t wPaperCode);
    static std::string_view GetDictalineMediaName(CApiPDLHost* pHost, uint16_t wMediaCode);

    // ---- pjl/Toner.cpp

    void SendPJL_SETECONOMODE(CApiPDLHost* pHost);
    void SendPJL_SETKECOPRNLEVEL(CApiPDLHost* pHost);
    void SendPJL_SETKECOPLEVEL(CApiPDLHost* pHost);
    void SendPJL_SETKCOLORMODE(CApiPDLHost* pHost);
    void SendPJL_SETKGLOSS(CApiPDLHost* pHost);
    void SendPJL_SETKPRINTGRAYS(CApiPDLHost* pHost);
    void SendPJL_SETKTRAPPING(CApiPDLHost* pHost);

    // ---- pjl/ColorTuning.cpp

    void SendPJL_SETKCOLORPRODUCT(CApiPDLHost* pHost);
    void SendPJL_SETKHUE(CApiPDLHost* pHost);
    void SendPJL_SETKSATURATION(CApiPDLHost* pHost);
    void SendPJL_SETKLIGHTNESS(CApiPDLHost* pHost);
    void SendPJL_SETKCONTRAST(CApiPDLHost* pHost);
    void SendPJL_SETKRGBLEVEL(CApiPDLHost* pHost);
    void SendPJL_SETKSCREENMODE(CApiPDLHost* pHost);
    void SendPJL_SETKMOIREPREVENTION(CApiPDLHost* pHost);
    void SendPJL_SETKSUPERRESOLUTION(CApiPDLHost* pHost);

    // Hue and tone, or the RGB levels, as the job asks, unless a colour profile covers them.
    void SendPJL_ColorAdjustment(CApiPDLHost* pHost);

    // ---- pjl/DeviceModes.cpp

    void SendPJL_SETKHALFSPEEDMODE(CApiPDLHost* pHost);
    void SendPJL_SETKQUIETMODE(CApiPDLHost* pHost);
    void SendPJL_SETMTANDEM(CApiPDLHost* pHost);
    void SendJobFinishNotice(CApiPDLHost* pHost);
    void SendJobSuspendMode(CApiPDLHost* pHost);

    // ---- pjl/DeviceFeatures.cpp

    void SendPJL_SETTIMEOUT(CApiPDLHost* pHost);
    void SendPJL_SETKMANUALDUPLEX(CApiPDLHost* pHost);
    void SendPJL_SETKJOBSPOOLPRINT(CApiPDLHost* pHost);
    void SendPJL_SETKFEEDEDGE(CApiPDLHost* pHost);
    void SendPJL_SETKPAGESPERSHEET(CApiPDLHost* pHost);
    void SendPJL_SETKSECURITYWATERMARK(CApiPDLHost* pHost);
    void SendPJL_SETKBARCODEWIDTHADJMODE(CApiPDLHost* pHost);
    void SendPJL_DEFAULTJOBOFFSET(CApiPDLHost* pHost);
    void SendPJL_SETKROTATEDCOLLATION(CApiPDLHost* pHost);

    // ======== PJL: finishing

    // ---- finishing/Folding.cpp

    void SendPJL_SETKBOOKLET(CApiPDLHost* pHost);
    void SendPJL_SETKFOLD(CApiPDLHost* pHost);

    // ---- finishing/OutputBin.cpp

    void SendPJL_SETOUTBIN(CApiPDLHost* pHost);

    // ---- finishing/StapleAndPunch.cpp

    // By the older finishing rules.
    void SendPJL_SETSTAPLE(CApiPDLHost* pHost);
    void SendPJL_SETKPUNCHOPTION(CApiPDLHost* pHost);

    // By the newer ones.
    void SendPJL_SETSTAPLEOPTION(CApiPDLHost* pHost);
    void SendPJL_SETKPUNCH(CApiPDLHost* pHost);

    // ---- finishing/FinishingEdge.cpp

    // By the older and the newer rules: 0 for a portrait page and 1 for any other, plus 2 when it must be turned.
    static uint8_t GetFinishingEdge(CApiPDLHost* pHost);
    uint8_t GetFinishingEdgeNew(CApiPDLHost* pHost) const;
    bool IsFinishingEdgeTurned(CApiPDLHost* pHost) const;

    // ======== PJL: the "M" dialect

    // ---- mdialect/MFinishing.cpp

    void SendPJL_SETMSORT(CApiPDLHost* pHost);
    void SendPJL_SETMBOOKLET(CApiPDLHost* pHost);
    void SendPJL_SETMBOOKLETDIRECTION(CApiPDLHost* pHost);
    void SendPJL_SETMBOOKLETSIZE(CApiPDLHost* pHost);
    void SendPJL_SETMSTAPLER(CApiPDLHost* pHost);
    void SendPJL_SETFINISHM(CApiPDLHost* pHost);
    void SendPJL_SETMHOLEPUNCH(CApiPDLHost* pHost);
    void SendPJL_SETMOUTBIN(CApiPDLHost* pHost);
    void SendPJL_SETOUTBINM(CApiPDLHost* pHost);

    // ---- mdialect/MSpecialSheets.cpp

    void SendPJL_SETMCOVER(CApiPDLHost* pHost);
    void SendPJL_SETMCOVERTRAY(CApiPDLHost* pHost);
    void SendPJL_SETMINSERTTRAY(CApiPDLHost* pHost);
    void SendPJL_SETMINSERTTYPE(CApiPDLHost* pHost);
    void SendPJL_SETMSHEET(CApiPDLHost* pHost);
    void SendPJL_SETMINPUT(CApiPDLHost* pHost);
    void SendPJL_SETMINSERTCOPY(CApiPDLHost* pHost);
    void SendPJL_SETMSEPARATIONTRAY(CApiPDLHost* pHost);

    // ---- mdialect/MJobControl.cpp

    void SendPJL_SETPAGEPROTECT(CApiPDLHost* pHost);
    void SendPJL_SETRET(CApiPDLHost* pHost);
    void SendPJL_SETMJOBRESERVE(CApiPDLHost* pHost);
    void SendPJL_SETMJOBMANAGERCODE(CApiPDLHost* pHost);
    void SendPJL_SETMJOBPROCESS(CApiPDLHost* pHost);
    void SendPJL_SETUSERNAMEJOBNAME(CApiPDLHost* pHost);
    void SendPJL_SETMBOX(CApiPDLHost* pHost);
    void SendPJL_SETMJOBSTORAGE(CApiPDLHost* pHost);

    // ======== Dictaline
    //
    // No Dictaline sender writes anything for a device that does not take the language. Most write bare commands,
    // which belong between Start and EXIT.

    // ---- dictaline/JobCommands.cpp

    void SendDictaline_Start(CApiPDLHost* pHost);
    void SendDictaline_EXIT(CApiPDLHost* pHost);
    void SendDictaline_STM0(CApiPDLHost* pHost);
    void SendDictaline_CCPYE(CApiPDLHost* pHost);
    void SendDictaline_CCPYD(CApiPDLHost* pHost);
    void SendDictaline_ENDC(CApiPDLHost* pHost);
    void SendDictaline_TERM(CApiPDLHost* pHost);
    void SendDictaline_SIR(CApiPDLHost* pHost);
    void SendDictaline_RCLT(CApiPDLHost* pHost);
    void SendDictaline_ACNT(CApiPDLHost* pHost);
    void SendDictaline_RGST(CApiPDLHost* pHost, float fMillimetresX, float fMillimetresY);
    void SendDictaline_RES(CApiPDLHost* pHost); // opens a block
    void SendDictaline_RESBlock(CApiPDLHost* pHost);
    void SendDictaline_FontOn(CApiPDLHost* pHost);
    void SendDictaline_FontOff(CApiPDLHost* pHost);

    // ---- dictaline/JobSeparation.cpp

    void SendDictaline_JOBT(CApiPDLHost* pHost);
    void SendDictaline_JOBTIfNeeded(CApiPDLHost* pHost);
    void SendDictaline_JOBS(CApiPDLHost* pHost);
    uint32_t SendDictaline_VirtualMailboxJob(CApiPDLHost* pHost);

    // ---- dictaline/FinishingCommands.cpp

    void SendDictaline_OutputBin(CApiPDLHost* pHost);
    void SendDictaline_JOG(CApiPDLHost* pHost);
    void SendDictaline_STPL(CApiPDLHost* pHost);
    void SendDictaline_STPC(CApiPDLHost* pHost);
    void SendDictaline_PNCH(CApiPDLHost* pHost);
    void SendDictaline_BKLT(CApiPDLHost* pHost);

    // ---- dictaline/ColorCommands.cpp

    // These two choose among the senders that follow them.
    void SendDictaline_ColorSettings(CApiPDLHost* pHost);
    void SendDictaline_QualitySettings(CApiPDLHost* pHost);

    void SendDictaline_CMOD(CApiPDLHost* pHost);
    void SendDictaline_SCG(CApiPDLHost* pHost);
    void SendDictaline_RPG(CApiPDLHost* pHost);
    void SendDictaline_SMNT0(CApiPDLHost* pHost);
    void SendDictaline_SMNT(CApiPDLHost* pHost);
    void SendDictaline_MonitorSimulation(CApiPDLHost* pHost); // a whole block
    void SendDictaline_Empty(CApiPDLHost* pHost);
    void SendDictaline_SCRN(CApiPDLHost* pHost);
    void SendDictaline_CRES(CApiPDLHost* pHost);
    void SendDictaline_GRAY(CApiPDLHost* pHost);
    void SendDictaline_GLOS(CApiPDLHost* pHost);
    void SendDictaline_MCLR(CApiPDLHost* pHost);
    void SendDictaline_LGHT0(CApiPDLHost* pHost);
    void SendDictaline_LGHT1(CApiPDLHost* pHost);
    void SendDictaline_SATU(CApiPDLHost* pHost);
    void SendDictaline_HUE(CApiPDLHost* pHost);
    void SendDictaline_RGBL(CApiPDLHost* pHost);

    // ---- dictaline/PaperCommands.cpp

    void SendDictaline_SPSZ00(CApiPDLHost* pHost);
    void SendDictaline_SPSZ(CApiPDLHost* pHost);
    void SendDictaline_SCSZ(CApiPDLHost* pHost);
    void SendDictaline_MTYP(CApiPDLHost* pHost);
    void SendDictaline_PSRC(CApiPDLHost* pHost);
    void SendDictaline_PSRCFromSettings(CApiPDLHost* pHost, bool bForInserts);

    // Each is a whole block.
    uint32_t SendDictaline_CMNTPaper(CApiPDLHost* pHost);
    uint32_t SendDictaline_CMNTMediaType(CApiPDLHost* pHost);

    // ======== Inside the page description

    // ---- paper/PclXl.cpp

    uint32_t SendPCLXLStreamHeader(CApiPDLHost* pHost);

    // The media size of the job's paper: for the device at hand, for those before PCL XL 2.0, and for later ones.
    uint16_t GetPCLXLMediaSize(CApiPDLHost* pHost);
    static uint16_t GetDmPaperSizeXL(CApiPDLHost* pHost);
    uint16_t GetDmPaperSizeXL20(CApiPDLHost* pHost);

    static uint8_t GetMediaSourceCode(CApiPDLHost* pHost);
    uint8_t GetCoverSourceCode(CApiPDLHost* pHost, bool bForInserts) const;

    // The printable area in 1/720 inch.
    static uint16_t GetPageWidth720(CApiPDLHost* pHost, uint16_t wDpi);
    static uint16_t GetPageHeight720(CApiPDLHost* pHost, uint16_t wDpi);

    // ---- storage/CollateDetails.cpp

    // The job's virtual mailboxes as a fragment of the page description.
    void SendVRSE_CollateDetails(CApiPDLHost* pHost);

    // ---- text/TextRuns.cpp

    [[nodiscard]] TextClip ClassifyTextClip(const TextRecord& record) const;

    // Whether a run holds glyphs that its font lacks, or end-user-defined characters.
    static bool HasOutOfRangeGlyph(const TextRecord& record);

    // ---- notice/DrawnNotice.cpp

    // False when the target cannot be drawn into. Its header tells how much room it has.
    bool DrawNoticePage(CApiPDLHost* pHost, CApiObjBitmap* pTarget) const;

    // One unit wide and 1.25 long, from the middle of its top edge. The units are in pixels.
    static void DrawNoticeArrow(platform::Canvas& canvas, Point top, bool bUp, double unitX, double unitY);

    // ---- notice/DictalineNotice.cpp

    // False when the host did not take the page.
    bool SendNoticePageDictaline(CApiPDLHost* pHost);

    // ======== The device and the machine

    // ---- model/ModelSwitches.cpp

    static bool IsUnicodeModel(CApiPDLHost* pHost);
    static bool IsDictaline(CApiPDLHost* pHost);
    const MdBase* UpdateModelFlags(CApiPDLHost* pHost);
    static bool IsModelCode62Plus(CApiPDLHost* pHost);
    static bool HasFeatureSet(CApiPDLHost* pHost, std::string_view name);
    static bool AskPluginOfKind5(CApiPDLHost* pHost);
    static bool IsCodePair13And11(CApiLayoutInfo* pLayout, uint32_t nFirst, uint32_t nSecond);
    [[nodiscard]] uint32_t GetModeFactor() const;

    // Whether covers come from the second of the settings' two source fields.
    [[nodiscard]] bool GetModelSwitch() const { return m_bSecondSourceField; }
    void SetModelSwitch(bool bOn) { m_bSecondSourceField = bOn; }

    // ---- Surroundings.cpp

    static bool IsWindows8OrLater();
    static bool IsWindows2003OrLater();
    static bool IsSplwow64Process();

    // ---- cluster/ClusterSpooler.cpp

    [[nodiscard]] const ClusterFacts& Cluster() const { return m_cluster; }

    // A printer whose port lies on another server is not the local cluster's.
    void VerifyClusterPort();

    // Each says whether Cluster() now has its text. The path is built from the identifier.
    bool GetPrintSpoolerResourceID();
    bool GetPrintSpoolerResourceName();
    bool GetW2k3ClusterDriverPath();

    // ---- comments/LocalAddress.cpp

    static constexpr char NoAddress[] = "0.0.0.0";

    // Nothing when the system does not tell, and NoAddress when it knows of none. The host may be null.
    static std::optional<std::string> GetLocalAddressString(CApiPDLHost* pHost);

    // ---- log/ColorCountLog.cpp

    // Adds the job to the machine's log, if one is kept. False when that failed.
    bool CreateColorCountLog(CApiPDLHost* pHost, uint32_t nColorPages, uint32_t nMonoPages);

    // ======== Texts and numbers

    // ---- names/JobName.cpp

    // The job's name. It is formed once, so that every line of every repetition carries the same. It shares the
    // stamp of the job's saved PDF file where the settings have that file named by date and time.
    std::string ModifyJobName(CApiPDLHost* pHost);

    // An ANSI name in UTF-8; unless bNoStamp is set, shortened and stamped as a job name is.
    static std::string MakeTimeStampedJobName(std::string_view name, CApiPDLHost* pHost, bool bNoStamp);

    // ---- names/DeviceRules.cpp

    // The name, fit to name a file in a storage box.
    static std::string ModifyJobNameInCustomBox(const EncodedName& name);

    // ---- text/PjlText.cpp

    static std::string EscapePJLString(std::string_view text);
    static bool ValidatePJLString(std::string_view text);
    static std::string DoubleBackslashes(std::string_view text, size_t nMostBytes, uint32_t nCodePage);
    static bool HasOnlyShortUtf8Chars(std::string_view text);

    // ---- text/Conversions.cpp

    // In the object's code page; see CopyString in base/Text.h.
    [[nodiscard]] std::string CopyString(std::u16string_view text, bool bForce = false) const;
    [[nodiscard]] std::u16string CopyString(std::string_view text, bool bForce = false) const;

    static std::u16string ConvertToWide(std::string_view text, uint32_t nCodePage) { return ToWide(text, nCodePage); }
    static std::string ConvertToMultiByte(std::u16string_view text, uint32_t nCodePage)
    {
        return ToMultiByte(text, nCodePage);
    }
    static std::string WideToAnsiCopy(std::u16string_view text) { return Narrow(text); }
    static std::string CopyAnsiString(std::string_view text) { return std::string(text); }
    static std::u16string CopyWideString(std::u16string_view text) { return std::u16string(text); }

    // Digit values and digit characters as a text of digits, which ends at the first byte that is neither.
    static std::string DigitValuesToText(ByteView values);

    // The other way, byte for byte: what is no digit becomes 0.
    static Bytes DigitTextToValues(std::string_view text);

    // The numbers of the bits that are set, counted from 1, as "1,3,10;". The highest bit is never listed.
    static std::string FormatBitList(uint16_t wBits);

    // The lowest digits of the value, the most significant first.
    static std::string EncodeBase94(uint32_t value, size_t nDigits);

    // 1 for the first of January; 0 for a month that does not exist.
    static uint32_t GetDayOfYear(int32_t nYear, uint32_t nMonth, uint32_t nDay);

    static double MillimetresToInches(double millimetres) { return millimetres / 25.4; }

protected:
    // ======== For a language module's own lines

    JobStream Stream(CApiPDLHost* pHost) { return {*pHost, m_job.bWriteFailed}; }

    // Writes the commands if the device takes Dictaline. The result is the host's, and 0 where nothing was written.
    uint32_t SendDictaline(CApiPDLHost* pHost, std::string_view commands);

    // ---- user/UserValues.cpp

    // A value that the driver's user interface left in the user's key for the printer; empty when it is not set.
    [[nodiscard]] Bytes GetUserRegValue(const char* pszName, CApiPDLHost* pHost) const;

    // The same, but it follows the spooler's processes into the hive of the user whom they work for.
    [[nodiscard]] Bytes GetJobAccountID(const char* pszName, CApiPDLHost* pHost) const;

    // Deletes a value from the key of the printer that "PrinterName" names. False where there is no such name, or no
    // key of it, and the caller then asks the host.
    [[nodiscard]] bool DeleteUserReg(const char* pszName, CApiPDLHost* pHost) const;
    static bool DeleteUserRegValue(const std::u16string& keyPath, const std::u16string& name);

    // Deletes a value that serves one job only: in the registry, or failing that through the host.
    void DiscardUserValue(const char* pszName, CApiPDLHost* pHost) const;

    // Deletes "PrinterName", which the user interface leaves for the print bridge. This job goes on using it.
    void DiscardBridgePrinterName();

    // ---- storage/Mailboxes.cpp

    // The numbers of the job's virtual mailboxes, in ascending order.
    static std::vector<uint32_t> MarkedMailboxes(const JobRecords& job);

    // The same, after marking the first record where an ANSI host asks for that.
    static std::vector<uint32_t> SelectedMailboxes(CApiPDLHost* pHost);

    static std::vector<VirtualMailboxRecord> LoadVirtualMailboxData(CApiPDLHost* pHost);
    static bool IsMailboxSelected(size_t nIndex, const MainPrivateData& main);

    // A list as "1,3-5,250-". A malformed list has no numbers, and a malformed item no range.
    static MailboxSet ParseNumberList(std::string_view list);
    static std::optional<NumberRange> ParseNumberRange(std::string_view item);

    static bool IsDigitString(std::string_view text);
    static std::string_view TrimLeadingBlanks(std::string_view text);
    static std::string_view CutAtBlank(std::string_view text);
    static std::string_view TrimBlanks(std::string_view text);

    // ---- pjl/EarlierLogin.cpp

    // Fills the two fields, each with the rest of a line: the value in quotes, and the line end.
    void PrepareLoginValues(CApiPDLHost* pHost);
    std::string m_szLoginId;
    std::string m_szLoginPassword;

private:
    // ======== Steps of the operations above

    [[nodiscard]] bool IsPcl() const { return m_nPdlId == PdlId::Pcl || m_nPdlId == PdlId::PclVariant; }

    // ---- drivers/

    void SendJobStart(CApiPDLHost* pHost);
    void SendStatusDestination(CApiPDLHost* pHost);
    void SendIdentification(CApiPDLHost* pHost);
    void SendFinishing(CApiPDLHost* pHost);
    void SendAccountAndStorage(CApiPDLHost* pHost);
    void SendImaging(CApiPDLHost* pHost);
    void SendDeviceModes(CApiPDLHost* pHost);
    uint32_t SendDictalineBlockEnd(CApiPDLHost* pHost);

    // ---- pjl/

    void SendAdjustmentValues(CApiPDLHost* pHost);
    void SendHoldKeywords(CApiPDLHost* pHost, StorageMode mode, std::string_view code);

    static bool TakesUtf8Names(const JobRecords& job);
    static std::string InDeviceEncoding(std::string_view ansiText, CApiPDLHost* pHost);

    // Nothing when the settings that decide the name's encoding are missing.
    std::optional<std::string> JobNameForDevice(CApiPDLHost* pHost);
    std::optional<std::string> FramingName(const JobRecords& job);
    std::string OwnerName(const JobRecords& job);

    // Empty where no key of the printer can be named.
    static std::u16string GetPolicyManagerKey(CApiPDLHost* pHost);
    std::optional<std::string> TypedPolicyText(const JobRecords& job, const char* pszName, size_t nMostBytes) const;
    [[nodiscard]] std::string PolicyPassword(const JobRecords& job, const PolicyClient& client) const;
    std::optional<Bytes> TakeBoxValue(const JobRecords& job, const BoxValueNames& names, bool bInSettings);

    // The switch serves once: asking deletes it.
    bool IsTesvClientUsed(CApiPDLHost* pHost) const;
    [[nodiscard]] std::string TakeTesvClientId(const JobRecords& job) const;

    // ---- names/

    const EncodedName& JobName(CApiPDLHost* pHost);
    static EncodedName DirectJobName(const JobRecords& job);

    // The document's name on a system that converts its texts: in UTF-8, but measured in ANSI bytes.
    static EncodedName ModifyJobNameCommon(CApiPDLHost* pHost);

    static void ApplyDeviceRules(EncodedName& name, const JobRecords& job);
    static void AppendTimeAndJobNumber(EncodedName& name, CApiPDLHost* pHost, bool bCountJob);

    // A job name of the ANSI code page as a device that takes UTF-8 gets it.
    static std::string SentInUtf8(const EncodedName& name, const JobRecords& job);
    static uint32_t NumberOfThisJob(CApiPDLHost* pHost, bool bCountJob);
    static uint32_t GetJobNumber(CApiPDLHost* pHost);
    static bool SetJobNumber(uint32_t nNumber, CApiPDLHost* pHost);

    // ---- user/Credentials.cpp

    [[nodiscard]] bool IsJobAccountClientUsed(CApiPDLHost* pHost) const;
    [[nodiscard]] bool IsUserLoginClientUsed(CApiPDLHost* pHost) const;
    [[nodiscard]] bool HasAccountId(const JobRecords& job) const;

    // Each from the first source that has it: the user's values or the settings. They are not yet guarded or escaped.
    // TakeAccountId also discards the bridge's printer name. A stored password is a field of nStoredBytes.
    std::string TakeAccountId(const JobRecords& job, HostFallback fallback);
    [[nodiscard]] std::string ReadLoginName(const JobRecords& job, HostFallback fallback) const;
    [[nodiscard]] std::string ReadLoginPassword(const JobRecords& job, HostFallback fallback,
                                                size_t nStoredBytes) const;
    Bytes ReadLoginValue(const JobRecords& job, const char* pszName, HostFallback fallback) const;

    // The code of a stored or private job. One that was typed for this job is deleted as it is read.
    std::string TakeAccessCode(const JobRecords& job, StorageMode mode);

    // ---- log/ColorCountLog.cpp

    [[nodiscard]] bool IsColorPageCounterLog(CApiPDLHost* pHost) const;
    static bool CreateColorCountHeader(const platform::File& log);

    // Drops the old records at the head of the log. Answers with the text that remains, or with nothing on failure.
    static std::optional<std::string> ManageColorCountLog(const platform::File& log);

    // ---- cluster/ClusterSpooler.cpp

    void LoadClusterApi();
    [[nodiscard]] bool IsClusterServer() const;

    // ======== State

    // What the senders remember from one call to the next, for the length of one job.
    struct JobState {
        bool bWriteFailed = false;

        std::optional<EncodedName> jobName;
        std::optional<std::u16string> bridgePrinterName;
        bool bColorLogDone = false;

        bool bStatusAddressValid = true;
        Orientation stapleSelection{}; // for which the staple corner was sent, if that depended on it
    };

    JobState m_job;
    uint32_t m_nCodePage = ConversionCodePage();

    // A manual-duplex job comes as two headers, one for each side; this is set between them.
    bool m_bAltHeaderToggle = false;

    // The device's model, as of the last UpdateModelFlags. The two series flags are never cleared.
    uint32_t m_nModelClass = 0;
    uint32_t m_nModelCode = 0;
    bool m_bModelCode51Series = false;
    bool m_bModelCode62Series = false;

    bool m_bSecondSourceField = false;
    std::unique_ptr<platform::IpHelper> m_pIpHelper;
    std::unique_ptr<ClusterApi> m_pClusterApi;
    ClusterFacts m_cluster;
};

} // namespace dodezo
