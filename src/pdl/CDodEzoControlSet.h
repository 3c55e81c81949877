#pragma once

#include "host/ModuleInterfaces.h"

namespace dodezo {

// The PDF language adds no controls to the driver's pages, so this only resets its options when it is asked to.
class CDodEzoControlSet final : public CApiCtrlSetCollection {
public:
    void* Release(uint32_t dwFlags) override { return DeletingDestructor(this, dwFlags); }
    void SetId(uint32_t dwId) override { m_dwId = dwId; }
    uint32_t GetId() override { return m_dwId; }

    // Settings that belong to another language are left alone.
    void ResetPdlOptions(CApiSettings* pSettings) override;

    uint32_t QueryControl(uint32_t) override { return 0; }
    void* GetControlA(uint32_t, uint32_t) override { return nullptr; }
    void* GetControlB() override { return nullptr; }
    void* GetControlC() override { return nullptr; }
    void* GetControlD() override { return nullptr; }

    void NotifyA(void*) override {}
    void NotifyB(void*) override {}
    void NotifyC(void*) override {}
    void NotifyD(void*) override {}
    void NotifyE(void*) override {}
    void NotifyF(uint32_t) override {}
    void NotifyG() override {}
    void NotifyH() override {}
    void NotifyI(void*) override {}
    void NotifyJ(void*, void*, void*) override {}
    void NotifyK() override {}

private:
    uint32_t m_dwId = 0;
};

} // namespace dodezo
