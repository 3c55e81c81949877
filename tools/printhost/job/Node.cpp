/*
 * Reads the JSON values of a job file with checks, and names the place of a value that doesn't
 * pass. Each step down, by key or by index, makes a new Node with a longer path, and the
 * conversions check the type before they take the value. Complaints end in Fail, which throws, so
 * a caller can rely on whatever comes back.
 */
#include "printhost/job/Node.h"

#include "printhost/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace printhost {

void Node::Fail(const std::string& complaint) const
{
    throw BadFile(m_path.empty() ? complaint : m_path + ": " + complaint);
}

bool Node::IsObject() const
{
    return m_pValue->is_object();
}

const nlohmann::json& Node::Object() const
{
    if (!IsObject())
        Fail("must be an object");
    return *m_pValue;
}

Node Node::Member(std::string_view key, const nlohmann::json& value) const
{
    // The top value has an empty path, so its members get no leading dot: "pages", but
    // "pages[0].calls".
    return Node(value, (m_path.empty() ? "" : m_path + '.').append(key));
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const
{
    for (auto member = Object().begin(); member != m_pValue->end(); ++member) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end())
            Member(member.key(), *member).Fail("unknown key");
    }
}

std::optional<Node> Node::Find(std::string_view key) const
{
    const auto member = Object().find(key);
    return member == m_pValue->end() ? std::nullopt : std::optional(Member(key, *member));
}

Node Node::operator[](std::string_view key) const
{
    std::optional<Node> member = Find(key);
    // A missing key has no value to point to, so the node made here borrows the object's; Fail
    // uses just the path.
    if (!member)
        Member(key, *m_pValue).Fail("is missing");
    return std::move(*member);
}

std::vector<std::pair<std::string, Node>> Node::Members() const
{
    std::vector<std::pair<std::string, Node>> members;
    for (auto member = Object().begin(); member != m_pValue->end(); ++member)
        members.emplace_back(member.key(), Member(member.key(), *member));
    return members;
}

std::vector<Node> Node::Items() const
{
    if (!m_pValue->is_array())
        Fail("must be a list");
    std::vector<Node> items;
    items.reserve(m_pValue->size());
    for (const nlohmann::json& item : *m_pValue)
        items.emplace_back(item, m_path + '[' + std::to_string(items.size()) + ']');
    return items;
}

const std::string& Node::Text() const
{
    if (!m_pValue->is_string())
        Fail("must be a text");
    return m_pValue->get_ref<const std::string&>();
}

bool Node::Flag() const
{
    if (!m_pValue->is_boolean())
        Fail("must be true or false");
    return m_pValue->get<bool>();
}

// No limit needs more than 32 bits, so a double holds every number that can pass.
int64_t Node::NumberWithin(int64_t least, int64_t most) const
{
    // A value of another type becomes NaN, which is unequal even to itself and so fails the first
    // test below. 3.0 passes as 3, while 2.5 does not.
    const double value = m_pValue->is_number() ? m_pValue->get<double>() : std::nan("");
    if (value != std::floor(value) || value < static_cast<double>(least) || value > static_cast<double>(most))
        Fail("must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return static_cast<int64_t>(value);
}

uint32_t Node::Bits(unsigned nBits) const
{
    // For 8 bits this is 256, so plain numbers run from -128 to 255. A negative one comes back
    // with the upper bits set too: -1 gives 0xFFFFFFFF.
    const int64_t nValues = int64_t{1} << nBits;
    if (!m_pValue->is_string())
        return static_cast<uint32_t>(NumberWithin(-nValues / 2, nValues - 1));

    const std::string& text = Text();
    const char* pEnd = text.data() + text.size();
    uint32_t value = 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // from_chars takes no 0x prefix, so it starts behind it. "0x" alone, trailing characters
        // and a value too large, as 0x1FF for 8 bits, all go on to Fail.
        const std::from_chars_result result = std::from_chars(text.data() + 2, pEnd, value, 16);
        if (result.ec == std::errc() && result.ptr == pEnd && value < nValues)
            return value;
    }
    Fail("must be a number of " + std::to_string(nBits) + " bits, as 204 or \"0xCC\"");
}

} // namespace printhost
