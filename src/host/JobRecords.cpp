#include "host/JobRecords.h"

#include "host/Queries.h"

#include <stdexcept>
#include <tuple>

namespace dodezo {
namespace {

template <class Object>
Object& Required(Object* pObject)
{
    if (!pObject)
        throw std::invalid_argument("the job has no host, or its host no settings");
    return *pObject;
}

} // namespace

struct JobRecords::Blanks {
    std::tuple<MdBase, MainPrivateData, ModulePrivateData, DevMode> records;

    template <class Record>
    Record& Get()
    {
        return std::get<std::remove_const_t<Record>>(records);
    }
};

template <class Record>
Record& JobRecords::OrBlank(Record* pRecord)
{
    if (pRecord)
        return *pRecord;
    if (!m_pBlanks)
        m_pBlanks = std::make_unique<Blanks>();
    return m_pBlanks->Get<Record>();
}

JobRecords::JobRecords(CApiPDLHost* pHost)
    : host(Required(pHost)),
      settings(Required(host.GetSettings())),
      model(OrBlank(settings.GetModelData())),
      main(OrBlank(settings.GetMainPrivateData())),
      module(OrBlank(settings.GetModulePrivateData())),
      devMode(OrBlank(settings.GetDevMode()))
{
}

JobRecords::~JobRecords() = default;

bool JobRecords::HasModel() const
{
    return !m_pBlanks || &model != &m_pBlanks->Get<MdBase>();
}

bool JobRecords::HasMain() const
{
    return !m_pBlanks || &main != &m_pBlanks->Get<MainPrivateData>();
}

bool JobRecords::HasModule() const
{
    return !m_pBlanks || &module != &m_pBlanks->Get<ModulePrivateData>();
}

bool JobRecords::HasDevMode() const
{
    return !m_pBlanks || &devMode != &m_pBlanks->Get<DevMode>();
}

const PaperRecord* JobRecords::SelectedPaper() const
{
    if (main.wPaperIndex >= settings.GetModelItemCount(ModelItem::Paper))
        return nullptr;
    return static_cast<const PaperRecord*>(settings.GetModelItem(ModelItem::Paper, main.wPaperIndex));
}

const CodeRecord* JobRecords::ModelRecord(ModelItem kind, uint32_t nIndex) const
{
    return static_cast<const CodeRecord*>(settings.GetModelItem(kind, nIndex));
}

uint16_t JobRecords::PaperCode(uint16_t wWithoutRecord) const
{
    if (main.dwScaling.IsUnscaled())
        return static_cast<uint16_t>(devMode.dmPaperSize);
    const PaperRecord* pPaper = SelectedPaper();
    return pPaper ? pPaper->wPaperCode : wWithoutRecord;
}

PageState JobRecords::Page() const
{
    const PageState* pPage = host.GetPageState();
    return pPage ? *pPage : PageState();
}

Orientation JobRecords::PageOrientation() const
{
    return settings.GetOrientationForSetting(Page().state.nOrientation);
}

int32_t JobRecords::Copies() const
{
    return module.dwJobFlags.copySource == CopySource::DevMode ? devMode.dmCopies : main.nCopies;
}

bool JobRecords::IsCollated() const
{
    return module.dwJobOptionBits.bModuleCollates ? main.dwMainFlags.bCollate : devMode.AsksForCollation();
}

bool JobRecords::DeviceCanCollate() const
{
    return module.dwJobOptionBits.CanStoreJobs() || model.Has(ModelCap::DeviceCollates);
}

bool JobRecords::DeviceCanHoldJobs() const
{
    const JobOptionBits options = module.dwJobOptionBits;
    return options.bStorageUnit || (options.bSpoolMemory && model.Has(ModelCap::HoldInSpoolMemory));
}

bool JobRecords::HasDuplexUnit() const
{
    return model.Has(ModelCap::BuiltInDuplex) ||
           (model.Has(ModelCap::OptionalDuplex) && module.dwJobOptionBits.bDuplexUnit);
}

bool JobRecords::IsDuplexOn() const
{
    return main.wDuplex.bAllowed && (main.wDuplex.bOn || devMode.AsksForDuplex());
}

bool JobRecords::IsFeedEdgeChosen() const
{
    return model.Has(ModelCap::FeedEdge) && main.wFeedEdge.bChosen;
}

uint32_t JobRecords::InputTray() const
{
    const auto nSource = static_cast<uint16_t>(devMode.dmDefaultSource);
    return module.dwJobOptionBits.bMapInputSlot ? settings.MapInputSlot(nSource) : nSource;
}

uint32_t JobRecords::UILanguage() const
{
    return dodezo::UILanguage(settings);
}

void JobRecords::ClearDuplexWithoutUnit() const
{
    if (HasModel() && !HasDuplexUnit()) {
        main.wDuplex.bOn = 0;
        main.wDuplex.bAllowed = 0;
    }
}

void JobRecords::ApplyForcedMonochrome() const
{
    const bool bForced = module.dwJobFlags.bPrintMonochrome || main.Tesv.bForceMono;
    if (bForced && model.HasFullColorLevel() && !main.bColorModeFixed)
        main.ColorMode.wColorMode = PrintColor::Monochrome;
}

} // namespace dodezo
