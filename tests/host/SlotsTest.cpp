// Pins the slot of every operation whose slot the driver core fixes. The numbers here are the driver core's, typed in
// again: the interfaces' own comments are what this checks.

#include "host/ModuleInterfaces.h"
#include "host/ModuleManager.h"
#include "host/PdlHost.h"
#include "host/PrintManagement.h"
#include "printhost/core/Settings.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace dodezo::test {
namespace {

// Our compiler keeps a pointer to a virtual member as one more than the operation's byte offset in the table.
template <class Member>
size_t SlotOf(Member pMember)
{
    struct {
        uintptr_t ptr;
        ptrdiff_t adjustment;
    } representation{};
    static_assert(sizeof pMember == sizeof representation);
    std::memcpy(&representation, &pMember, sizeof representation);
    EXPECT_EQ(representation.ptr % sizeof(void*), 1U) << "not a virtual operation";
    return representation.ptr / sizeof(void*);
}

struct Pin {
    std::string_view operation;
    size_t nActual;
    size_t nExpected;
};

// clang-format off
#define PIN(operation, slot) Pin{#operation, SlotOf(&operation), slot}
// clang-format on

void ExpectPinned(const std::vector<Pin>& pins)
{
    for (const auto& [operation, nActual, nExpected] : pins)
        EXPECT_EQ(nActual, nExpected) << operation;
}

// Every slot, from the tables of the three interfaces.
TEST(Slots, OfTheModulesInterfaces)
{
    ExpectPinned({
        PIN(CApiPDL::Release, 0),
        PIN(CApiPDL::AttachHost, 1),
        PIN(CApiPDL::RefreshHostObject, 2),
        PIN(CApiPDL::SetParam, 3),
        PIN(CApiPDL::GetParam, 4),
        PIN(CApiPDL::EmitStartDoc, 5),
        PIN(CApiPDL::EmitStartPage, 6),
        PIN(CApiPDL::EmitEndPage, 7),
        PIN(CApiPDL::EmitEndDoc, 8),
        PIN(CApiPDL::EmitTextOut, 9),
        PIN(CApiPDL::EmitStretchBlt, 10),
        PIN(CApiPDL::EmitBitBlt, 11),
        PIN(CApiPDL::EmitUnhandledA, 12),
        PIN(CApiPDL::EmitLineTo, 13),
        PIN(CApiPDL::EmitFillRect, 14),
        PIN(CApiPDL::EmitFillPath, 15),
        PIN(CApiPDL::EmitStrokePath, 16),
        PIN(CApiPDL::EmitStrokeAndFillPath, 17),
        PIN(CApiPDL::EmitUnhandledB, 18),
        PIN(CApiPDL::EmitUnhandledC, 19),
        PIN(CApiPDL::EmitUnhandledD, 20),
        PIN(CApiPDL::ForwardToPlugin, 21),
        PIN(CApiPDL::ForwardUnhandledA, 22),
        PIN(CApiPDL::QueryTrueA, 23),
        PIN(CApiPDL::NotifyA, 24),
        PIN(CApiPDL::QueryTrueB, 25),
        PIN(CApiPDL::QueryFalseA, 26),
        PIN(CApiPDL::QueryTrueC, 27),
        PIN(CApiPDL::NotifyB, 28),
        PIN(CApiPDL::QueryTrueD, 29),
        PIN(CApiPDL::NotifyC, 30),
        PIN(CApiPDL::NotifyD, 31),
        PIN(CApiPDL::ForwardUnhandledB, 32),
        PIN(CApiPDL::QueryTrueE, 33),
        PIN(CApiPDL::NotifyE, 34),
        PIN(CApiPDL::QueryFalseB, 35),
        PIN(CApiPDL::NotifyPair, 36),

        PIN(CApiCtrlSetCollection::Release, 0),
        PIN(CApiCtrlSetCollection::SetId, 1),
        PIN(CApiCtrlSetCollection::GetId, 2),
        PIN(CApiCtrlSetCollection::QueryControl, 3),
        PIN(CApiCtrlSetCollection::NotifyA, 4),
        PIN(CApiCtrlSetCollection::GetControlA, 5),
        PIN(CApiCtrlSetCollection::GetControlB, 6),
        PIN(CApiCtrlSetCollection::NotifyB, 7),
        PIN(CApiCtrlSetCollection::GetControlC, 8),
        PIN(CApiCtrlSetCollection::NotifyC, 9),
        PIN(CApiCtrlSetCollection::NotifyD, 10),
        PIN(CApiCtrlSetCollection::ResetPdlOptions, 11),
        PIN(CApiCtrlSetCollection::NotifyE, 12),
        PIN(CApiCtrlSetCollection::NotifyF, 13),
        PIN(CApiCtrlSetCollection::NotifyG, 14),
        PIN(CApiCtrlSetCollection::NotifyH, 15),
        PIN(CApiCtrlSetCollection::NotifyI, 16),
        PIN(CApiCtrlSetCollection::NotifyJ, 17),
        PIN(CApiCtrlSetCollection::NotifyK, 18),
        PIN(CApiCtrlSetCollection::GetControlD, 19),

        PIN(CApiDialog::Release, 0),
        PIN(CApiDialog::OnCommand, 1),
        PIN(CApiDialog::OnInitDialog, 2),
        PIN(CApiDialog::ApplySettings, 3),
        PIN(CApiDialog::DoModal, 4),
    });
}

// The host's operations whose slots the driver core names.
TEST(Slots, OfTheHostsInterfaces)
{
    ExpectPinned({
        PIN(CApiPDLHost::WriteJobData, 1),
        PIN(CApiPDLHost::GetEnvironmentCode, 11),
        PIN(CApiPDLHost::GetPageState, 12),
        PIN(CApiPDLHost::GetRender, 16),
        PIN(CApiPDLHost::GetSettings, 17),
        PIN(CApiPDLHost::GetNoticeSurface, 23),

        PIN(CApiSettings::GetDriverDirectoryW, 4),
        PIN(CApiSettings::GetPortNameW, 8),
        PIN(CApiSettings::GetPrinterNameW, 9),
        PIN(CApiSettings::GetPrinterNameAltW, 10),
        PIN(CApiSettings::GetEnvironmentCode, 11),
        PIN(CApiSettings::GetDevMode, 12),
        PIN(CApiSettings::ReadUserValue, 36),
        PIN(CApiSettings::IsSharedValueStore, 53),
        PIN(CApiSettings::GetModulePrivateData, 68),
        PIN(CApiSettings::GetPageMetricsB, 72),
        PIN(CApiSettings::GetOrientationForSetting, 74),
        PIN(CApiSettings::GetMainPrivateData, 76),
        PIN(CApiSettings::GetModelData, 77),
        PIN(CApiSettings::GetUILanguage, 93),
        PIN(CApiSettings::LoadHostString, 94),
        PIN(CApiSettings::GetEnvironmentReport, 99),
        PIN(CApiSettings::MakeKeyName, 105),
        PIN(CApiSettings::ToMultiByteStringN, 109),
        PIN(CApiSettings::ToWideStringN, 110),
        PIN(CApiSettings::PrependRootW, 112),
        PIN(CApiSettings::ToWideString, 113),
        PIN(CApiSettings::ToMultiByteString, 114),
        PIN(CApiSettings::MapPdlSelector, 119),
        PIN(CApiSettings::DeleteUserValue, 132),
        PIN(CApiSettings::IsUserValueStoreDisabled, 148),
        PIN(CApiSettings::GetModuleManager, 212),
        PIN(CApiSettings::ReadHostValue, 247),

        PIN(CApiRender::Synchronize, 51),
        PIN(CApiLayoutInfo::IsActive, 9),
        PIN(CApiLayoutInfo::GetPaperCodes, 12),
        PIN(CApiLayoutInfo::IsPending, 28),

        PIN(CApiDlgHost::GetEnvironment, 6),
        PIN(CApiDlgHost::GetSettings, 8),
        PIN(CApiDlgEnvironment::GetEnvironmentCode, 24),

        PIN(CApiObjBitmap::Release, 0),
        PIN(CApiObjBitmap::GetHandle, 1),
        PIN(CApiObjBitmap::GetInfoHeader, 6),
        PIN(CApiObjBitmap::GetColorTable, 7),
        PIN(CApiObjBitmap::GetBits, 8),
        PIN(CApiObjBrush::Release, 0),
        PIN(CApiObjFont::GetDescription, 2),
        PIN(CApiObjFont::GetFontData, 6),
        PIN(CApiObjClip::GetBounds, 8),
        PIN(CApiGlyphOutline::GetMetrics, 1),

        PIN(QvPolicyMgrDlg::Release, 0),
    });
}

// The module reads two fields of the module table straight after its table pointer.
TEST(Slots, TheModuleTablesFieldsFollowItsTablePointer)
{
    printhost::ModuleTable table;
    const CApiModuleManager& manager = table;
    const auto offset = [&](const uint32_t& field) {
        return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&manager);
    };
    EXPECT_EQ(offset(manager.m_dwSignature), 8);
    EXPECT_EQ(offset(manager.m_dwFormatting), 12);
}

} // namespace
} // namespace dodezo::test
