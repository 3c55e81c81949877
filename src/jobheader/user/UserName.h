#pragma once

#include "host/JobRecords.h"

#include <optional>
#include <string>

// Who is printing, for a job whose settings do not say.
namespace dodezo {

inline constexpr size_t MostUserNameBytes = 259;
inline constexpr char NoUserName[] = "No UserName";

// From wherever the model has it looked up, and nothing for a model that has not. The code page is that for a name
// from the system; the registry's comes in ANSI.
std::optional<std::string> LookUpUserName(const JobRecords& job, uint32_t nCodePage);

// The last logon as user@domain.
std::string LogonAccount(CApiPDLHost& host);

} // namespace dodezo
