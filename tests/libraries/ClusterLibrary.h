#pragma once

#include <string>
#include <vector>

namespace dodezo::test {

// What the stand-in for ClusApi.dll answers. A query for an empty text fails.
struct TestCluster {
    struct Resource {
        std::u16string name;
        std::u16string type;
        std::u16string id;
        bool bOpens = true;
    };

    std::u16string name; // empty: the machine is in no cluster
    std::vector<Resource> resources;
    int nOpenHandles = 0;
};

using InstallCluster = void(TestCluster*);

} // namespace dodezo::test
