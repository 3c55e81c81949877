#pragma once

#include "platform/win32/Win32.h"

#include <functional>
#include <utility>

namespace dodezo::test {

// Hands the thread's active window to the user, as soon as a modal loop runs and that window is shown.
inline void WhenActive(std::function<void(HWND)> user)
{
    static std::function<void(HWND)> waiting;
    waiting = std::move(user);
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR nTimer, DWORD) {
        if (const HWND hWindow = GetActiveWindow(); IsWindowVisible(hWindow) && KillTimer(nullptr, nTimer))
            std::exchange(waiting, nullptr)(hWindow);
    });
}

} // namespace dodezo::test
