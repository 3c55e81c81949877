// Stands in for libFuzzer's main: gives the target each file of one folder.

#include "fuzz/support/Target.h"
#include "support/TestFiles.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2 || std::filesystem::is_empty(argv[1])) {
        std::cerr << "Name one folder that holds inputs.\n";
        return 2;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::cout << entry.path().filename().string() << std::endl;

        // In a block of its exact size, so that a read beyond its end is noticed.
        const std::string content = dodezo::test::ReadWholeFile(entry.path());
        const std::vector<uint8_t> input(content.begin(), content.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
