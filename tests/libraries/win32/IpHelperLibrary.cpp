// Stands in for iphlpapi.dll: forty addresses from 10.0.0.1 on, and a loopback and an Ethernet adapter.

#include <cstring>
#include <windows.h>

// The records, without the declarations of the functions.
#include <iprtrmib.h>
#include <iptypes.h>

namespace {

bool HasRoom(ULONG* pSize, ULONG nNeeded)
{
    const bool bRoom = *pSize >= nNeeded;
    *pSize = nNeeded;
    return bRoom;
}

} // namespace

extern "C" DWORD GetIpAddrTable(MIB_IPADDRTABLE* pTable, ULONG* pSize, BOOL)
{
    constexpr DWORD Rows = 40;
    if (!HasRoom(pSize, sizeof(DWORD) + Rows * sizeof(MIB_IPADDRROW)))
        return ERROR_INSUFFICIENT_BUFFER;
    pTable->dwNumEntries = Rows;
    MIB_IPADDRROW* pRows = pTable->table;
    for (DWORD i = 0; i < Rows; ++i)
        pRows[i].dwAddr = 10 | (i + 1) << 24;
    return NO_ERROR;
}

extern "C" DWORD GetAdaptersInfo(IP_ADAPTER_INFO* pAdapters, ULONG* pSize)
{
    if (!HasRoom(pSize, 2 * sizeof(IP_ADAPTER_INFO)))
        return ERROR_BUFFER_OVERFLOW;
    pAdapters[0].Next = &pAdapters[1];
    pAdapters[0].Type = MIB_IF_TYPE_LOOPBACK;
    std::strcpy(pAdapters[0].IpAddressList.IpAddress.String, "127.0.0.1");
    pAdapters[1].Next = nullptr;
    pAdapters[1].Type = MIB_IF_TYPE_ETHERNET;
    std::strcpy(pAdapters[1].IpAddressList.IpAddress.String, "192.168.100.200");
    return NO_ERROR;
}
