// Every slot of the three objects that GetClass hands out, called by number, each with the answer that it is fixed to
// give. The job calls of CDodEzo that need a document are played by Job.c.

#include "Module.h"

#include <string.h>

// Calls the slots of the module's three objects one by one and compares what comes back with fixed
// values. Each of the three checks at the top level creates its object, calls its slots through
// typed function pointers, and ends with the deleting destructor. Where a slot needs a partner,
// the partner is a C struct that begins with a table of functions, and it counts or records the
// calls it receives so that the check can read them afterwards. The order of the calls matters:
// later expectations rest on counters, a host and an id that earlier calls left behind.
DEFINE_UNEXPECTED_SLOTS(CApiPDLHost)
DEFINE_UNEXPECTED_SLOTS(CApiRender)
DEFINE_UNEXPECTED_SLOTS(CApiPlugin)
DEFINE_UNEXPECTED_SLOTS(CApiSettings)

typedef struct Answer {
    unsigned slot;
    const char* name;
    uint32_t answer;
} Answer;
// The # operator keeps the slot's spelling for the report, so ANSWER(QueryTrueA, 1) becomes
// {QueryTrueA, "QueryTrueA", 1}.
#define ANSWER(slot, answer)                                                                                           \
    {                                                                                                                  \
        slot, #slot, answer                                                                                            \
    }

// Bytes that a call which does nothing is handed in place of the host's objects, and must leave as they are.
typedef struct Bystander {
    uint8_t bytes[256];
} Bystander;

// Compares all 256 bytes with a block of zeros, so a bystander must start as {0}. One comparison
// after several calls covers them all, but does not tell which of them wrote.
static void expect_untouched(const char* what, const Bystander* bystander)
{
    static const Bystander Blank;
    expect_true(what, memcmp(bystander, &Blank, sizeof Blank) == 0);
}

// Returns null after reporting the failure, and each caller then leaves early. An object that is
// returned belongs to the caller, who ends it through its Destroy slot.
static void* create(const Module* module, const char* name)
{
    void* object = module->get_class(name, InterfaceVersion);
    if (!object)
        fail("GetClass(\"%s\", %d): no object", name, InterfaceVersion);
    return object;
}

// A host plug-in. Only its first two slots are the module's to call.
typedef struct InvokeCall {
    // The members stand in the order of plugin_invoke's parameters after self. The initializer
    // there is positional, so the two must change together.
    uint32_t operation;
    void* pdl;
    void* host;
    uint32_t a;
    void* b;
    void* c;
    float f;
    uint32_t d;
    void* e;
} InvokeCall;

typedef struct Plugin {
    // The table pointer must stay the first member: the module finds the slots through the start
    // of the object, as with a C++ object that has virtual functions.
    const Slot* table;
    uint32_t capability;
    unsigned invocations;
    InvokeCall last;
} Plugin;

static uint8_t plugin_has_capability(Plugin* self, uint32_t capability)
{
    // Equality, not a bit test or a minimum: the plug-in with capability 1 answers 0 when asked
    // for 2, and the one with 2 answers 1.
    return capability == self->capability;
}

static uint32_t plugin_invoke(Plugin* self, uint32_t operation, void* pdl, void* host, uint32_t a, void* b, void* c,
                              float f, uint32_t d, void* e)
{
    ++self->invocations;
    self->last = (InvokeCall){operation, pdl, host, a, b, c, f, d, e};
    // Differs on purpose from the 1 that ForwardToPlugin must answer, so a plug-in's own result
    // passed through would show.
    return 0;
}

typedef struct PluginEntry {
    // May be null: an entry can be in the list, and in its count, without a plug-in.
    Plugin* plugin;
    uint64_t reserved;
} PluginEntry;

typedef struct PluginList {
    const PluginEntry* entries;
    uint32_t count;
} PluginList;

