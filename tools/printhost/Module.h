#pragma once

#include "host/ModuleInterfaces.h"
#include "platform/Library.h"
#include "printhost/core/Settings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace printhost {

// The PDF output module: loaded, and installed in the settings' module table. Its objects must not outlive it.
class Module {
public:
    // Without a file name, the library beside this program. One that does not load or install is a FatalError.
    Module(const std::string& file, Settings& settings);

    [[nodiscard]] platform::ModuleHandle Handle() const { return m_library.Handle(); }

    [[nodiscard]] Released<CApiPDL> CreatePdl() const;
    [[nodiscard]] Released<CApiDialog> CreateOptionsDialog() const;

private:
    template <class Function>
    Function* Export(const char* pszName) const;

    [[nodiscard]] void* Create(const std::string& className) const;

    std::filesystem::path m_path;
    platform::Library m_library;
    std::string m_pdlClass;
};

} // namespace printhost
