#include "jobheader/Surroundings.h"

#include "base/Text.h"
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

} // namespace dodezo
