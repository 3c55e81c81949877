#include "printer/CPdfPrinter.h"

// Pages join the lowest level of the tree as they come. The levels above it are built at the document's end.

namespace dodezo {
namespace {

void Adopt(CPageTree& parent, CPageTree& node)
{
    parent.AddKid(node.GetObjectNumber());
    parent.AddCount(node.GetCount());
    node.SetParent(parent.GetObjectNumber());
}

bool NeedsAnotherNode(const CObjArray<CPageTree>& level)
{
    return level.IsEmpty() || level.Last().IsFull();
}

} // namespace

void CPdfPrinter::AddPageToTree(CPage& page)
{
    if (NeedsAnotherNode(m_PageTreeNodes))
        m_PageTreeNodes.Append(m_pWriter.get(), NextObjectNumber());
    CPageTree& node = m_PageTreeNodes.Last();
    node.AddKid(page.GetObjectNumber());
    node.AddCount(1);
    page.SetParent(node.GetObjectNumber());
}

uint32_t CPdfPrinter::SendPageTree()
{
    if (m_PageTreeNodes.IsEmpty())
        m_PageTreeNodes.Append(m_pWriter.get(), NextObjectNumber());
    return BuildPageTree(m_PageTreeNodes);
}

// Writes the tree from its root down to the given level.
uint32_t CPdfPrinter::BuildPageTree(CObjArray<CPageTree>& level)
{
    if (level.GetSize() == 1)
        return SendCatalogAndRoot(level[0]);

    CObjArray<CPageTree> parents;
    for (CPageTree& node : level) {
        if (NeedsAnotherNode(parents))
            parents.Append(m_pWriter.get(), NextObjectNumber());
        Adopt(parents.Last(), node);
    }

    const uint32_t nCatalog = BuildPageTree(parents);
    for (CPageTree& node : level)
        Send(node);
    return nCatalog;
}

uint32_t CPdfPrinter::SendCatalogAndRoot(CPageTree& root)
{
    CCatalog catalog(m_pWriter.get(), NextObjectNumber());
    catalog.SetPages(root.GetObjectNumber());
    Send(catalog);

    const MediaBox size = m_DefaultPageSize.value_or(MediaBox());
    root.SetRoot();
    root.SetMediaBox(size.nWidth, size.nHeight);
    Send(root);
    return catalog.GetObjectNumber();
}

} // namespace dodezo
