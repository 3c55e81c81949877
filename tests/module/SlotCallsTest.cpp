// The module's objects as the driver core calls them: through the slots of their tables, with the object as the first
// argument, and never through our C++ declarations.

#include "module/Exports.h"

#include "host/ModuleInterfaces.h"
#include "module/FaultyMemory.h"
#include "support/PlainPdf.h"
#include "support/TestFiles.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <bit>
#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::HasSubstr;

// One of the module's objects, seen as a table of functions.
class Slots {
public:
    explicit Slots(const char* pszClass) : m_pObject(GetClass(pszClass, ModuleInterfaceVersion)) {}
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots()
    {
        if (m_pObject)
            Call<void*>(0, FreeObject);
    }

    template <class Result, class... Arguments>
    Result Call(size_t nSlot, Arguments... arguments)
    {
        using Function = Result (*)(void*, Arguments...);
        void* const* pTable = *static_cast<void* const* const*>(m_pObject);
        return std::bit_cast<Function>(pTable[nSlot])(m_pObject, arguments...);
    }

    // The slot 0 call, after which the object is the caller's no more.
    void* Release(uint32_t dwFlags) { return Call<void*>(0, dwFlags); }
    [[nodiscard]] void* Object() const { return m_pObject; }
    void Forget() { m_pObject = nullptr; }

private:
    void* m_pObject;
};

constexpr uint32_t Context = 1;

TEST(SlotCalls, ThePdlObjectAnswersFromItsSlots)
{
    TestMachine machine;
    TestHost host;
    Slots pdl("CDodEzo");
    ASSERT_TRUE(pdl.Object());
    pdl.Call<void>(1, static_cast<CApiPDLHost*>(&host));
    pdl.Call<void>(2);

    pdl.Call<void>(3, uint32_t{0xC0FFEE});
    EXPECT_EQ(pdl.Call<uint32_t>(4), 0xC0FFEEU);

    for (const size_t nSlot : {12, 18, 19, 20})
        EXPECT_EQ(pdl.Call<uint32_t>(nSlot, Context, static_cast<void*>(nullptr)), 0U) << nSlot;
    for (const size_t nSlot : {21, 22, 32}) {
        EXPECT_EQ(pdl.Call<uint32_t>(nSlot, 1U, static_cast<void*>(nullptr), static_cast<void*>(nullptr), 0.5F, 2U,
                                     static_cast<void*>(nullptr)),
                  1U)
            << nSlot;
    }
    for (const auto& [nSlot, nAnswer] : {std::pair{23, 1U}, {25, 1U}, {26, 0U}, {27, 1U}, {29, 1U}, {33, 1U}, {35, 0U}})
        EXPECT_EQ(pdl.Call<uint32_t>(nSlot), nAnswer) << nSlot;
    for (const size_t nSlot : {24, 28, 30, 31, 34})
        pdl.Call<void>(nSlot);
    pdl.Call<void>(36, 1U, 2U);
}

TEST(SlotCalls, APluginGetsWhatTheCoreForwards)
{
    TestMachine machine;
    TestHost host;
    TestPlugin first({}), drawing({PluginCapability::Drawing});
    host.plugins = {{&first, 0}, {&drawing, 0}};
    Slots pdl("CDodEzo");
    pdl.Call<void>(1, static_cast<CApiPDLHost*>(&host));

    int b = 0, c = 0, e = 0;
    EXPECT_EQ(
        pdl.Call<uint32_t>(21, 3U, static_cast<void*>(&b), static_cast<void*>(&c), 2.5F, 4U, static_cast<void*>(&e)),
        1U);
    EXPECT_THAT(drawing.calls, testing::ElementsAre("Invoke(7, 3, 4)"));
}

TEST(SlotCalls, AJobPlayedThroughTheSlotsIsSaved)
{
    TestMachine machine;
    TestHost host;
    ScratchFolder folder;
    const auto target = folder.Path() / "out.pdf";
    host.settings.module.wPdfOutput.bSaveToFile = 1;
    host.settings.module.wszTargetFile.Assign(target.u16string());
    host.settings.model.Set(ModelCap::ColorDevice);
    host.settings.resolution.bColorKind = ResolutionInfo::Color;

    printhost::Brush brush(MakeColor(255, 0, 0));
    Rect rect = {100, 200, 300, 400};
    auto record = RectRecord();
    record.pBrush = &brush;
    record.pRects = &rect;
    record.nRects = 1;

    Slots pdl("CDodEzo");
    pdl.Call<void>(1, static_cast<CApiPDLHost*>(&host));
    EXPECT_EQ(pdl.Call<uint32_t>(5, Context), Success);
    EXPECT_EQ(pdl.Call<uint32_t>(6, Context, static_cast<void*>(nullptr)), Success);
    EXPECT_EQ(pdl.Call<uint32_t>(14, Context, static_cast<const RectRecord*>(&record)), Success);
    EXPECT_EQ(pdl.Call<uint32_t>(7, Context, uint8_t{0}), Success);
    EXPECT_EQ(pdl.Call<uint32_t>(8, Context), Success);

    const PlainPdf document(ReadWholeFile(target));
    EXPECT_THAT(document.Operators(), HasSubstr("1 0 0 rg"));
    EXPECT_THAT(document.Operators(), HasSubstr(" re f"));
}