// The host of the slot checks: it hands out a renderer that must not be used, and three plug-ins.
typedef struct PdlHost {
    const Slot* table;
    void* render;
    const PluginList* plugins;
    // The two counters show when the module asks the host, and how often. They only ever grow, so
    // each expectation counts the calls of the earlier steps too.
    unsigned render_lookups;
    unsigned plugin_lookups;
} PdlHost;

static void* host_get_render(PdlHost* self)
{
    ++self->render_lookups;
    return self->render;
}

static const PluginList* host_get_plugin_list(PdlHost* self)
{
    ++self->plugin_lookups;
    return self->plugins;
}

enum {
    DrawingCapability = 2,
    ForwardOperation = 7
};

// Needs a pdl to which this host is already attached, and a host whose plug-in list has not been
// asked for yet. plugins[0] cannot draw and plugins[1] can, so only the second may be invoked.
static void check_forwarding(void* pdl, PdlHost* host, Plugin* plugins)
{
    const char* call = report_slot("CDodEzo", ForwardToPlugin, "ForwardToPlugin");
    // Three separate objects give three different addresses, so exchanged pointers would be
    // noticed as well as lost ones.
    Bystander b = {0}, c = {0}, e = {0};
    expect(call, 1, SLOT(pdl, ForwardToPlugin, ForwardFn)(pdl, 11, &b, &c, 0.5f, 44, &e));
    expect(call, 0, plugins[0].invocations);
    expect(call, 1, plugins[1].invocations);
    const InvokeCall* got = &plugins[1].last;
    // Operation, pdl and host are put in front by the module; the other six must arrive as they
    // were given. 0.5 has an exact binary form, so the float can be compared without a tolerance.
    if (got->operation != ForwardOperation || got->pdl != pdl || got->host != host || got->a != 11 || got->b != &b ||
        got->c != &c || got->f != 0.5f || got->d != 44 || got->e != &e)
        fail("%s: plug-in got (%u, %p, %p, %u, %p, %p, %g, %u, %p), not (%u, %p, %p, 11, %p, %p, 0.5, 44, %p)", call,
             got->operation, got->pdl, got->host, got->a, got->b, got->c, (double)got->f, got->d, got->e,
             ForwardOperation, pdl, (void*)host, (void*)&b, (void*)&c, (void*)&e);

    // These two take the same arguments and also answer 1, so the answer alone cannot tell them
    // from a call that was forwarded. The counters below do that.
    static const Answer Unhandled[] = {ANSWER(ForwardUnhandledA, 1), ANSWER(ForwardUnhandledB, 1)};
    for (size_t n = 0; n < sizeof Unhandled / sizeof Unhandled[0]; ++n) {
        const Answer* slot = &Unhandled[n];
        call = report_slot("CDodEzo", slot->slot, slot->name);
        expect(call, slot->answer, SLOT(pdl, slot->slot, ForwardFn)(pdl, 11, &b, &c, 0.5f, 44, &e));
        expect(call, 1, plugins[1].invocations);
        // Still the one lookup of ForwardToPlugin: an unhandled forward does not even ask for the
        // list.
        expect(call, 1, host->plugin_lookups);
    }
    expect_untouched("ForwardToPlugin and the unhandled forwards: their arguments", &b);
    expect_untouched("ForwardToPlugin and the unhandled forwards: their arguments", &c);
    expect_untouched("ForwardToPlugin and the unhandled forwards: their arguments", &e);
}

