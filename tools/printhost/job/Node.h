#pragma once

#include "base/Table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace printhost {

// A value of the job file, which it borrows, and the way to it. A value that is not what its reader asks for is a
// BadFile that names that way, as in "pages[0].calls[2].size: must be a whole number".
class Node {
public:
    explicit Node(const nlohmann::json& value, std::string path = {}) : m_pValue(&value), m_path(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& complaint) const;

    [[nodiscard]] bool IsObject() const;
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    [[nodiscard]] std::optional<Node> Find(std::string_view key) const;
    Node operator[](std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, Node>> Members() const;

    [[nodiscard]] std::vector<Node> Items() const;

    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] bool Flag() const;
    [[nodiscard]] int64_t NumberWithin(int64_t least, int64_t most) const;

    template <class T>
    [[nodiscard]] T Number() const
    {
        return static_cast<T>(NumberWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    // A pattern of bits: a number, signed or not, or a text as "0xCC0020".
    [[nodiscard]] uint32_t Bits(unsigned nBits) const;
    [[nodiscard]] uint32_t Word() const { return Bits(32); }

    template <size_t N>
    [[nodiscard]] std::array<int32_t, N> Coordinates() const
    {
        const std::vector<Node> items = Items();
        if (items.size() != N)
            Fail("must be a list of " + std::to_string(N) + " numbers");
        std::array<int32_t, N> values{};
        for (size_t i = 0; i < N; ++i)
            values[i] = items[i].Number<int32_t>();
        return values;
    }

    template <class Value, size_t N>
    [[nodiscard]] Value Choice(const dodezo::Row<std::string_view, Value> (&choices)[N]) const
    {
        if (const std::optional<Value> value = dodezo::LookUp(choices, Text()))
            return *value;
        std::string names;
        for (const auto& choice : choices)
            names.append(names.empty() ? "" : ", ").append(choice.key);
        Fail('"' + Text() + "\" is not one of " + names);
    }

    // What the reader, a function or a member of Node, makes of an optional key.
    template <class Value, class Reader>
    Value Optional(std::string_view key, Reader reader, Value fallback) const
    {
        const std::optional<Node> member = Find(key);
        return member ? static_cast<Value>(std::invoke(reader, *member)) : fallback;
    }

private:
    [[nodiscard]] const nlohmann::json& Object() const;
    [[nodiscard]] Node Member(std::string_view key, const nlohmann::json& value) const;

    const nlohmann::json* m_pValue;
    std::string m_path;
};

} // namespace printhost
