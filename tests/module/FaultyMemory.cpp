#include "module/FaultyMemory.h"

#include <cstdlib>
#include <new>

namespace dodezo::test {
namespace {

FaultPlan* g_pPlan = nullptr;
ptrdiff_t g_nBlocks = 0;

void* Allocate(size_t nBytes) noexcept
{
    void* pBlock = g_pPlan && g_pPlan->NextFails() ? nullptr : std::malloc(nBytes ? nBytes : 1);
    g_nBlocks += pBlock != nullptr;
    return pBlock;
}

void* AllocateOrThrow(size_t nBytes)
{
    if (void* pBlock = Allocate(nBytes))
        return pBlock;
    throw std::bad_alloc();
}

void Free(void* pBlock) noexcept
{
    g_nBlocks -= pBlock != nullptr;
    std::free(pBlock);
}

} // namespace

FaultyMemory::FaultyMemory(FaultPlan& plan)
{
    g_pPlan = &plan;
}

FaultyMemory::~FaultyMemory()
{
    g_pPlan = nullptr;
}

ptrdiff_t FaultyMemory::BlocksInUse()
{
    return g_nBlocks;
}

} // namespace dodezo::test

// Every form is replaced, because the sanitizer's own do not pass their work on to the plain ones.
// clang-format off
void* operator new(size_t nBytes) { return dodezo::test::AllocateOrThrow(nBytes); }
void* operator new[](size_t nBytes) { return dodezo::test::AllocateOrThrow(nBytes); }
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept { return dodezo::test::Allocate(nBytes); }
void* operator new[](size_t nBytes, const std::nothrow_t&) noexcept { return dodezo::test::Allocate(nBytes); }
void operator delete(void* pBlock) noexcept { dodezo::test::Free(pBlock); }
void operator delete[](void* pBlock) noexcept { dodezo::test::Free(pBlock); }
void operator delete(void* pBlock, size_t) noexcept { dodezo::test::Free(pBlock); }
void operator delete[](void* pBlock, size_t) noexcept { dodezo::test::Free(pBlock); }
// clang-format on
