// What the driver core found, one line on standard output for each fault. Nothing is written while all is well.
#pragma once

#include <stdint.h>

// Names the call under way, so that a crash inside it can say where it happened.
void report_call(const char* call);

// Names a slot that is about to be called as the call under way, and gives that name back for the checks of it.
const char* report_slot(const char* api, unsigned slot, const char* name);

// A crash of the process is reported as a fault of the call under way, and ends the process.
void report_crashes(void);

void expect(const char* what, uint64_t expected, uint64_t got);
void expect_true(const char* what, int holds);
void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What a stub of a host interface calls: the module used a slot that the driver core does not offer it. The call goes
// into the log too, where it keeps its place among the offered ones.
void report_unexpected(const char* api, unsigned slot);

// The exit status: 0 when nothing failed.
int report_status(void);
