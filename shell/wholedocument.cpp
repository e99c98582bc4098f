// Shared by the program (and its tests) and the printing module, which keeps a copy of its own.
#include "shell/platform.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <memory>

namespace tonalmatic {

void printWholeDocument(const QTextDocument &document, QPagedPaintDevice &pages) {
    // Laid out on the device's own pages: a document that already has pages prints as it is,
    // where one without would get page numbers and margins added.
    const std::unique_ptr<QTextDocument> laidOut(document.clone());
    laidOut->documentLayout()->setPaintDevice(&pages);
    laidOut->setPageSize(pages.pageLayout().paintRectPixels(pages.logicalDpiX()).size());
    laidOut->print(&pages);
}

} // namespace tonalmatic
