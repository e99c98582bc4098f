#pragma once

#include <QString>

class QWidget;

namespace tonalmatic {

class LinkLabel;

// What a screen reader says a link does, for the links that stand in more than one window.
namespace linkDescriptions {
inline const QString Forum = QStringLiteral("Opens the forum in the web browser");
inline const QString CommunitySite = QStringLiteral("Opens the community site in the web browser");
inline const QString CoBranding = QStringLiteral("Opens the co-branding page in the web browser");
inline const QString FullBranding =
    QStringLiteral("Opens the full-branding page in the web browser");
} // namespace linkDescriptions

// The links that the main, the result and the report window carry alike: the forum at the top,
// and the co-brand and full-brand offers lying one over the other, of which start-up may bring
// either to the front.
struct BrandLinks {
    LinkLabel *forum = nullptr;     // Label14
    LinkLabel *coBrand = nullptr;   // lblCobrand
    LinkLabel *fullBrand = nullptr; // lblFullBrand
};

// Finds the three links of `window`, has their clicks open the maker's pages and tells a screen
// reader where each leads.
BrandLinks wireBrandLinks(QWidget *window);

} // namespace tonalmatic