TEST(SlotCalls, TheControlSetAnswersFromItsSlots)
{
    TestHost host;
    ModulePrivateData& module = host.settings.module;
    module.bPdlSelector = 7;
    module.dwPdlOptionBits = 0x3E;

    Slots controls("CDodEzoControlSet");
    ASSERT_TRUE(controls.Object());
    EXPECT_EQ(controls.Call<uint32_t>(2), 0U);
    controls.Call<void>(1, 6U);
    EXPECT_EQ(controls.Call<uint32_t>(2), 6U);
    controls.Call<void>(11, static_cast<CApiSettings*>(&host.settings));
    EXPECT_EQ(module.dwPdlOptionBits, 0x3EU); // another language's settings
    controls.Call<void>(1, 7U);
    controls.Call<void>(11, static_cast<CApiSettings*>(&host.settings));
    EXPECT_EQ(module.dwPdlOptionBits, 1U);

    void* const pNothing = nullptr;
    EXPECT_EQ(controls.Call<uint32_t>(3, 5U), 0U);
    EXPECT_EQ(controls.Call<void*>(5, 1U, 2U), nullptr);
    for (const size_t nSlot : {6, 8, 19})
        EXPECT_EQ(controls.Call<void*>(nSlot), nullptr) << nSlot;
    for (const size_t nSlot : {4, 7, 9, 10, 12, 16})
        controls.Call<void>(nSlot, pNothing);
    for (const size_t nSlot : {14, 15, 18})
        controls.Call<void>(nSlot);
    controls.Call<void>(13, 1U);
    controls.Call<void>(17, pNothing, pNothing, pNothing);
}

TEST(SlotCalls, TheDialogCannotBeShownWithoutAHost)
{
    TestMachine machine;
    Slots dialog("PDLDLG");
    ASSERT_TRUE(dialog.Object());
    EXPECT_EQ(dialog.Call<intptr_t>(4, static_cast<void*>(nullptr), static_cast<void*>(nullptr), uint64_t{0},
                                    static_cast<CApiDlgHost*>(nullptr)),
              -1);
}

// Bit 0 of slot 0's flags says whether the memory goes too. Without it the object is only destroyed, as Microsoft's
// compiler does for an object that its caller placed itself: what the object owns goes, and its own block stays.
//
// The test machine has no cluster library, so a new CDodEzo owns nothing else: it is also taken with a started
// document, for then it owns a PDF printer, which only its destructor lets go of.
TEST(SlotCalls, SlotZeroDestroysAndFreesAsAsked)
{
    TestMachine machine;
    TestHost host;
    const auto startDocument = [&host](Slots& pdl) {
        pdl.Call<void>(1, static_cast<CApiPDLHost*>(&host));
        return pdl.Call<uint32_t>(5, Context) == Success;
    };
    struct Case {
        const char* pszClass;
        bool bStartDocument;
    };
    for (const auto& [pszClass, bStartDocument] :
         {Case{"CDodEzo", false}, {"CDodEzo", true}, {"CDodEzoControlSet", false}, {"PDLDLG", false}}) {
        SCOPED_TRACE(std::string(pszClass) + (bStartDocument ? " with a started document" : ""));
        const ptrdiff_t nBefore = FaultyMemory::BlocksInUse();
        for (int nRound = 0; nRound < 100; ++nRound) {
            Slots object(pszClass);
            ASSERT_TRUE(!bStartDocument || startDocument(object));
            EXPECT_EQ(object.Release(FreeObject), object.Object());
            object.Forget();
        }
        EXPECT_EQ(FaultyMemory::BlocksInUse(), nBefore);

        Slots object(pszClass);
        ASSERT_TRUE(!bStartDocument || startDocument(object));
        const ptrdiff_t nCreated = FaultyMemory::BlocksInUse() - nBefore;
        void* pMemory = object.Release(0);
        const ptrdiff_t nDestroyed = FaultyMemory::BlocksInUse() - nBefore;
        EXPECT_EQ(pMemory, object.Object());
        object.Forget();
        ::operator delete(pMemory);
        const ptrdiff_t nFreed = FaultyMemory::BlocksInUse() - nBefore;
        EXPECT_EQ(nDestroyed, 1) << "blocks left by slot 0 with flags 0, of the " << nCreated
                                 << " in use before; the object's own is one";
        EXPECT_EQ(nFreed, 0) << "blocks left when the object's memory was freed as well";
        EXPECT_TRUE(!bStartDocument || nCreated > 1) << "the started document took no memory of its own";
    }
}

} // namespace
} // namespace dodezo::test