static void check_fixed_answers(void* pdl)
{
    // With a null record a drawing call draws nothing and succeeds, document or not.
    static const Answer Drawing[] = {
        ANSWER(EmitTextOut, 0),           ANSWER(EmitBitBlt, 0),   ANSWER(EmitLineTo, 0),
        ANSWER(EmitFillRect, 0),          ANSWER(EmitFillPath, 0), ANSWER(EmitStrokePath, 0),
        ANSWER(EmitStrokeAndFillPath, 0),
    };
    for (size_t n = 0; n < sizeof Drawing / sizeof Drawing[0]; ++n) {
        const char* call = report_slot("CDodEzo", Drawing[n].slot, Drawing[n].name);
        expect(call, Drawing[n].answer, SLOT(pdl, Drawing[n].slot, DrawFn)(pdl, 1, NULL));
    }
    const char* call = report_slot("CDodEzo", EmitStretchBlt, "EmitStretchBlt");
    // Stands outside the table because its signature has one argument more than DrawFn.
    expect(call, 0, SLOT(pdl, EmitStretchBlt, StretchBltFn)(pdl, 1, NULL, 1));

    // A context of 0 ends no page, and asks the host nothing.
    call = report_slot("CDodEzo", EmitEndPage, "EmitEndPage");
    expect(call, 0, SLOT(pdl, EmitEndPage, EndPageFn)(pdl, 0, 1));

    // Unlike the drawing calls above, these get a real record, so that a write to it can be seen.
    Bystander record = {0};
    static const Answer Unhandled[] = {
        ANSWER(EmitUnhandledA, 0),
        ANSWER(EmitUnhandledB, 0),
        ANSWER(EmitUnhandledC, 0),
        ANSWER(EmitUnhandledD, 0),
    };
    for (size_t n = 0; n < sizeof Unhandled / sizeof Unhandled[0]; ++n) {
        call = report_slot("CDodEzo", Unhandled[n].slot, Unhandled[n].name);
        expect(call, Unhandled[n].answer, SLOT(pdl, Unhandled[n].slot, DrawFn)(pdl, 1, &record));
    }
    expect_untouched("the unhandled drawing calls: their record", &record);

    static const Answer Queries[] = {
        ANSWER(QueryTrueA, 1), ANSWER(QueryTrueB, 1), ANSWER(QueryFalseA, 0), ANSWER(QueryTrueC, 1),
        ANSWER(QueryTrueD, 1), ANSWER(QueryTrueE, 1), ANSWER(QueryFalseB, 0),
    };
    // The zeros only fill the table: the notices are called through ActionFn and no result is
    // compared. What counts is that the queries of the second round answer as in the first.
    static const Answer Notices[] = {
        ANSWER(NotifyA, 0), ANSWER(NotifyB, 0), ANSWER(NotifyC, 0), ANSWER(NotifyD, 0), ANSWER(NotifyE, 0),
    };
    // Twice, since a notice must change no answer.
    for (int round = 0; round < 2; ++round) {
        for (size_t n = 0; n < sizeof Queries / sizeof Queries[0]; ++n) {
            call = report_slot("CDodEzo", Queries[n].slot, Queries[n].name);
            expect(call, Queries[n].answer, SLOT(pdl, Queries[n].slot, GetValueFn)(pdl));
        }
        for (size_t n = 0; n < sizeof Notices / sizeof Notices[0]; ++n) {
            report_slot("CDodEzo", Notices[n].slot, Notices[n].name);
            SLOT(pdl, Notices[n].slot, ActionFn)(pdl);
        }
        report_slot("CDodEzo", NotifyPair, "NotifyPair");
        SLOT(pdl, NotifyPair, NotifyPairFn)(pdl, 1, 2);
    }
}

