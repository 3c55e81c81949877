#pragma once

#include "platform/Handles.h"
#include "platform/Service.h"

#include <memory>
#include <string>

namespace dodezo::platform {

// The system's loader. Loaded libraries are used through Library.
class Loader : public Service<Loader> {
public:
    virtual ModuleHandle Load(const std::u16string& path);
    virtual ModuleHandle LoadSystem(const std::u16string& name);
    virtual void* Find(ModuleHandle hModule, const char* pszName);
    virtual void Unload(ModuleHandle hModule);
};

// A loaded library, or none. It unloads itself.
//
// Nothing is ever searched for: the application's folder, the current folder and PATH are not ours to trust.
class Library {
public:
    Library() = default;

    // Only an absolute path loads.
    static Library Load(const std::u16string& path) { return Library(Loader::Get().Load(path)); }

    // A Windows library from the system folder. Linux has none of them.
    static Library LoadSystem(const std::u16string& name) { return Library(Loader::Get().LoadSystem(name)); }

    explicit operator bool() const { return m_hModule != nullptr; }
    [[nodiscard]] ModuleHandle Handle() const { return m_hModule.get(); }

    // The exported function, or null.
    template <class Function>
    [[nodiscard]] Function* Find(const char* pszName) const
    {
        return m_hModule ? reinterpret_cast<Function*>(Loader::Get().Find(Handle(), pszName)) : nullptr;
    }

private:
    struct Unloader {
        void operator()(ModuleHandle hModule) const { Loader::Get().Unload(hModule); }
    };

    explicit Library(ModuleHandle hModule) : m_hModule(hModule) {}

    std::unique_ptr<OpaqueModule, Unloader> m_hModule;
};

} // namespace dodezo::platform
