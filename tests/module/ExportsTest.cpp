#include "module/Exports.h"

#include "host/ModuleInterfaces.h"
#include "platform/Library.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>
#include <memory>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr uint32_t OwnType = 1216;

class TestTable : public printhost::ModuleTable {
public:
    bool bRefuses = false;
    bool bAnsi = false;
    const char* pszFormatted = "ZODI60_DE.dll";

    bool SetModuleRegistryEntry(const char* pszName, const ModuleRegistryEntry* pEntry) override
    {
        return !bRefuses && ModuleTable::SetModuleRegistryEntry(pszName, pEntry);
    }
    void RemoveModuleRegistryEntry(const char* pszPrefix, uint32_t nIndex) override
    {
        if (!bRefuses)
            ModuleTable::RemoveModuleRegistryEntry(pszPrefix, nIndex);
    }
    bool IsAnsi() override { return bAnsi; }
    const char* FormatModuleFileName(const char*) override { return pszFormatted; }
};

class SystemWithModule : public TestSystem {
public:
    std::u16string modulePath = u"C:\\Treiber\\Ü日\\DodEZO.dll";

    std::u16string ModulePath(platform::ModuleHandle) override { return modulePath; }
};

class Exports : public testing::Test {
protected:
    uint32_t Command(uint32_t dwCommand) { return RunQVModuleCmd(dwCommand, &table, 0); }

    ModuleQueryRecord Query()
    {
        ModuleQueryRecord record;
        std::memset(&record, 0xEE, sizeof record);
        EXPECT_EQ(RunQVModuleCmd(ModuleCommand::Query, &table, 0, &record), 0U);
        return record;
    }

    TestMachine machine;
    SystemWithModule system;
    TestTable table;
};

TEST_F(Exports, InstallTakesTheFirstFreeNameAndLaterKeepsIt)
{
    table.entries["PDL1"].dwType = 1;
    table.entries["PDL2"].dwType = 2;
    EXPECT_EQ(InstallModule(&table, 0), 0U);
    EXPECT_EQ(Command(ModuleCommand::Install), 0U);
    ASSERT_THAT(table.entries, ElementsAre(Key("PDL1"), Key("PDL2"), Key("PDL3")));

    const ModuleRegistryEntry& entry = table.entries["PDL3"];
    EXPECT_EQ(entry.dwSize, 160U);
    EXPECT_EQ(entry.dwType, OwnType);
    EXPECT_EQ(std::bit_cast<uint32_t>(entry.dwFlags), 0x107U);
    EXPECT_EQ(entry.szPdlClass.View(), "CDodEzo");
    EXPECT_EQ(entry.szCtrlSetClass.View(), "CDodEzoControlSet");
    EXPECT_EQ(entry.qwModuleValue, table.GetModuleFileValue(system.modulePath.c_str()));
}

TEST_F(Exports, TheLanguageModuleIsFormattedOnlyByAManagerThatCanAndIfItFits)
{
    constexpr uint32_t Signature = 0x57744D4D;
    const struct {
        uint32_t dwSignature;
        uint32_t dwFormatting;
        const char* pszFormatted;
        std::string_view stored;
    } cases[] = {
        {Signature, 1, "ZODI60_DE.dll", "ZODI60_DE.dll"},
        {Signature, 0, "ZODI60_DE.dll", "ZODI60_%s.dll"},
        {0, 1, "ZODI60_DE.dll", "ZODI60_%s.dll"},
        {Signature, 1, "ZODI60_a_name_of_32_letters_.dll", "ZODI60_%s.dll"},
        {Signature, 1, nullptr, "ZODI60_%s.dll"},
    };
    for (const auto& example : cases) {
        table.m_dwSignature = example.dwSignature;
        table.m_dwFormatting = example.dwFormatting;
        table.pszFormatted = example.pszFormatted;
        ASSERT_EQ(InstallModule(&table, 0), 0U);
        EXPECT_EQ(table.entries["PDL1"].szLanguageModule.View(), example.stored);
        EXPECT_EQ(table.entries["PDL1"].szLanguageModule2.View(), example.stored);
    }
}

TEST_F(Exports, UninstallRemovesOnlyItsOwnEntryAndOnlyAStoreReportsARefusal)
{
    table.entries["PDL1"].dwType = 1;
    EXPECT_EQ(Command(ModuleCommand::Uninstall), 11U);
    table.entries["PDL2"].dwType = OwnType;

    table.bRefuses = true;
    EXPECT_EQ(Command(ModuleCommand::Install), 5U);
    EXPECT_EQ(Command(ModuleCommand::Uninstall), 0U) << "the manager tells nothing of a removal";
    EXPECT_THAT(table.entries, ElementsAre(Key("PDL1"), Key("PDL2")));

    table.bRefuses = false;
    EXPECT_EQ(Command(ModuleCommand::Uninstall), 0U);
    EXPECT_THAT(table.entries, ElementsAre(Key("PDL1")));
}

