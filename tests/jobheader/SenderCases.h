#pragma once

#include "jobheader/Job.h"

#include <initializer_list>
#include <vector>

namespace dodezo::test {

using JobSetUp = std::function<void(Job&)>;

// A row of a table: how its job differs from the table's, and what is expected of it.
template <class Result>
struct JobCase {
    JobSetUp setUp;
    Result expected;
};

template <class Result>
void ExpectAnswers(const std::function<Result(Job&)>& ask, const JobSetUp& common,
                   std::initializer_list<JobCase<Result>> cases)
{
    for (const JobCase<Result>& row : cases) {
        Job job;
        for (const JobSetUp& setUp : {common, row.setUp}) {
            if (setUp)
                setUp(job);
        }
        EXPECT_EQ(ask(job), row.expected) << "in row " << &row - cases.begin() + 1;
    }
}

template <class Sender>
void ExpectSent(Sender sender, const JobSetUp& common, std::initializer_list<JobCase<std::string>> cases)
{
    ExpectAnswers<std::string>([=](Job& job) { return job.Sent(sender); }, common, cases);
}

// A device undoes the escapes of a quoted value byte by byte, whatever the code page, and the value ends at the first
// quote that is not escaped, where its line must end too. Each line read gives its keyword and the value.
inline std::vector<std::string> AsADeviceReadsIt(std::string_view stream)
{
    std::vector<std::string> lines;
    while (!stream.empty()) {
        const size_t opening = stream.find('"');
        if (opening == std::string_view::npos)
            return lines;
        std::string line(stream.substr(0, opening));
        size_t i = opening + 1;
        for (; i < stream.size() && stream[i] != '"'; ++i) {
            if (stream[i] == '\\' && i + 1 < stream.size())
                ++i;
            line += stream[i];
        }
        if (!stream.substr(i).starts_with("\"\r\n")) {
            lines.emplace_back("no end of the value");
            return lines;
        }
        lines.push_back(std::move(line));
        stream.remove_prefix(i + 3);
    }
    return lines;
}

inline void UseCodePage(Job& job, uint32_t nCodePage)
{
    job.machine.system.nAnsiCodePage = nCodePage;
    job.Restart();
}

// On a device of the family that puts the time and a running number behind a job's name.
inline JobSetUp Numbered(const JobSetUp& setUp)
{
    return [=](Job& job) {
        setUp(job);
        job.model.Set(ModelField::FamilyCode, 7);
    };
}

// Kept in a user box of a device that names the box's files by the job's name.
inline JobSetUp InBox(const JobSetUp& setUp)
{
    return [=](Job& job) {
        setUp(job);
        job.model.Set(ModelCap::CustomBoxNames);
        job.main.dwStorage.mode = StorageMode::UserBox;
        job.main.dwStorage.bOn = 1;
    };
}

inline const std::u16string DriverUserKey = u"SOFTWARE\\Varanda Lume";
inline const std::u16string PrinterUserKey = DriverUserKey + u"\\printhost";

// What the driver's user interface leaves in the registry for the job's printer.
inline void SetUserValue(Job& job, const std::u16string& name, const Bytes& value)
{
    job.machine.registry.Set(platform::Hive::CurrentUser, PrinterUserKey, name, value);
}

inline bool HasUserValue(Job& job, const std::u16string& name, const std::u16string& key = PrinterUserKey)
{
    return job.machine.registry.Value(platform::Hive::CurrentUser, key, name).has_value();
}

inline void SetBridgeName(Job& job, std::u16string_view printer)
{
    job.machine.registry.Set(platform::Hive::CurrentUser, DriverUserKey, u"PrinterName", WideValue(printer));
}

inline void SetLogonName(Job& job, std::u16string_view name)
{
    job.machine.registry.Set(platform::Hive::LocalMachine, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon",
                             u"DefaultUserName", WideValue(name));
}

} // namespace dodezo::test
