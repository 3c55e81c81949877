#include "jobheader/Surroundings.h"

#include "base/Text.h"
#include "jobheader/CPDLInit.h"
#include "platform/System.h"

namespace dodezo {

bool RunsIn(std::u16string_view program)
{
    return Contains(ToLower(platform::System::Get().ProgramPath()), program);
}

bool IsEarlyAnsiHost(const JobRecords& job)
{
    return job.IsAnsiHost() && platform::System::Get().Version().nMinor == 0;
}

bool CPDLInit::IsWindows8OrLater()
{
    return platform::System::Get().Version().IsAtLeast(6, 2);
}

bool CPDLInit::IsWindows2003OrLater()
{
    const platform::SystemVersion version = platform::System::Get().Version();
    return version.bNtFamily && version.IsAtLeast(5, 2);
}

bool CPDLInit::IsSplwow64Process()
{
    return RunsIn(u"splwow64.exe");
}

} // namespace dodezo