// Runs from the parameter, which needs no host, to the attached host and then to the slots that
// depend on it. The host, its list and its plug-ins live on this stack frame, so the object is
// destroyed before the function returns.
void check_pdl_slots(const Module* module)
{
    static Slot host_table[32], render_table[52], plugin_table[8];
    // Filling comes first and the real functions after it; the other way round, the fill would
    // overwrite them.
    FILL_UNEXPECTED(host_table, CApiPDLHost);
    FILL_UNEXPECTED(render_table, CApiRender);
    FILL_UNEXPECTED(plugin_table, CApiPlugin);
    host_table[16] = (Slot)host_get_render;
    host_table[18] = (Slot)host_get_plugin_list;
    plugin_table[0] = (Slot)plugin_has_capability;
    plugin_table[1] = (Slot)plugin_invoke;

    // The first plug-in that can draw gets the call; an empty entry and one that cannot draw are passed over.
    Plugin plugins[2] = {{plugin_table, 1, 0, {0}}, {plugin_table, DrawingCapability, 0, {0}}};
    const PluginEntry entries[] = {{NULL, 0}, {&plugins[0], 0}, {&plugins[1], 0}};
    const PluginList list = {entries, 3};
    // The address of this pointer serves as the renderer: an object that consists of nothing but
    // its table pointer. No slot of that table is replaced by a working function.
    const Slot* render = render_table;
    PdlHost host = {host_table, &render, &list, 0, 0};

    void* pdl = create(module, "CDodEzo");
    if (!pdl)
        return;

    const char* call = report_slot("CDodEzo", GetParam, "GetParam");
    expect(call, 0, SLOT(pdl, GetParam, GetValueFn)(pdl));
    // 0xFFFFFFFF shows that all 32 bits are kept, and the closing 0 that a zero replaces an
    // earlier value instead of being ignored.
    static const uint32_t Parameters[] = {5, 0xFFFFFFFF, 0};
    for (size_t n = 0; n < sizeof Parameters / sizeof Parameters[0]; ++n) {
        report_slot("CDodEzo", SetParam, "SetParam");
        SLOT(pdl, SetParam, SetValueFn)(pdl, Parameters[n]);
        call = report_slot("CDodEzo", GetParam, "GetParam after SetParam");
        expect(call, Parameters[n], SLOT(pdl, GetParam, GetValueFn)(pdl));
    }

    call = report_slot("CDodEzo", AttachHost, "AttachHost: the renderer looked up");
    SLOT(pdl, AttachHost, AttachHostFn)(pdl, &host);
    expect(call, 1, host.render_lookups);
    call = report_slot("CDodEzo", RefreshHostObject, "RefreshHostObject: the renderer looked up again");
    SLOT(pdl, RefreshHostObject, ActionFn)(pdl);
    // Two in total: one lookup from AttachHost and one from this call, so the renderer found first
    // is not simply kept.
    expect(call, 2, host.render_lookups);

    check_forwarding(pdl, &host, plugins);
    check_fixed_answers(pdl);

    report_slot("CDodEzo", Destroy, "deleting destructor");
    // FreeMemory has the destructor release the memory too, so pdl must not be used after this
    // call.
    SLOT(pdl, Destroy, DestroyFn)(pdl, FreeMemory);
}

// The settings accessor of ResetPdlOptions, which maps a PDL selector s to the identifier 100 + s.
typedef struct ControlSettings {
    const Slot* table;
    // Null in the last case of check_reset_pdl_options, where there is no block to reset.
    uint8_t* module_private;
    unsigned mappings;
    uint8_t mapped;
} ControlSettings;

enum {
    SelectorIds = 100
};

// ModulePrivateData
enum {
    ModulePrivateSize = 6936,
    PdlOptionBitsAt = 92,
    PdlSelectorAt = 193
};

static uint8_t* settings_module_private(ControlSettings* self)
{
    return self->module_private;
}

// Selector 4 gives 104. The count and the last selector are kept so that the check can tell
// whether the module asked, and with which byte.
static uint32_t settings_map_pdl_selector(ControlSettings* self, uint8_t selector)
{
    ++self->mappings;
    self->mapped = selector;
    return SelectorIds + selector;
}

static uint32_t pdl_option_bits(const uint8_t* module_private)
{
    uint32_t bits;
    // Copied byte by byte, since the block is a plain byte array that promises no alignment for a
    // uint32_t.
    memcpy(&bits, module_private + PdlOptionBitsAt, sizeof bits);
    return bits;
}