TEST_F(Exports, QueryTellsThePathAndTheStateOfTheEntry)
{
    const ModuleQueryRecord absent = Query();
    EXPECT_EQ(absent.dwStatus, ModuleStatus::NotInstalled);
    EXPECT_EQ(absent.szModulePath.View(), system.modulePath);
    EXPECT_EQ(absent.qwModuleValue, table.GetModuleFileValue(system.modulePath.c_str()));
    EXPECT_EQ(absent.qwEntryValue, 0U);
    EXPECT_EQ(absent.bReserved, 0);

    InstallModule(&table, 0);
    table.entries["PDL1"].qwModuleValue = 77;
    EXPECT_EQ(Query().dwStatus, ModuleStatus::Enabled);
    EXPECT_EQ(Query().qwEntryValue, 77U);
    table.entries["PDL1"].dwFlags.bEnabled = 0;
    EXPECT_EQ(Query().dwStatus, ModuleStatus::Disabled);

    table.bAnsi = true;
    EXPECT_EQ(Query().szModulePath.View(), u"C:\\Treiber\\Ü?\\DodEZO.dll");
    system.modulePath.assign(300, u'a');
    EXPECT_EQ(Query().szModulePath.View().size(), 259U);
}

TEST_F(Exports, BadCommandsAndMissingArguments)
{
    for (const uint32_t dwCommand : {600, 603, 605})
        EXPECT_EQ(Command(dwCommand), 10U);
    EXPECT_EQ(RunQVModuleCmd(ModuleCommand::Query, &table, 0, nullptr), 65535U);
    EXPECT_EQ(InstallModule(nullptr, 0), 65535U);
}

TEST_F(Exports, GetClassKnowsItsClassesInAnyCase)
{
    const Released<CApiPDL> pPdl(static_cast<CApiPDL*>(GetClass("cdodezo", 14)));
    ASSERT_TRUE(pPdl);
    pPdl->SetParam(5);
    EXPECT_EQ(pPdl->GetParam(), 5U);

    const Released<CApiCtrlSetCollection> pControls(
        static_cast<CApiCtrlSetCollection*>(GetClass("CDODEZOCONTROLSET", 14)));
    ASSERT_TRUE(pControls);
    pControls->SetId(9);
    EXPECT_EQ(pControls->GetId(), 9U);

    EXPECT_TRUE(Released<CApiDialog>(static_cast<CApiDialog*>(GetClass("PdlDlg", 14))));
    EXPECT_EQ(GetClass("CDodEzo2", 14), nullptr);
    EXPECT_EQ(GetClass(nullptr, 14), nullptr);
    EXPECT_THAT(system.errorBoxes, IsEmpty());
}

TEST_F(Exports, GetClassRefusesAnotherVersion)
{
    EXPECT_EQ(GetClass("CDodEzo", 13), nullptr);
    EXPECT_THAT(system.errorBoxes,
                ElementsAre("Driver version mismatch!\nDriver Version:\t0.13\nModule Version:\t0.14"));
}

TEST_F(Exports, NoExceptionReachesTheHost)
{
    struct FailingSystem : TestSystem {
        void ShowError(const std::string&, const std::string&) override { throw std::bad_alloc(); }
        std::u16string ModulePath(platform::ModuleHandle) override { throw std::bad_alloc(); }
    } failing;
    EXPECT_EQ(GetClass("CDodEzo", 13), nullptr);
    EXPECT_EQ(InstallModule(&table, 0), 5U);
    EXPECT_THAT(failing.debugLines, ElementsAre("DodEZO.dll Caught any exception!"));
}

TEST_F(Exports, DllMainTracesTheProcessButNotItsThreads)
{
    machine.SetTrace(true);
    for (const uint32_t dwReason : {1, 2, 3, 0}) {
        EXPECT_EQ(DllMain(nullptr, dwReason, nullptr), 1);
        EXPECT_EQ(DllMain(nullptr, dwReason, this), 1);
    }
    EXPECT_THAT(
        system.debugLines,
        ElementsAre("Wt User  : WtDodEzo DllMain(): ************** DLL_PROCESS_ATTACH--dynamic\n",
                    "Wt User  : WtDodEzo DllMain(): ************** DLL_PROCESS_ATTACH--static\n",
                    "Wt User  : WtDodEzo DllMain(): **************** DLL_PROCESS_DETACH--FreeLibrary\n",
                    "Wt User  : WtDodEzo DllMain(): **************** DLL_PROCESS_DETACH--Process termination\n"));
}

TEST(BuiltLibrary, LearnsItsOwnPathWhenItIsLoaded)
{
    const std::filesystem::path path = std::filesystem::absolute(u8"" MODULE_PATH);
    const auto library = platform::Library::Load(path.u16string());
    auto* pRunCommand = library.Find<RunQVModuleCmdExport>("RunQVModuleCmd");
    ASSERT_TRUE(pRunCommand);

    TestTable table;
    auto record = ModuleQueryRecord();
    ASSERT_EQ(pRunCommand(ModuleCommand::Query, &table, 0, &record), 0U);
    EXPECT_EQ(std::filesystem::path(record.szModulePath.View()), path);
}

} // namespace
} // namespace dodezo::test
