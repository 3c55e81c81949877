// Stands in for the print-management client. What its object does is up to the test: see support/TestPolicyClient.h.

#include "host/PrintManagement.h"

namespace {
dodezo::PolicyClientFactory* g_pFactory = nullptr;
}

extern "C" void SetFactory(dodezo::PolicyClientFactory* pFactory)
{
    g_pFactory = pFactory;
}

extern "C" dodezo::QvPolicyMgrDlg* GetClass(const char16_t* pszModuleName)
{
    return g_pFactory ? g_pFactory(pszModuleName) : nullptr;
}
