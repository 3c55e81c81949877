#pragma once

#include <utility>

namespace dodezo::platform {

// A part of the operating system that can be swapped as a whole.
//
// T is a concrete class whose virtual operations win32/ and posix/ implement. A test derives from it, overrides what
// it wants to steer and installs its object with a Replacement; the code above this layer only ever calls Get().
template <class T>
class Service {
public:
    class Replacement {
    public:
        explicit Replacement(T& replacement) : m_pPrevious(std::exchange(s_pReplacement, &replacement)) {}
        ~Replacement() { s_pReplacement = m_pPrevious; }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        T* m_pPrevious;
    };

    static T& Get()
    {
        static T native;
        return s_pReplacement ? *s_pReplacement : native;
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    // Not virtual: the native object has nothing to destroy, so it stays usable while the process shuts down.
    Service() = default;
    ~Service() = default;

private:
    static inline T* s_pReplacement = nullptr;
};

} // namespace dodezo::platform
