#include "platform/Shell.h"

#include "platform/win32/Win32.h"

#include <memory>
#include <shlobj.h>
#include <vector>

namespace dodezo::platform {
namespace {

constexpr UINT BrowserStyle = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;

struct ItemListDeleter {
    void operator()(void* pList) const { CoTaskMemFree(pList); }
};
using ItemList = std::unique_ptr<ITEMIDLIST, ItemListDeleter>;

// The new style of the folder browser needs OLE, which the application may not have started.
class OleScope {
public:
    OleScope() : m_bStarted(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleScope()
    {
        if (m_bStarted)
            OleUninitialize();
    }
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;

private:
    bool m_bStarted;
};

ItemList ComputerFolder(HWND hOwner)
{
    LPITEMIDLIST pList = nullptr;
    return ItemList(SUCCEEDED(SHGetSpecialFolderLocation(hOwner, CSIDL_DRIVES, &pList)) ? pList : nullptr);
}

bool ReadPath(LPCITEMIDLIST pItem, wchar_t (&szPath)[MAX_PATH])
{
    return pItem && SHGetPathFromIDListW(pItem, szPath) && szPath[0] != L'\0';
}

int CALLBACK BrowseCallbackProc(HWND hBrowser, UINT message, LPARAM lParam, LPARAM pFirstSelection)
{
    if (message == BFFM_INITIALIZED) {
        SendMessageW(hBrowser, BFFM_SETSELECTIONA, FALSE, pFirstSelection);
        SendMessageW(hBrowser, BFFM_ENABLEOK, 0, FALSE);
    } else if (message == BFFM_SELCHANGED) {
        wchar_t szPath[MAX_PATH];
        SendMessageW(hBrowser, BFFM_ENABLEOK, 0, ReadPath(reinterpret_cast<LPCITEMIDLIST>(lParam), szPath));
    }
    return 0;
}

} // namespace

bool Shell::CanListFolder(const std::u16string& path)
{
    const HANDLE hFolder = CreateFileW(Native(path), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return hFolder != INVALID_HANDLE_VALUE && CloseHandle(hFolder);
}

bool Shell::CreateFolder(const std::u16string& path)
{
    return SHCreateDirectory(nullptr, Native(path)) == ERROR_SUCCESS;
}

std::optional<std::u16string> Shell::BrowseForFolder(WindowHandle hOwner, const std::u16string& caption)
{
    const OleScope ole;
    BROWSEINFOW browser{};
    browser.hwndOwner = reinterpret_cast<HWND>(hOwner);
    browser.lpszTitle = Native(caption);
    browser.ulFlags = BrowserStyle;
    browser.lpfn = BrowseCallbackProc;
    const ItemList computer = ComputerFolder(browser.hwndOwner);
    browser.lParam = reinterpret_cast<LPARAM>(computer.get());

    const ItemList chosen(SHBrowseForFolderW(&browser));
    wchar_t szPath[MAX_PATH];
    if (!ReadPath(chosen.get(), szPath))
        return std::nullopt;
    return reinterpret_cast<const char16_t*>(szPath);
}

std::optional<std::string> Shell::BrowseForFolderAnsi(WindowHandle hOwner, const std::string& caption)
{
    const OleScope ole;
    char szDisplayName[MAX_PATH] = {};
    BROWSEINFOA browser{};
    browser.hwndOwner = reinterpret_cast<HWND>(hOwner);
    browser.pszDisplayName = szDisplayName;
    browser.lpszTitle = caption.c_str();
    browser.ulFlags = BrowserStyle;

    const ItemList chosen(SHBrowseForFolderA(&browser));
    char szPath[MAX_PATH];
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), szPath))
        return std::nullopt;
    return szPath;
}

void Shell::ShowWarning(WindowHandle hOwner, const std::u16string& text, const std::u16string& title)
{
    MessageBoxW(reinterpret_cast<HWND>(hOwner), Native(text), Native(title), MB_OK | MB_ICONEXCLAMATION);
}

void Shell::ShowPopupHelp(WindowHandle hWindow, const std::u16string& helpFile, HelpRequest request,
                          std::span<const HelpTopic> topics)
{
    std::vector<HelpTopic> terminated(topics.begin(), topics.end());
    terminated.push_back({0, 0});
    WinHelpW(reinterpret_cast<HWND>(hWindow), Native(helpFile),
             request == HelpRequest::Key ? HELP_WM_HELP : HELP_CONTEXTMENU,
             reinterpret_cast<ULONG_PTR>(terminated.data()));
}

bool Shell::StartProgram(const std::u16string& path, const std::u16string& commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;

    std::u16string writable = commandLine;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(Native(path), NativeBuffer(writable), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace dodezo::platform
