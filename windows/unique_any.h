// One owner for any handle that has a close function: it closes what it
// holds when it goes out of scope or is given another handle, moves but never
// copies, and can hand its handle back without closing it. Portable on
// purpose (no system header), so its own tests run anywhere; the Windows
// handle kinds are one-line aliases in unique_handle.h.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

// Close is called as Close(handle) for every valid handle; its result is
// ignored (nothing useful can be done when closing fails). InvalidValue is
// the integer value of the "no handle" sentinel: 0 for most kinds, -1 for
// those like INVALID_HANDLE_VALUE.
template <typename T, auto Close, intptr_t InvalidValue = 0>
class UniqueAny {
public:
    static T Invalid() {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<T>(InvalidValue);
        } else {
            return static_cast<T>(InvalidValue);
        }
    }

    UniqueAny() = default;
    explicit UniqueAny(T handle) : m_handle(handle) {}
    ~UniqueAny() { Reset(); }

    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;
    UniqueAny(UniqueAny&& other) noexcept : m_handle(other.Release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    T Get() const { return m_handle; }
    bool IsValid() const { return m_handle != Invalid(); }
    explicit operator bool() const { return IsValid(); }

    // Closes the old handle (unless it is the same one) and keeps the new.
    void Reset(T handle = Invalid()) {
        T old = std::exchange(m_handle, handle);
        if (old != Invalid() && old != handle) Close(old);
    }
    // Gives the handle up without closing it.
    [[nodiscard]] T Release() { return std::exchange(m_handle, Invalid()); }
    // For functions that return a handle through a pointer: closes the old
    // one first.
    T* Put() {
        Reset();
        return &m_handle;
    }

private:
    T m_handle = Invalid();
};