// Tries an id that does not match, one that does, and a missing block, in that order. It leaves
// the set with the id 104, so any check that relies on an earlier id must come before it.
static void check_reset_pdl_options(void* set)
{
    static Slot table[248];
    FILL_UNEXPECTED(table, CApiSettings);
    table[68] = (Slot)settings_module_private;
    table[119] = (Slot)settings_map_pdl_selector;

    static uint8_t module_private[ModulePrivateSize];
    ControlSettings settings = {table, module_private, 0, 0};
    // Bits 1 to 5 are set and bit 0 is clear. A reset must leave exactly 1; merely adding bit 0
    // would give 0x3F, and leaving the options alone would give 0x3E.
    const uint32_t options = 0x3E;
    memcpy(module_private + PdlOptionBitsAt, &options, sizeof options);
    module_private[PdlSelectorAt] = 4;

    report_slot("CApiCtrlSetCollection", SetId, "SetId");
    // The set has id 105 while selector 4 maps to 104, so the options must stay 0x3E.
    SLOT(set, SetId, SetValueFn)(set, SelectorIds + 5);
    const char* call = report_slot("CApiCtrlSetCollection", ResetPdlOptions, "ResetPdlOptions, settings of another id");
    SLOT(set, ResetPdlOptions, ResetPdlOptionsFn)(set, &settings);
    expect(call, options, pdl_option_bits(module_private));

    report_slot("CApiCtrlSetCollection", SetId, "SetId");
    // Now both sides are 104, and the same call must reset the options.
    SLOT(set, SetId, SetValueFn)(set, SelectorIds + 4);
    call = report_slot("CApiCtrlSetCollection", ResetPdlOptions, "ResetPdlOptions, settings of its own id");
    SLOT(set, ResetPdlOptions, ResetPdlOptionsFn)(set, &settings);
    expect(call, 1, pdl_option_bits(module_private));
    expect(call, 4, settings.mapped);

    settings.module_private = NULL;
    // The two calls above may have counted mappings. From 0, any mapping made without a block
    // shows.
    settings.mappings = 0;
    call = report_slot("CApiCtrlSetCollection", ResetPdlOptions, "ResetPdlOptions without a settings block");
    SLOT(set, ResetPdlOptions, ResetPdlOptionsFn)(set, &settings);
    expect(call, 0, settings.mappings);
}

