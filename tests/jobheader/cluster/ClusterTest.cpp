#include "jobheader/Job.h"
#include "libraries/ClusterLibrary.h"

namespace dodezo::test {
namespace {

using testing::HasSubstr;

class Cluster : public testing::Test, protected Job {
protected:
    Cluster()
    {
        m_library.Find<InstallCluster>("Install")(&cluster);
        machine.loader.standIns[u"ClusApi.dll"] = u"Cluster.dll";
        machine.SetTrace(true);
        Restart();
    }

    void TearDown() override
    {
        header.reset();
        EXPECT_EQ(cluster.nOpenHandles, 0);
        EXPECT_EQ(machine.loader.nLoaded, 1) << "only the test's own hold on the library should be left";
    }

    TestCluster cluster = {u"NODE",
                           {
                               {u"Q", u"Physical Disk", u"1"},
                               {u"Locked", u"Print Spooler", u"2", false},
                               {u"Mute", u"", u"3"},
                               {u"The spooler of the cluster", u"PRINT SPOOLER", u"4f-2a"},
                           }};
    const std::vector<std::string>& trace = machine.system.debugLines;

private:
    platform::Library m_library = platform::Library::Load(TestProgramFolder() + u"Cluster.dll");
};

TEST_F(Cluster, IsDetectedAtConstruction)
{
    EXPECT_TRUE(header->Cluster().bClusterServer);
    EXPECT_THAT(trace, testing::Contains("Wt User  : It is a cluster server\n"));

    cluster.name.clear();
    Restart();
    EXPECT_FALSE(header->Cluster().bClusterServer);
    EXPECT_FALSE(header->GetPrintSpoolerResourceID());
}

TEST_F(Cluster, NeedsAServerSystemAndTheWholeLibrary)
{
    machine.system.version = {5, 1, true};
    Restart();
    EXPECT_FALSE(header->Cluster().bClusterOs);
    EXPECT_EQ(machine.loader.nLoaded, 1);

    machine.system.version = {5, 2, true};
    machine.loader.standIns[u"ClusApi.dll"] = u"Answer.dll";
    Restart();
    EXPECT_TRUE(header->Cluster().bClusterOs);
    EXPECT_FALSE(header->Cluster().bClusterServer);
    EXPECT_FALSE(header->GetPrintSpoolerResourceName());
    EXPECT_EQ(machine.loader.nLoaded, 1);
}

TEST_F(Cluster, OwnsOnlyPortsThatBearItsName)
{
    for (const auto& [pszPort, bOwned] :
         {std::pair(uR"(\\NODE\queue)", true), {uR"(\\)", true}, {uR"(\\node\queue)", false}, {u"LPT1:", false}}) {
        Restart();
        settings.portName.Assign(pszPort);
        header->VerifyClusterPort();
        EXPECT_EQ(header->Cluster().bClusterServer, bOwned) << ToUtf8(pszPort);
    }

    cluster.name = u"A NAME THAT IS TOO LONG";
    Restart();
    header->VerifyClusterPort();
    EXPECT_TRUE(header->Cluster().bClusterServer);
}

TEST_F(Cluster, FindsItsSpoolerOnceAndBuildsTheDriverFolder)
{
    ASSERT_TRUE(header->GetPrintSpoolerResourceID());
    ASSERT_TRUE(header->GetPrintSpoolerResourceName());
    cluster.resources.clear();
    EXPECT_TRUE(header->GetPrintSpoolerResourceID());
    EXPECT_TRUE(header->GetW2k3ClusterDriverPath());

    EXPECT_EQ(header->Cluster().resourceName, u"The spooler of the cluster");
    EXPECT_EQ(header->Cluster().driverPath, machine.system.SystemFolder() + uR"(\spool\drivers\4f-2a\Drivers)");
    EXPECT_THAT(trace, testing::Contains(HasSubstr("Print Spooler resource ID: 4f-2a")));
}

TEST_F(Cluster, MayHaveNoSpoolerOrNoAnswer)
{
    cluster.resources.back().id.clear();
    EXPECT_FALSE(header->GetPrintSpoolerResourceID());
    EXPECT_THAT(trace, testing::Contains(HasSubstr("Print Spooler resource ID could not be retrieved")));

    cluster.resources.pop_back();
    EXPECT_FALSE(header->GetPrintSpoolerResourceName());
    EXPECT_THAT(trace, Not(testing::Contains(HasSubstr("name could not be retrieved"))));
}

TEST(PrintBridge, IsKnownInAnyLetterCase)
{
    Job job;
    EXPECT_FALSE(CPDLInit::IsSplwow64Process());
    job.machine.system.programPath = u"C:\\Windows\\SPLWOW64.EXE";
    EXPECT_TRUE(CPDLInit::IsSplwow64Process());
}

} // namespace
} // namespace dodezo::test
