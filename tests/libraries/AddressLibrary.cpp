// Stands in for the driver's address library.

#include <algorithm>

extern "C" int GetIPv6AddrStr(char* pszOut)
{
    constexpr char Address[] = "2001:0db8:85a3:08d3:1319:8a2e:0370:7344%12";
    std::copy_n(Address, sizeof Address, pszOut);
    return 1;
}
