// Times the built module on whole jobs, from EmitStartDoc to the saved file. Making and reading a job is not timed.

#include "Workloads.h"
#include "printhost/JobHost.h"
#include "printhost/Module.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>

namespace bench {
namespace {

namespace fs = std::filesystem;

// A new, empty folder that is removed with all that it holds.
struct WorkFolder {
    WorkFolder() { fs::create_directory(path); }
    ~WorkFolder() { fs::remove_all(path); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path path = fs::temp_directory_path() / ("dodezo-" + std::to_string(std::random_device()()));
};

void Save(benchmark::State& state, Workload* makeJob)
{
    const int64_t nCount = state.range();
    const WorkFolder folder;
    const fs::path jobFile = folder.path / "job.json";
    const fs::path document = folder.path / "job.pdf";
    std::ofstream(jobFile) << makeJob(folder.path, static_cast<int>(nCount));

    printhost::Job job(jobFile, {document.u16string()});
    const printhost::Module module("", job.settings);
    printhost::Spool noSpool("");
    printhost::JobHost host(job, noSpool);
    host.Play(*module.CreatePdl()); // or a job that is timed only once would also pay for the process's growth
    for ([[maybe_unused]] const auto run : state) {
        if (const char* pszFailedCall = host.Play(*module.CreatePdl()))
            return state.SkipWithError(pszFailedCall);
    }

    state.SetComplexityN(nCount);
    state.SetItemsProcessed(nCount * state.iterations());
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(document));
}

benchmark::internal::Benchmark* Add(const char* pszName, Workload* makeJob)
{
    return benchmark::RegisterBenchmark(pszName, Save, makeJob)->Unit(benchmark::kMillisecond);
}

// The count doubles four times, and the library names the curve that fits best: "N", or with some noise "NlgN".
void AddGrowing(const char* pszName, Workload* makeJob, int nLargest)
{
    benchmark::internal::Benchmark* pBenchmark = Add(pszName, makeJob)->Complexity();
    for (int nCount = nLargest / 16; nCount <= nLargest; nCount *= 2)
        pBenchmark->Arg(nCount);
}

void AddAll()
{
    Add("text", Prose)->Arg(1'000);
    Add("statements", Statements)->Arg(50'000);
    Add("japanese", Japanese)->Arg(200);
    Add("drawing", Drawings)->Arg(40);
    Add("photos", Photos)->Arg(20);
    Add("scans", Scans)->Arg(10);

    AddGrowing("growth/pages", Statements, 64'000);
    AddGrowing("growth/glyphs", Glyphs, 20'000);
    AddGrowing("growth/fonts", Fonts, 4'000);
    AddGrowing("growth/images", Images, 20'000);
    AddGrowing("growth/patterns", Patterns, 20'000);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::AddAll();
    benchmark::RunSpecifiedBenchmarks();
}
