#pragma once

#include <cstdint>
#include <memory>

// The driver core is built with Microsoft's compiler and calls the objects on either side of the boundary by the
// slots of their virtual tables. The interfaces in this folder are declared in slot order, with each slot's number
// beside its operation. Our compiler lays the table of a class without bases out in declaration order, as Microsoft's
// does, as long as two rules hold: no interface has a C++ virtual destructor (ours takes two slots where Microsoft's
// takes one), and no interface has two virtual operations of one name (Microsoft's compiler groups overloads). Nor
// does any operation return a record by value, which Microsoft's compiler passes back through a hidden pointer.

namespace dodezo {

// Slot 0 of an object that ends through its interface is Microsoft's deleting destructor: (this, u32 flags). It
// destroys the object, frees its memory too when this bit is set, and returns the object's address.
inline constexpr uint32_t FreeObject = 1;

// The deleting destructor of a class of the module.
template <class Class>
void* DeletingDestructor(Class* pObject, uint32_t dwFlags) noexcept
{
    if (dwFlags & FreeObject)
        delete pObject;
    else
        std::destroy_at(pObject);
    return pObject;
}

// Owns an object that ends through its slot 0.
struct SlotZeroRelease {
    template <class Object>
    void operator()(Object* pObject) const
    {
        pObject->Release(FreeObject);
    }
};
template <class Object>
using Released = std::unique_ptr<Object, SlotZeroRelease>;

} // namespace dodezo

// DODEZO_UNUSED_SLOTS(first, count) fills count slots from first on, which the module never calls, with virtual
// functions that do nothing, so that the operation declared next lands on slot first + count.
#define DODEZO_UNUSED_SLOTS(first, count) DODEZO_UNUSED_##count(UnusedSlot##first)

