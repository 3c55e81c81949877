#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace dodezo {

// An ordered list that creates, owns and destroys its elements. Elements never move, so a pointer to one stays good
// until its own entry is removed. An entry holds one element, an array of them, or nothing.
//
// When an element cannot be created, the exception leaves the list as it was.
template <class T>
class CObjArray {
    struct Deleter {
        int32_t nItems = 0; // 0 for a single element

        void operator()(T* pItem) const
        {
            if (nItems)
                delete[] pItem;
            else
                delete pItem;
        }
    };
    using Entry = std::unique_ptr<T, Deleter>;

    template <class Element>
    class Iterator {
    public:
        explicit Iterator(const Entry* pEntry) : m_pEntry(pEntry) {}
        Element& operator*() const { return **m_pEntry; }
        Iterator& operator++()
        {
            ++m_pEntry;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const Entry* m_pEntry;
    };

public:
    static constexpr int32_t End = -1;

    [[nodiscard]] size_t GetSize() const { return m_entries.size(); }
    [[nodiscard]] bool IsEmpty() const { return m_entries.empty(); }

    // These and the iterators are for entries that hold something; of an array they give the first element.
    T& operator[](size_t nIndex) { return *m_entries[nIndex]; }
    const T& operator[](size_t nIndex) const { return *m_entries[nIndex]; }
    T& Last() { return *m_entries.back(); }
    [[nodiscard]] const T& Last() const { return *m_entries.back(); }

    auto begin() { return Iterator<T>(m_entries.data()); }
    auto end() { return Iterator<T>(m_entries.data() + GetSize()); }
    [[nodiscard]] auto begin() const { return Iterator<const T>(m_entries.data()); }
    [[nodiscard]] auto end() const { return Iterator<const T>(m_entries.data() + GetSize()); }

    // The number of elements of an entry; 0 for an empty one, or none.
    [[nodiscard]] int32_t GetItemCount(int32_t nIndex) const
    {
        if (nIndex < 0 || nIndex >= Count() || !m_entries[nIndex])
            return 0;
        return std::max(m_entries[nIndex].get_deleter().nItems, 1);
    }

    // Constructs one element at the end.
    template <class... Arguments>
    T& Append(Arguments&&... arguments)
    {
        Entry entry(new T(std::forward<Arguments>(arguments)...));
        return *m_entries.emplace_back(std::move(entry));
    }

    // Inserts entries of nItems elements each, plain data filled with zeros; an index outside the list appends. Gives
    // the first new element, or null when the entries are left empty.
    T* InsertNew(int32_t nEntries, int32_t nItems, int32_t nIndex = End, bool bAllocate = true)
    {
        std::vector<Entry> fresh(nEntries < 0 ? 1 : nEntries);
        if (bAllocate) {
            for (Entry& entry : fresh)
                entry = nItems < 2 ? Entry(new T()) : Entry(new T[nItems](), Deleter{nItems});
        }
        T* pFirst = fresh.empty() ? nullptr : fresh.front().get();
        const auto position = nIndex < 0 || nIndex > Count() ? m_entries.end() : m_entries.begin() + nIndex;
        m_entries.insert(position, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
        return pFirst;
    }

    // Removes entries from the index on, or with End the last ones. Gives the new size; -1 for an index beyond it.
    int32_t RemoveAt(int32_t nIndex, int32_t nEntries = 1)
    {
        if (nIndex > Count())
            return -1;
        nEntries = std::clamp(nEntries, 0, Count() - std::max(nIndex, 0));
        const auto first = nIndex < 0 ? m_entries.end() - nEntries : m_entries.begin() + nIndex;
        m_entries.erase(first, first + nEntries);
        return Count();
    }

    // False when no entry holds the element.
    bool Remove(const T* pItem)
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [pItem](const Entry& entry) { return entry.get() == pItem; });
        if (found == m_entries.end())
            return false;
        m_entries.erase(found);
        return true;
    }

    void RemoveAll() { m_entries = std::vector<Entry>(); }

private:
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }

    std::vector<Entry> m_entries;
};

} // namespace dodezo
