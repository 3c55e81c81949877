#pragma once

#include "jobheader/CPDLInit.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <functional>
#include <gmock/gmock.h>

namespace dodezo::test {

// A language module that lets the tests at what only such a module may use.
struct TestHeader : CPDLInit {
    using CPDLInit::DiscardBridgePrinterName;
    using CPDLInit::DiscardUserValue;
    using CPDLInit::GetJobAccountID;
    using CPDLInit::GetUserRegValue;
    using CPDLInit::m_szLoginId;
    using CPDLInit::m_szLoginPassword;
    using CPDLInit::ParseNumberList;
    using CPDLInit::PrepareLoginValues;
};

// One job on a machine of its own, with zeroed settings. A table of cases makes one for each row.
struct Job {
    explicit Job(PdlId id = PdlId::Pdf, uint32_t nAnsiCodePage = CodePage::Western)
    {
        machine.system.nAnsiCodePage = nAnsiCodePage;
        Restart(id);
    }

    // A new job-header object, for what the class looks at only when it is constructed.
    void Restart(PdlId id = PdlId::Pdf)
    {
        header = std::make_unique<TestHeader>();
        header->m_nPdlId = id;
        header->m_pHost = &host;
    }

    // The bytes that a sender writes: Sent(&CPDLInit::SendUEL).
    template <class Sender, class... Arguments>
    std::string Sent(Sender sender, const Arguments&... arguments)
    {
        std::invoke(sender, *header, &host, arguments...);
        return host.TakeStream();
    }

    TestMachine machine;
    TestHost host;
    std::unique_ptr<TestHeader> header;

    TestSettings& settings = host.settings;
    MdBase& model = settings.model;
    MainPrivateData& main = settings.main;
    ModulePrivateData& module = settings.module;
    DevMode& devMode = settings.devMode;
};

} // namespace dodezo::test
