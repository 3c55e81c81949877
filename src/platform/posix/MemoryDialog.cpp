#include "platform/posix/MemoryDialog.h"

#include <algorithm>

namespace dodezo::platform {
namespace {

constexpr uint32_t VisibleStyle = 0x10000000;
constexpr uint32_t DisabledStyle = 0x08000000;
constexpr int32_t ClosedListHeight = 21; // the template gives the height with the entries dropped down

// Reads the little-endian 16-bit words that a template consists of. Past the end they are zero.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const uint8_t> data) : m_data(data) {}

    [[nodiscard]] bool IsPastEnd() const { return m_nAt > m_data.size(); }
    void Skip(size_t nWords) { m_nAt += 2 * nWords; }
    void AlignToDoubleWord() { m_nAt += m_nAt % 4; }

    uint16_t Word()
    {
        Skip(1);
        return IsPastEnd() ? 0 : static_cast<uint16_t>(m_data[m_nAt - 2] | m_data[m_nAt - 1] << 8);
    }

    uint32_t DoubleWord()
    {
        const uint32_t low = Word();
        return low | uint32_t{Word()} << 16;
    }

    std::u16string Text()
    {
        std::u16string text;
        while (const char16_t unit = Word())
            text += unit;
        return text;
    }

    // The dialog fonts have characters of 6 by 13 pixels, and such a character is 4 by 8 dialog units.
    void Place(OpaqueWindow& window)
    {
        window.left = (Word() * 6 + 2) / 4;
        window.top = (Word() * 13 + 4) / 8;
        window.width = (Word() * 6 + 2) / 4;
        window.height = (Word() * 13 + 4) / 8;
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_nAt = 0;
};

MemoryControl::Kind KindOf(uint16_t wClass, uint32_t dwStyle)
{
    constexpr uint16_t ButtonClass = 0x80;
    constexpr uint16_t EditClass = 0x81;
    constexpr uint16_t ComboBoxClass = 0x85;
    constexpr uint32_t ButtonTypeMask = 0x0F;
    constexpr uint32_t AutomaticCheckBox = 3;
    constexpr uint32_t AutomaticRadioButton = 9;

    using enum MemoryControl::Kind;
    if (wClass != ButtonClass)
        return wClass == EditClass ? Edit : wClass == ComboBoxClass ? List : Label;
    const uint32_t type = dwStyle & ButtonTypeMask;
    return type == AutomaticCheckBox ? CheckBox : type == AutomaticRadioButton ? RadioButton : PushButton;
}

MemoryControl ReadControl(TemplateReader& reader)
{
    MemoryControl control;
    reader.AlignToDoubleWord();
    const uint32_t dwStyle = reader.DoubleWord();
    reader.Skip(2); // the extended style
    reader.Place(control);
    control.id = reader.Word();
    reader.Skip(1); // the mark of a class that is given by its number
    control.kind = KindOf(reader.Word(), dwStyle);
    control.text = reader.Text();
    reader.Skip(1); // no creation data
    if (control.kind == MemoryControl::Kind::List)
        control.height = ClosedListHeight;
    control.bVisible = dwStyle & VisibleStyle;
    control.bEnabled = !(dwStyle & DisabledStyle);
    return control;
}

} // namespace

std::optional<MemoryDialog> MemoryDialog::FromTemplate(std::span<const uint8_t> data)
{
    TemplateReader reader(data);
    MemoryDialog dialog;
    reader.Skip(4); // the two styles
    dialog.controls.resize(reader.Word());
    reader.Place(dialog);
    reader.Skip(2); // no menu, and the standard class
    dialog.text = reader.Text();
    reader.Skip(1); // the font's size, and then its face
    reader.Text();
    for (MemoryControl& control : dialog.controls)
        control = ReadControl(reader);
    if (reader.IsPastEnd())
        return std::nullopt;
    return dialog;
}

MemoryControl* MemoryDialog::Find(ControlId id)
{
    const auto found = std::find_if(controls.begin(), controls.end(), [id](const auto& item) { return item.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

} // namespace dodezo::platform
