#include "fake_platform.h"

#include <QTextDocument>

namespace tonalmatic {

bool FakePlatform::printDocument(const QTextDocument &document) {
    printedDocuments.append(document.toPlainText());
    return true;
}

} // namespace tonalmatic
