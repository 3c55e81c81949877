// Virtual tables built by hand, as a driver core written in C has them.
//
// An object is a struct whose first member points to its table, and a slot is a function whose first argument is the
// object (the Windows x64 convention for a call through a virtual table). Every slot of a host object first reports
// itself as called unexpectedly; the driver core then fills in the slots that it offers.
#pragma once

#include "Report.h"

#include <stddef.h>
#include <stdint.h>

typedef void (*Slot)(void);

// The slot n of an object, as a function of the given type.
#define SLOT(object, n, type) ((type)(*(Slot* const*)(object))[n])

enum {
    MaxSlots = 256
};

#define UNEXPECTED(api, n)                                                                                             \
    static uint64_t api##_unexpected_##n(void)                                                                         \
    {                                                                                                                  \
        report_unexpected(#api, n);                                                                                    \
        return 0;                                                                                                      \
    }
#define UNEXPECTED_ENTRY(api, n) api##_unexpected_##n,

// clang-format off
#define EVERY_TEN(M, api, tens)                                                                                        \
    M(api, tens##0) M(api, tens##1) M(api, tens##2) M(api, tens##3) M(api, tens##4)                                    \
    M(api, tens##5) M(api, tens##6) M(api, tens##7) M(api, tens##8) M(api, tens##9)
#define EVERY_SLOT(M, api)                                                                                             \
    M(api, 0) M(api, 1) M(api, 2) M(api, 3) M(api, 4) M(api, 5) M(api, 6) M(api, 7) M(api, 8) M(api, 9)               \
    EVERY_TEN(M, api, 1)  EVERY_TEN(M, api, 2)  EVERY_TEN(M, api, 3)  EVERY_TEN(M, api, 4)  EVERY_TEN(M, api, 5)       \
    EVERY_TEN(M, api, 6)  EVERY_TEN(M, api, 7)  EVERY_TEN(M, api, 8)  EVERY_TEN(M, api, 9)  EVERY_TEN(M, api, 10)      \
    EVERY_TEN(M, api, 11) EVERY_TEN(M, api, 12) EVERY_TEN(M, api, 13) EVERY_TEN(M, api, 14) EVERY_TEN(M, api, 15)      \
    EVERY_TEN(M, api, 16) EVERY_TEN(M, api, 17) EVERY_TEN(M, api, 18) EVERY_TEN(M, api, 19) EVERY_TEN(M, api, 20)      \
    EVERY_TEN(M, api, 21) EVERY_TEN(M, api, 22) EVERY_TEN(M, api, 23) EVERY_TEN(M, api, 24)                            \
    M(api, 250) M(api, 251) M(api, 252) M(api, 253) M(api, 254) M(api, 255)
// clang-format on

// Defines api_unexpected: MaxSlots functions, each of which reports its own slot of the interface api.
#define DEFINE_UNEXPECTED_SLOTS(api)                                                                                   \
    EVERY_SLOT(UNEXPECTED, api)                                                                                        \
    static uint64_t (*const api##_unexpected[MaxSlots])(void) = {EVERY_SLOT(UNEXPECTED_ENTRY, api)};

// Fills a table with the unexpected slots of the interface api.
#define FILL_UNEXPECTED(table, api) fill_table(table, sizeof(table) / sizeof(table[0]), api##_unexpected)

static inline void fill_table(Slot* table, size_t count, uint64_t (*const unexpected[MaxSlots])(void))
{
    for (size_t n = 0; n < count && n < MaxSlots; ++n)
        table[n] = (Slot)unexpected[n];
}