void check_control_set_slots(const Module* module)
{
    void* set = create(module, "CDodEzoControlSet");
    if (!set)
        return;

    const char* call = report_slot("CApiCtrlSetCollection", GetId, "GetId before SetId");
    expect(call, 0, SLOT(set, GetId, GetValueFn)(set));
    report_slot("CApiCtrlSetCollection", SetId, "SetId");
    SLOT(set, SetId, SetValueFn)(set, 0xC0FFEE);
    call = report_slot("CApiCtrlSetCollection", GetId, "GetId after SetId");
    expect(call, 0xC0FFEE, SLOT(set, GetId, GetValueFn)(set));

    call = report_slot("CApiCtrlSetCollection", QueryControl, "QueryControl");
    expect(call, 0, SLOT(set, QueryControl, QueryControlFn)(set, 3));
    call = report_slot("CApiCtrlSetCollection", GetControlA, "GetControlA");
    // The slot returns a pointer; the cast lets expect compare it as a number, where 0 is null.
    expect(call, 0, (uintptr_t)SLOT(set, GetControlA, GetControlPairFn)(set, 1, 2));
    static const Answer Controls[] = {ANSWER(GetControlB, 0), ANSWER(GetControlC, 0), ANSWER(GetControlD, 0)};
    for (size_t n = 0; n < sizeof Controls / sizeof Controls[0]; ++n) {
        call = report_slot("CApiCtrlSetCollection", Controls[n].slot, Controls[n].name);
        expect(call, Controls[n].answer, (uintptr_t)SLOT(set, Controls[n].slot, GetControlFn)(set));
    }

    // a is handed to every notice that takes a pointer, b and c only to ControlNotifyJ.
    Bystander a = {0}, b = {0}, c = {0};
    static const Answer PointerNotices[] = {
        ANSWER(ControlNotifyA, 0), ANSWER(ControlNotifyB, 0), ANSWER(ControlNotifyC, 0),
        ANSWER(ControlNotifyD, 0), ANSWER(ControlNotifyE, 0), ANSWER(ControlNotifyI, 0),
    };
    for (size_t n = 0; n < sizeof PointerNotices / sizeof PointerNotices[0]; ++n) {
        report_slot("CApiCtrlSetCollection", PointerNotices[n].slot, PointerNotices[n].name);
        SLOT(set, PointerNotices[n].slot, NotifyPointerFn)(set, &a);
    }
    report_slot("CApiCtrlSetCollection", ControlNotifyF, "ControlNotifyF");
    // Takes a number just as SetId does. Were the 7 stored as the id, the GetId after the notices
    // would show it.
    SLOT(set, ControlNotifyF, SetValueFn)(set, 7);
    static const Answer Notices[] = {ANSWER(ControlNotifyG, 0), ANSWER(ControlNotifyH, 0), ANSWER(ControlNotifyK, 0)};
    for (size_t n = 0; n < sizeof Notices / sizeof Notices[0]; ++n) {
        report_slot("CApiCtrlSetCollection", Notices[n].slot, Notices[n].name);
        SLOT(set, Notices[n].slot, ActionFn)(set);
    }
    report_slot("CApiCtrlSetCollection", ControlNotifyJ, "ControlNotifyJ");
    SLOT(set, ControlNotifyJ, NotifyThreeFn)(set, &a, &b, &c);
    expect_untouched("the control set's notices: their arguments", &a);
    expect_untouched("the control set's notices: their arguments", &b);
    expect_untouched("the control set's notices: their arguments", &c);
    call = report_slot("CApiCtrlSetCollection", GetId, "GetId after the notices");
    expect(call, 0xC0FFEE, SLOT(set, GetId, GetValueFn)(set));

    // Comes after the last GetId because it changes the id.
    check_reset_pdl_options(set);

    report_slot("CApiCtrlSetCollection", Destroy, "deleting destructor");
    SLOT(set, Destroy, DestroyFn)(set, FreeMemory);
}

// OnInitDialog (slot 2) is left out: it reads the settings that DoModal takes from its host, so without a dialog box
// that DoModal has opened there is nothing for it to work on. OnCommand with no command and ApplySettings before OK
// touch neither the window nor the settings.
void check_dialog_slots(const Module* module)
{
    void* dialog = create(module, "PDLDLG");
    if (!dialog)
        return;

    const char* call = report_slot("CApiPDLDlg", DoModal, "DoModal without a host");
    // Both sides are widened to 64 bits, so a result of -1 must come back with its full width, not
    // as 0xFFFFFFFF.
    expect(call, (uint64_t)-1, (uint64_t)SLOT(dialog, DoModal, DoModalFn)(dialog, NULL, module->handle, 42, NULL));
    call = report_slot("CApiPDLDlg", OnCommand, "OnCommand without a command");
    expect(call, 1, (uint64_t)SLOT(dialog, OnCommand, DialogMessageFn)(dialog, NULL, 0, 0));
    call = report_slot("CApiPDLDlg", ApplySettings, "ApplySettings before OK");
    // Follows an OnCommand that carried no command, so that call must not have counted as OK.
    expect(call, 0, (uint64_t)SLOT(dialog, ApplySettings, DialogMessageFn)(dialog, NULL, 0, 0));

    report_slot("CApiPDLDlg", Destroy, "deleting destructor");
    SLOT(dialog, Destroy, DestroyFn)(dialog, FreeMemory);
}
