#pragma once

#include <QString>

namespace tonalmatic {

class LinkLabel;

// What a screen reader says a link does, for the links that stand in more than one window.
namespace linkDescriptions {
QString forum();
QString communitySite();
QString coBranding();
QString fullBranding();
} // namespace linkDescriptions

// The links that the main, the result and the report window carry alike: the forum at the top,
// and the co-brand and full-brand offers lying one over the other, of which start-up may bring
// either to the front.
struct BrandLinks {
    LinkLabel *forum = nullptr;     // Label14
    LinkLabel *coBrand = nullptr;   // lblCobrand
    LinkLabel *fullBrand = nullptr; // lblFullBrand
};

// Has the clicks of the three links open the maker's pages and tells a screen reader where each
// leads.
void wireBrandLinks(const BrandLinks &links);

} // namespace tonalmatic
