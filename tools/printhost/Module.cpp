/*
 * Loads the output module, has it install itself in the settings' module table and creates its
 * objects by class name through the exported GetClass. The constructor's order matters: the driver
 * directory is set before the install command runs, and the class name CreatePdl needs is read
 * from the table afterwards.
 */
#include "printhost/Module.h"

#include "platform/System.h"
#include "printhost/Errors.h"
#include "printhost/Files.h"

namespace printhost {
namespace {

std::filesystem::path LibraryPath(const std::string& file)
{
    // Made absolute because a bare file name has no parent folder, and the constructor takes the
    // driver directory from it.
    if (!file.empty())
        return std::filesystem::absolute(PathFromUtf8(file));
    return std::filesystem::path(platform::System::Get().ProgramPath()).replace_filename(MODULE_FILE_NAME);
}

} // namespace

// Never gives null, so callers can call the result directly.
template <class Function>
Function* Module::Export(const char* pszName) const
{
    auto* pFunction = m_library.Find<Function>(pszName);
    if (!pFunction)
        throw FatalError(ExitStatus::BadInput, PathToUtf8(m_path) + ": does not export " + pszName);
    return pFunction;
}

// The library is loaded from m_path, so m_path must stay declared before m_library in the class.
Module::Module(const std::string& file, Settings& settings)
    : m_path(LibraryPath(file)), m_library(platform::Library::Load(m_path.u16string()))
{
    if (!m_library)
        throw FatalError(ExitStatus::BadInput, PathToUtf8(m_path) + ": cannot be loaded");
    settings.driverDirectory = FolderText(m_path.parent_path());

    ModuleTable& table = settings.moduleTable;
    const uint32_t result = Export<RunQVModuleCmdExport>("RunQVModuleCmd")(ModuleCommand::Install, &table, 0);
    if (result != ModuleResult::Done || table.entries.empty())
        throw FatalError(ExitStatus::Failed, PathToUtf8(m_path) + ": did not install itself");
    m_pdlClass = table.entries.begin()->second.szPdlClass.View();
}

Released<CApiPDL> Module::CreatePdl() const
{
    return Released<CApiPDL>(static_cast<CApiPDL*>(Create(m_pdlClass)));
}

Released<CApiDialog> Module::CreateOptionsDialog() const
{
    // The cast from void* is unchecked: the module has to return a pointer to exactly this
    // interface.
    return Released<CApiDialog>(static_cast<CApiDialog*>(Create("PDLDLG")));
}

void* Module::Create(const std::string& className) const
{
    void* pObject = Export<GetClassExport>("GetClass")(className.c_str(), ModuleInterfaceVersion);
    if (!pObject)
        throw FatalError(ExitStatus::Failed, PathToUtf8(m_path) + ": gave no object of the class " + className);
    return pObject;
}

} // namespace printhost
