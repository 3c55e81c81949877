#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/Finisher.h"

#include <algorithm>

namespace dodezo {
namespace {

// The device keeps the whole job and makes the copies from that.
bool CopiesFromStorage(const JobRecords& job)
{
    const JobOptionBits options = job.module.dwJobOptionBits;
    return (options.bStorageUnit && job.main.dwSeparation.bOn) || (options.CanStoreJobs() && job.main.dwStorage.bOn) ||
           (job.IsCollated() && job.DeviceCanCollate());
}

bool AlwaysNeedsCopyCount(const JobRecords& job)
{
    const MdBase& model = job.model;
    const FinisherInfo finisher = FinisherOf(job);
    const bool bSorter =
        finisher.bSorts && IsOneOf(finisher.wCode, 18, 19, 47) && !model.Has(ModelCap::SorterMakesCopies);
    const bool bCopier = model.Has(ModelCap::CopierFinisher) &&
                         (model.Has(ModelCap::CopierCopies) || model.Has(ModelCap::CopierWithoutGrouping));
    const bool bUncollated =
        model.Has(ModelCap::DeviceCollates) && !job.main.dwMainFlags.bCollate && job.devMode.dmCollate == 0;
    return bSorter || bCopier || bUncollated;
}

} // namespace

void CPDLInit::SendCopies(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.IsCollated()) {
        Stream(pHost).Format("@PJL SET COPIES=%d\r\n", job.Copies());
        return;
    }
    const bool bByDevice = job.module.dwJobFlags.copySource == CopySource::DevMode || job.DeviceCanCollate();
    Stream(pHost).Format("@PJL SET QTY=%d\r\n", bByDevice ? job.Copies() : 1);
}

void CPDLInit::SendPJL_SETQTY(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bByDevice = job.HasAnyCollateRequest() && job.module.dwJobOptionBits.CanStoreJobs();
    Stream(pHost).Format("@PJL SET QTY=%d\r\n", bByDevice ? job.devMode.dmCopies : 1);
}

uint32_t CPDLInit::GetDeviceCopies(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (CopiesFromStorage(job) && !AlwaysNeedsCopyCount(job))
        return 1;
    return std::max<int16_t>(job.devMode.dmCopies, 1);
}

uint32_t CPDLInit::GetJobRepeatCount(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const JobOptionBits options = job.module.dwJobOptionBits;
    const bool bRepeats = options.bModuleCollates && job.main.dwMainFlags.bCollate && !options.CanStoreJobs();
    return bRepeats ? GetDeviceCopies(pHost) : 1;
}

} // namespace dodezo
