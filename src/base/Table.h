#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace dodezo {

// One row of a constant mapping:
//
//     constexpr Row<int, std::string_view> TrayNames[] = {{1, "INTRAY2"}, {2, "INTRAY5"}};
//     const std::string_view name = LookUp(TrayNames, code).value_or("AUTO");
template <class Key, class Value>
struct Row {
    Key key;
    Value value;
};

template <class Key, class Value, size_t N>
constexpr std::optional<Value> LookUp(const Row<Key, Value> (&table)[N], const std::type_identity_t<Key>& key)
{
    for (const Row<Key, Value>& row : table) {
        if (row.key == key)
            return row.value;
    }
    return std::nullopt;
}

// A row for several keys that share one value.
template <class Key, class Value>
struct Group {
    std::initializer_list<Key> keys;
    Value value;
};

template <class Key, class Value, size_t N>
constexpr std::optional<Value> LookUp(const Group<Key, Value> (&table)[N], const std::type_identity_t<Key>& key)
{
    for (const Group<Key, Value>& group : table) {
        if (std::find(group.keys.begin(), group.keys.end(), key) != group.keys.end())
            return group.value;
    }
    return std::nullopt;
}

// The entry of a list that is indexed by a code from outside.
template <class Value, size_t N>
constexpr std::optional<Value> At(const Value (&list)[N], size_t nIndex)
{
    return nIndex < N ? std::optional(list[nIndex]) : std::nullopt;
}

template <class T, class... Candidates>
constexpr bool IsOneOf(T value, Candidates... candidates)
{
    return ((value == static_cast<T>(candidates)) || ...);
}

} // namespace dodezo
