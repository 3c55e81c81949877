#pragma once

#include "platform/win32/Win32.h"

namespace dodezo::platform {

// The device context of a window. It releases itself.
class WindowContext {
public:
    explicit WindowContext(HWND hWindow) : m_hWindow(hWindow), m_hContext(GetDC(hWindow)) {}
    ~WindowContext() { ReleaseDC(m_hWindow, m_hContext); }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    [[nodiscard]] HDC Get() const { return m_hContext; }

private:
    HWND m_hWindow;
    HDC m_hContext;
};

} // namespace dodezo::platform