// clang-format off
#define DODEZO_UNUSED_1(name) virtual void name##_1() {}
#define DODEZO_UNUSED_2(name) DODEZO_UNUSED_1(name) virtual void name##_2() {}
#define DODEZO_UNUSED_3(name) DODEZO_UNUSED_2(name) virtual void name##_3() {}
#define DODEZO_UNUSED_4(name) DODEZO_UNUSED_3(name) virtual void name##_4() {}
#define DODEZO_UNUSED_5(name) DODEZO_UNUSED_4(name) virtual void name##_5() {}
#define DODEZO_UNUSED_6(name) DODEZO_UNUSED_5(name) virtual void name##_6() {}
#define DODEZO_UNUSED_7(name) DODEZO_UNUSED_6(name) virtual void name##_7() {}
#define DODEZO_UNUSED_8(name) DODEZO_UNUSED_7(name) virtual void name##_8() {}
#define DODEZO_UNUSED_9(name) DODEZO_UNUSED_8(name) virtual void name##_9() {}
#define DODEZO_UNUSED_10(name) DODEZO_UNUSED_9(name) virtual void name##_10() {}
#define DODEZO_UNUSED_11(name) DODEZO_UNUSED_10(name) virtual void name##_11() {}
#define DODEZO_UNUSED_12(name) DODEZO_UNUSED_11(name) virtual void name##_12() {}
#define DODEZO_UNUSED_13(name) DODEZO_UNUSED_12(name) virtual void name##_13() {}
#define DODEZO_UNUSED_14(name) DODEZO_UNUSED_13(name) virtual void name##_14() {}
#define DODEZO_UNUSED_15(name) DODEZO_UNUSED_14(name) virtual void name##_15() {}
#define DODEZO_UNUSED_16(name) DODEZO_UNUSED_15(name) virtual void name##_16() {}
#define DODEZO_UNUSED_17(name) DODEZO_UNUSED_16(name) virtual void name##_17() {}
#define DODEZO_UNUSED_18(name) DODEZO_UNUSED_17(name) virtual void name##_18() {}
#define DODEZO_UNUSED_19(name) DODEZO_UNUSED_18(name) virtual void name##_19() {}
#define DODEZO_UNUSED_20(name) DODEZO_UNUSED_19(name) virtual void name##_20() {}
#define DODEZO_UNUSED_21(name) DODEZO_UNUSED_20(name) virtual void name##_21() {}
#define DODEZO_UNUSED_22(name) DODEZO_UNUSED_21(name) virtual void name##_22() {}
#define DODEZO_UNUSED_23(name) DODEZO_UNUSED_22(name) virtual void name##_23() {}
#define DODEZO_UNUSED_24(name) DODEZO_UNUSED_23(name) virtual void name##_24() {}
#define DODEZO_UNUSED_25(name) DODEZO_UNUSED_24(name) virtual void name##_25() {}
#define DODEZO_UNUSED_26(name) DODEZO_UNUSED_25(name) virtual void name##_26() {}
#define DODEZO_UNUSED_27(name) DODEZO_UNUSED_26(name) virtual void name##_27() {}
#define DODEZO_UNUSED_28(name) DODEZO_UNUSED_27(name) virtual void name##_28() {}
#define DODEZO_UNUSED_29(name) DODEZO_UNUSED_28(name) virtual void name##_29() {}
#define DODEZO_UNUSED_30(name) DODEZO_UNUSED_29(name) virtual void name##_30() {}
#define DODEZO_UNUSED_31(name) DODEZO_UNUSED_30(name) virtual void name##_31() {}
#define DODEZO_UNUSED_32(name) DODEZO_UNUSED_31(name) virtual void name##_32() {}
#define DODEZO_UNUSED_33(name) DODEZO_UNUSED_32(name) virtual void name##_33() {}
#define DODEZO_UNUSED_34(name) DODEZO_UNUSED_33(name) virtual void name##_34() {}
#define DODEZO_UNUSED_35(name) DODEZO_UNUSED_34(name) virtual void name##_35() {}
#define DODEZO_UNUSED_36(name) DODEZO_UNUSED_35(name) virtual void name##_36() {}
#define DODEZO_UNUSED_37(name) DODEZO_UNUSED_36(name) virtual void name##_37() {}
#define DODEZO_UNUSED_38(name) DODEZO_UNUSED_37(name) virtual void name##_38() {}
#define DODEZO_UNUSED_39(name) DODEZO_UNUSED_38(name) virtual void name##_39() {}
#define DODEZO_UNUSED_40(name) DODEZO_UNUSED_39(name) virtual void name##_40() {}
#define DODEZO_UNUSED_41(name) DODEZO_UNUSED_40(name) virtual void name##_41() {}
#define DODEZO_UNUSED_42(name) DODEZO_UNUSED_41(name) virtual void name##_42() {}
#define DODEZO_UNUSED_43(name) DODEZO_UNUSED_42(name) virtual void name##_43() {}
#define DODEZO_UNUSED_44(name) DODEZO_UNUSED_43(name) virtual void name##_44() {}
#define DODEZO_UNUSED_45(name) DODEZO_UNUSED_44(name) virtual void name##_45() {}
#define DODEZO_UNUSED_46(name) DODEZO_UNUSED_45(name) virtual void name##_46() {}
#define DODEZO_UNUSED_47(name) DODEZO_UNUSED_46(name) virtual void name##_47() {}
#define DODEZO_UNUSED_48(name) DODEZO_UNUSED_47(name) virtual void name##_48() {}
#define DODEZO_UNUSED_49(name) DODEZO_UNUSED_48(name) virtual void name##_49() {}
#define DODEZO_UNUSED_50(name) DODEZO_UNUSED_49(name) virtual void name##_50() {}
#define DODEZO_UNUSED_51(name) DODEZO_UNUSED_50(name) virtual void name##_51() {}
#define DODEZO_UNUSED_52(name) DODEZO_UNUSED_51(name) virtual void name##_52() {}
#define DODEZO_UNUSED_53(name) DODEZO_UNUSED_52(name) virtual void name##_53() {}
#define DODEZO_UNUSED_54(name) DODEZO_UNUSED_53(name) virtual void name##_54() {}
#define DODEZO_UNUSED_55(name) DODEZO_UNUSED_54(name) virtual void name##_55() {}
#define DODEZO_UNUSED_56(name) DODEZO_UNUSED_55(name) virtual void name##_56() {}
#define DODEZO_UNUSED_57(name) DODEZO_UNUSED_56(name) virtual void name##_57() {}
#define DODEZO_UNUSED_58(name) DODEZO_UNUSED_57(name) virtual void name##_58() {}
#define DODEZO_UNUSED_59(name) DODEZO_UNUSED_58(name) virtual void name##_59() {}
#define DODEZO_UNUSED_60(name) DODEZO_UNUSED_59(name) virtual void name##_60() {}
#define DODEZO_UNUSED_61(name) DODEZO_UNUSED_60(name) virtual void name##_61() {}
#define DODEZO_UNUSED_62(name) DODEZO_UNUSED_61(name) virtual void name##_62() {}
#define DODEZO_UNUSED_63(name) DODEZO_UNUSED_62(name) virtual void name##_63() {}
#define DODEZO_UNUSED_64(name) DODEZO_UNUSED_63(name) virtual void name##_64() {}
// clang-format on
